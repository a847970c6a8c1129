// soak: plays a play script many times in one process, each run a fresh launch (a new engine on a new data
// folder, the game-wide state back to its defaults), and prints after each run what a leak or a slow growth
// would show: failed checks, the run's peak memory and the memory resident after it, and what is still alive
// (objects, tweens, sequences, physics bodies, assets the cache holds). A benchmark-style run, not a test:
// scripts/soak.sh runs it in the sanitizer build. Growth is judged against run 2 (run 1 also pays for what a
// process makes once: fonts, the scene list, the C library's pools) by the median of the later runs (one run
// whose worker happened to overlap a scene change does not decide it), so any count of two or more runs gives
// a verdict; the last lines print that median of the peak and resident memory beside run 2's. Exit status 1 when a check failed, either grew by more than 5 %, or the live counts of the
// runs differ.
//
//   soak [RUNS] [SCRIPT]        defaults: 100 and tests/play/all_fifteen.play
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptRunner.h"
#include "engine/tween/TweenManager.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/ads/RewardedVideo.h"
#include "game/foundation/GameManager.h"
#include "game/shell/Loading.h"
#include "game/shell/LoadingMenuScene.h"
#include "game/shell/MainMenu.h"

namespace {

// Kilobytes of the process's resident ("VmRSS") or peak resident ("VmHWM", since the last resetPeak) memory.
long memoryKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::char_traits<char>::length(field) + 1);
  return 0;
}

// Starts a new peak: the kernel's high-water mark of resident memory is set back to what is resident now.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A real launch starts a new process; here the class-wide state a launch starts from is put back by hand: the
// game-wide state, the loading screens' counters, the menu's exit flag and the ad service's SDK objects (which
// belong to the engine of the last run).
void freshLaunch() {
  vet::GameManager& game = vet::GameManager::Instance();
  game.ForUI = game.ForMiniGame = game.HandlingInstrumentSounds = false;
  game.SelectedLevel = game.CatergorySelection = game.addcount = 0;
  vet::LoadingMenuScene::sceneName.clear();
  vet::LoadingMenuScene::AdsCounter = 0;
  vet::Loading::SceneToLoad = vet::Loading::CounterforDisplayAds = 0;
  vet::Loading::LoadingAd = vet::Loading::AdsDisplayed = false;
  vet::MainMenu::ExitIsOk = false;
  vet::MobAdsNetwork::bannerView.reset();
  vet::MobAdsNetwork::interstitial.reset();
  vet::MobAdsNetwork::rewardedAd.reset();
  vet::MobAdsNetwork::isBannerCreated = false;
  vet::RewardedVideo::started = false;
  vet::RewardedVideo::rewardedAd.reset();
}

struct Alive {
  std::size_t objects = 0, tweens = 0, sequences = 0, bodies = 0;
  bool operator==(const Alive&) const = default;
};

Alive alive(eng::Engine& engine) {
  Alive a;
  for (eng::Scene* s : engine.scenes().running()) a.objects += s->allObjects().size();
  a.tweens = engine.tweens().running();
  a.sequences = engine.sequences().running();
  a.bodies = engine.physics().bodyCount();
  return a;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
  const std::string scriptFile = argc > 2 ? argv[2] : VETGAME_SOURCE_DIR "/tests/play/all_fifteen.play";
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  eng::Log::setEcho(false);

  std::ifstream in(scriptFile);
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = eng::ScriptParser::parse(text.str(), scriptFile);
  if (!in || !parsed.ok()) {
    std::fprintf(stderr, "soak: cannot read %s\n", scriptFile.c_str());
    return 2;
  }
  const std::string work = (std::filesystem::temp_directory_path() / ("vetgame-soak-" + std::to_string(getpid()))).string();
  std::printf("%4s %7s %10s %10s %8s %7s %9s %7s %7s\n", "run", "failed", "rss_kb", "peak_kb", "objects", "tweens",
              "sequences", "bodies", "assets");
  int failedChecks = 0;
  std::vector<long> resident, peak;  // per run, kilobytes
  std::vector<Alive> counts;
  for (int run = 1; run <= runs; ++run) {
    freshLaunch();
    resetPeak();
    const std::string data = work + "/data" + std::to_string(run);
    std::filesystem::create_directories(data);
    eng::EngineConfig config;
    config.headless = true;
    config.contentDir = VETGAME_SOURCE_DIR "/content";
    config.dataDir = data;
    std::size_t assets = 0;
    {
      eng::Engine engine(config);
      std::ostringstream report;
      eng::ScriptRunner runner(engine, parsed.script, work + "/out", report);
      runner.run();
      failedChecks += runner.failed();
      if (runner.failed()) std::fprintf(stderr, "run %d:\n%s", run, report.str().c_str());
      counts.push_back(alive(engine));
      assets = engine.assets().releaseUnused();
    }
    eng::Log::clear();
    std::filesystem::remove_all(data);
    resident.push_back(memoryKb("VmRSS:"));
    peak.push_back(memoryKb("VmHWM:"));
    const Alive& a = counts.back();
    std::printf("%4d %7d %10ld %10ld %8zu %7zu %9zu %7zu %7zu\n", run, failedChecks, resident.back(), peak.back(),
                a.objects, a.tweens, a.sequences, a.bodies, assets);
    std::fflush(stdout);
  }
  std::filesystem::remove_all(work);

  bool sameCounts = true;
  for (const Alive& a : counts) sameCounts &= a == counts.front();
  std::printf("soak: %d runs, %d failed checks, live counts %s\n", runs, failedChecks,
              sameCounts ? "the same after every run" : "DIFFER");
  // The median of the runs after run 2 against run 2 (with two runs, run 2 against run 1).
  const std::size_t reference = runs > 2 ? 1 : 0;
  auto growth = [&](const std::vector<long>& kb, const char* what) {
    if (runs < 2) {
      std::printf("  %-9s one run: growth needs a second one\n", what);
      return 0.0;
    }
    std::vector<long> later(kb.begin() + static_cast<long>(reference) + 1, kb.end());
    std::sort(later.begin(), later.end());
    const long median = later[later.size() / 2];
    const double percent = 100.0 * static_cast<double>(median - kb[reference]) / static_cast<double>(kb[reference]);
    std::printf("  %-9s run %zu %8ld kB, the median of runs %zu to %d %8ld kB: %+.1f %%\n", what, reference + 1,
                kb[reference], reference + 2, runs, median, percent);
    return percent;
  };
  const double peakGrowth = growth(peak, "peak"), residentGrowth = growth(resident, "resident");
  return failedChecks == 0 && peakGrowth <= 5 && residentGrowth <= 5 && sameCounts ? 0 : 1;
}
