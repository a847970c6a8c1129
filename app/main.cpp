// vetgame: the game's entry point. A window, a headless run of some frames, or a headless play script.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>

#include "app/AppOptions.h"
#include "app/PromoServer.h"
#include "engine/content/ContentError.h"
#include "engine/core/FileRead.h"
#include "engine/runtime/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptRunner.h"
#include "game/foundation/ActivityCatalogue.h"

namespace {

constexpr int kDemoFrames = 600;  // a headless run without a script or --frames: ten seconds of game

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitContent = 3;
constexpr int kExitInternal = 4;

// Headless runs need no display and no sound device; an explicit choice in the environment wins.
void useDummyDrivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}


eng::EngineConfig configFor(const vet::AppOptions& o) {
  eng::EngineConfig config;
  config.headless = o.headless;
  config.contentDir = o.contentDir.empty() ? std::string(VETGAME_CONTENT_DIR) : o.contentDir;
  config.testContentDir = o.testContentDir;
  config.dataDir = o.dataDir;
  // A window launch a person plays draws a new seed each time (the grown-up gate asks new sums); headless runs
  // and play scripts keep 1 unless told otherwise, so they repeat.
  config.seed = o.seedGiven || o.headless || !o.playFile.empty() ? o.seed : std::random_device{}();
  config.width = o.width;
  config.height = o.height;
  config.safeArea = o.safeArea;
  return config;
}

// Fixed 1/60 s frames as fast as the machine allows; a screenshot at the end when asked for.
int runFrames(eng::Engine& engine, const vet::AppOptions& o) {
  engine.start(o.scene);
  const int frames = o.frames.value_or(kDemoFrames);
  for (int i = 0; i < frames; ++i) engine.frame();
  if (o.frames && !o.outGiven) return 0;
  std::filesystem::path file = std::filesystem::path(o.outDir) / ("frame_" + std::to_string(frames) + ".png");
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error || !engine.renderer().screenshot(file.string())) {
    std::fprintf(stderr, "could not write %s\n", file.string().c_str());
    return kExitFailed;
  }
  return 0;
}

int run(const vet::AppOptions& o) {
  // A script is read and checked before anything runs: a malformed one runs nothing.
  eng::Script script;
  if (!o.playFile.empty()) {
    std::string text, why;
    if (eng::FileRead::read(o.playFile, eng::FileRead::kMaxTextBytes, text, why) != eng::FileRead::Result::Ok) {
      std::fprintf(stderr, "cannot read %s: it %s\n", o.playFile.c_str(), why.c_str());
      return kExitUsage;
    }
    auto parsed = eng::ScriptParser::parse(text, o.playFile);
    for (const eng::ScriptError& e : parsed.errors) std::cout << o.playFile << ":" << e.line << ": " << e.message << "\n";
    if (!parsed.ok()) return kExitUsage;
    script = std::move(parsed.script);
  }

  eng::EngineConfig config = configFor(o);
  if (!std::filesystem::is_directory(config.contentDir)) {
    std::fprintf(stderr, "content error: no content folder %s\n", config.contentDir.c_str());
    return kExitContent;
  }
  eng::Log::setEcho(o.verbose || !o.headless);
  eng::Engine engine(config);
  vet::ActivityCatalogue::Get();  // a bad catalogue is a content error at launch, as a bad scene list is
  std::unique_ptr<vet::PromoServer> promo;
  if (o.promoServer) {
    std::string why;
    promo = std::make_unique<vet::PromoServer>(config.contentDir, why);
    if (promo->url().empty()) {
      std::fprintf(stderr, "could not start the promotion server on loopback: %s\n", why.c_str());
      return kExitFailed;
    }
    eng::PlatformConfig platform = engine.platform().config();
    platform.crossPromotionAddress = promo->url();
    engine.platform().setConfig(platform);
    // The server is on this machine: it is reachable even where no other network is up.
    engine.platform().device().setNetworkOverride(true);
  }
  if (!o.scene.empty() && !engine.scenes().canOpen(o.scene)) {
    std::fprintf(stderr, "no scene %s in the scene list\n", o.scene.c_str());
    return kExitUsage;
  }

  if (!o.playFile.empty()) {
    eng::ScriptRunner runner(engine, script, o.outDir, std::cout);
    runner.run(o.scene);
    return runner.exitStatus();
  }
  if (o.headless || o.frames) return runFrames(engine, o);
  engine.start(o.scene);
  return engine.run();
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = vet::AppOptions::parse(argc, argv);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const vet::AppOptions& options = std::get<vet::AppOptions>(parsed);
  if (options.headless) useDummyDrivers();
  try {
    return run(options);
  } catch (const eng::ContentError& e) {
    std::fprintf(stderr, "content error: %s\n", e.what());
    return kExitContent;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    return kExitInternal;
  }
}
