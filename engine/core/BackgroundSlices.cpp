#include "engine/core/BackgroundSlices.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {

struct Source {
  BackgroundSlices::Step step;
};

std::vector<std::weak_ptr<Source>>& sources() {
  static std::vector<std::weak_ptr<Source>> list;
  return list;
}

}  // namespace

std::shared_ptr<void> BackgroundSlices::add(Step step) {
  auto source = std::make_shared<Source>(Source{std::move(step)});
  sources().push_back(source);
  return source;
}

bool BackgroundSlices::run(Clock::time_point until) {
  auto& list = sources();
  std::erase_if(list, [](const std::weak_ptr<Source>& s) { return s.expired(); });
  // A source that has said it has nothing left is not asked again in this run; its new work waits for the next.
  std::vector<bool> done(list.size(), false);
  bool workLeft = true;
  while (workLeft && Clock::now() < until) {
    workLeft = false;
    for (std::size_t i = 0; i < done.size() && Clock::now() < until; ++i) {
      if (done[i]) continue;
      std::shared_ptr<Source> source = list[i].lock();  // a step may drop its own token
      done[i] = !source || !source->step();
      workLeft = workLeft || !done[i];
    }
  }
  return std::find(done.begin(), done.end(), false) != done.end();
}

}  // namespace eng
