// Drawing one busy scene (the lion's infection activity) in the headless software renderer, at 1280 x 720 and
// at 1920 x 1080: the median and the slowest of 300 frames drawn, beside the floor measured in the same run, a
// memset of the frame followed by a memcpy of a whole frame into it (what drawing can never beat).
//
//   scene_frame_bench [scene]   (default: LionWorkingScene)
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 300;

double millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

template <class Work>
std::vector<double> timed(Work&& work) {
  std::vector<double> ms;
  for (int i = 0; i < kFrames; ++i) {
    const auto begin = Clock::now();
    work();
    ms.push_back(millis(Clock::now() - begin));
  }
  return ms;
}

void measure(const std::string& scene, int width, int height, const std::string& dataDir) {
  eng::EngineConfig config;
  config.contentDir = VETGAME_CONTENT_DIR;
  config.dataDir = dataDir;
  config.width = width;
  config.height = height;
  eng::Engine engine(config);
  engine.start(scene);
  for (int i = 0; i < 180; ++i) engine.frame();  // three seconds: the scene is in and its pictures decoded
  eng::Renderer& renderer = engine.renderer();
  renderer.draw();
  const std::vector<double> drawn = timed([&] { renderer.draw(); });

  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  std::vector<std::uint8_t> frame(bytes), picture(bytes, 7);
  const std::vector<double> floor = timed([&] {
    std::memset(frame.data(), 0, bytes);
    std::memcpy(frame.data(), picture.data(), bytes);
    asm volatile("" : : "r"(frame.data()) : "memory");
  });
  const double median = percentile(drawn, 0.5), floorMedian = percentile(floor, 0.5);
  std::printf("%s at %d x %d: median %.2f ms, slowest %.2f ms, %d runs of triangles; floor %.3f ms (%.1f x the floor)\n",
              scene.c_str(), width, height, median, percentile(drawn, 1.0), renderer.lastFrame().geometryCalls,
              floorMedian, median / floorMedian);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string scene = argc > 1 ? argv[1] : "LionWorkingScene";
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  eng::Log::setEcho(false);
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("scene_frame_bench_" + std::to_string(getpid()));
  measure(scene, 1280, 720, (dir / "720").string());
  measure(scene, 1920, 1080, (dir / "1080").string());
  std::filesystem::remove_all(dir);
  return 0;
}
