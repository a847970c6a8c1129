// Frame times while the all-activities play script runs headless at 1280 x 720, every frame drawn in software
// as a window would show it: the longest frame, the 99th percentile, the median, and the time spent in frames
// that changed the scene. The baseline, measured in the same run, is a frame of the same engine drawing an
// empty scene (what a frame costs before any content).
//
//   frames_bench [script]   (default: tests/play/all_fifteen.play)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptRunner.h"
#include "EmptyFrame.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameBudgetMs = 33;  // a frame at 30 per second

double millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Drives the engine for the script and times every frame, drawing included.
class TimedHost final : public eng::ScriptHost {
 public:
  explicit TimedHost(eng::Engine& engine) : engine_(engine) {
    engine_.scenes().sceneLoaded.subscribe([this](const std::string& name) { changedTo_ = name; });
  }

  const eng::EngineConfig& config() const override { return engine_.config(); }
  void start(const std::string& name) override { engine_.start(name); }
  void frame() override {
    changedTo_.clear();
    const auto begin = Clock::now();
    engine_.frame();
    engine_.renderer().draw();
    const double ms = millis(Clock::now() - begin);
    frames.push_back(ms);
    if (!changedTo_.empty()) changes.push_back({changedTo_, ms});
    if (ms > kFrameBudgetMs && slow.size() < 12) {
      const eng::Scene* active = engine_.scenes().active();
      slow.push_back({(changedTo_.empty() ? "in " : "change to ") + (active ? active->name() : std::string("-")) +
                          " (frame " + std::to_string(frames.size()) + ")",
                      ms});
    }
  }
  eng::SceneManager& scenes() override { return engine_.scenes(); }
  eng::Input& input() override { return engine_.input(); }
  eng::Renderer& renderer() override { return engine_.renderer(); }
  eng::Settings& settings() override { return engine_.settings(); }
  eng::Platform& platform() override { return engine_.platform(); }

  struct Change {
    std::string scene;
    double ms;
  };
  std::vector<double> frames;
  std::vector<Change> changes;  // the frames that changed the scene, in order
  std::vector<Change> slow;     // the first frames over the budget, where they were

 private:
  eng::Engine& engine_;
  std::string changedTo_;
};

double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
  const std::string file = argc > 1 ? argv[1] : std::string(VETGAME_SOURCE_DIR) + "/tests/play/all_fifteen.play";
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = eng::ScriptParser::parse(text.str(), file);
  if (!in || !parsed.ok()) {
    std::fprintf(stderr, "cannot read the play script %s\n", file.c_str());
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  eng::Log::setEcho(false);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("frames_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);

  const double baseline = benchframes::emptyFrameMs((dir / "empty").string());
  eng::EngineConfig config;
  config.contentDir = VETGAME_CONTENT_DIR;
  config.dataDir = (dir / "data").string();
  eng::Engine engine(config);
  TimedHost host(engine);
  std::ostringstream report;
  eng::ScriptRunner runner(host, parsed.script, (dir / "out").string(), report);
  const auto begin = Clock::now();
  runner.run();
  const double total = millis(Clock::now() - begin);
  std::filesystem::remove_all(dir);

  const std::vector<double>& f = host.frames;
  if (f.empty()) return 1;
  std::printf("%s: %zu frames, %d checks passed, %d failed, %.0f ms in all\n", file.c_str(), f.size(), runner.passed(),
              runner.failed(), total);
  std::printf("  longest frame      %8.2f ms   (%.1f x the empty frame)\n", percentile(f, 1.0), percentile(f, 1.0) / baseline);
  std::printf("  99th percentile    %8.2f ms   (%.1f x)\n", percentile(f, 0.99), percentile(f, 0.99) / baseline);
  std::printf("  median             %8.2f ms   (%.1f x)\n", percentile(f, 0.5), percentile(f, 0.5) / baseline);
  double changeMs = 0, longestChange = 0;
  for (const auto& c : host.changes) {
    changeMs += c.ms;
    longestChange = std::max(longestChange, c.ms);
  }
  const auto over = [](const std::vector<double>& v) { return std::count_if(v.begin(), v.end(), [](double ms) { return ms > kFrameBudgetMs; }); };
  std::vector<double> changeFrames;
  for (const auto& c : host.changes) changeFrames.push_back(c.ms);
  std::printf("  frames over %.0f ms  %8td        (%td of them scene changes)\n", kFrameBudgetMs, over(f), over(changeFrames));
  std::printf("  scene changes      %8.2f ms in all, %zu changes, the longest %.2f ms\n", changeMs, host.changes.size(),
              longestChange);
  std::printf("  empty frame        %8.2f ms   (baseline: the same engine drawing an empty scene)\n", baseline);
  // The slowest changes, to see where the time goes.
  std::vector<TimedHost::Change> slowest = host.changes;
  std::sort(slowest.begin(), slowest.end(), [](const auto& a, const auto& b) { return a.ms > b.ms; });
  slowest.resize(std::min<std::size_t>(slowest.size(), 8));
  std::printf("  the slowest scene changes:\n");
  for (const auto& c : slowest) std::printf("    change to %-30s %8.2f ms\n", c.scene.c_str(), c.ms);
  std::printf("  the first frames over %.0f ms:\n", kFrameBudgetMs);
  for (const auto& c : host.slow) std::printf("    %-40s %8.2f ms\n", c.scene.c_str(), c.ms);
  return runner.exitStatus();
}
