// The first frames of each pretend-play room after it is loaded at once (as a play script's `load` does, with
// no loading screen preparing it): the first frame (the room's start-ups and its pictures' first draw), the
// slowest of its first 30 frames, the room's steady frame afterwards, and the frame that leaves it for the
// loading screen (as its doors, home button and back key do). Each room is loaded afresh in a new
// engine `runs` times (default 9), after the main menu, and the medians and the worst run are printed. The
// baseline, measured in the same run, is a frame of the same engine drawing an empty scene. (The way out of a
// room after walking in through the house's door, which decoded the loading screen in its leaving frame until
// the rooms prepared it, shows in frames_bench tests/play/kitchen.play: "change to LoadingMenu".)
//
//   room_load_bench [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "EmptyFrame.h"

namespace {

constexpr double kFrameBudgetMs = 33;
constexpr int kFirstFrames = 30;
constexpr const char* kRooms[] = {"WorldHouse", "Kitchen", "Garden", "PartyRoom"};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct Run {
  double first = 0, slowest = 0, steady = 0, leaving = 0;
};

Run loadRoom(const std::string& room, const std::string& dataDir) {
  eng::EngineConfig config;
  config.contentDir = VETGAME_CONTENT_DIR;
  config.dataDir = dataDir;
  eng::Engine engine(config);
  engine.start("");
  for (int i = 0; i < 60; ++i) benchframes::drawnFrameMs(engine);  // the menu is up
  engine.scenes().loadNow(room);
  Run run;
  run.first = benchframes::drawnFrameMs(engine);
  run.slowest = run.first;
  for (int i = 1; i < kFirstFrames; ++i) run.slowest = std::max(run.slowest, benchframes::drawnFrameMs(engine));
  std::vector<double> later;
  for (int i = 0; i < 120; ++i) later.push_back(benchframes::drawnFrameMs(engine));
  run.steady = median(later);
  engine.scenes().load("LoadingMenu");
  run.leaving = benchframes::drawnFrameMs(engine);
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  eng::Log::setEcho(false);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("room_load_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const double empty = benchframes::emptyFrameMs((dir / "empty").string());
  std::printf("first frames after a room's load, %d runs each (medians; worst run in brackets)\n", runs);
  std::printf("  %-11s %20s %24s %18s %20s\n", "room", "first frame", "slowest of first 30", "steady frame",
              "leaving frame");
  bool over = false;
  for (const char* room : kRooms) {
    std::vector<double> first, slowest, steady, leaving;
    for (int r = 0; r < runs; ++r) {
      std::filesystem::remove_all(dir / "data");
      const Run run = loadRoom(room, (dir / "data").string());
      first.push_back(run.first), slowest.push_back(run.slowest), steady.push_back(run.steady);
      leaving.push_back(run.leaving);
    }
    const double firstMs = median(first), slowestMs = median(slowest), leavingMs = median(leaving);
    over = over || slowestMs > kFrameBudgetMs || leavingMs > kFrameBudgetMs;
    std::printf("  %-11s %8.2f ms (%6.2f) %10.2f ms (%6.2f) %10.2f ms %8.2f ms (%6.2f)  first: %5.1f x the empty frame\n",
                room, firstMs, *std::max_element(first.begin(), first.end()), slowestMs,
                *std::max_element(slowest.begin(), slowest.end()), median(steady), leavingMs,
                *std::max_element(leaving.begin(), leaving.end()), firstMs / empty);
  }
  std::printf("  empty frame %8.2f ms   (baseline: the same engine drawing an empty scene)\n", empty);
  std::filesystem::remove_all(dir);
  return over ? 1 : 0;
}
