// vetgame in a web page. The page (web/page.js) turns its address into the arguments below, fills the data
// folder from the browser's storage and writes a requested play script into the file system before main runs.
// Frames run at the browser's animation frames; nothing here waits.
//
//   --scene NAME      open this scene instead of the scene list's first
//   --play FILE       run a play script headless, as the desktop's --play does (fixed 1/60 s frames), a few
//                     frames per animation frame; the summary goes to the console and the exit status to the page
//   --seed N          random seed (default 1)
//   --data-dir DIR    the stored settings' folder
// On the tests' site (web/CMakeLists.txt: web-test/) a second data package puts tests/content at
// /test-content before main runs: its fixture scenes then open with ?scene= as with the desktop's
// --test-content. The game's own site has no such package.
#include <emscripten.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptRunner.h"
#include "game/foundation/ActivityCatalogue.h"

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitContent = 3;
constexpr int kExitInternal = 4;
constexpr const char* kContentDir = "/content";  // where the page's data package puts content/
constexpr const char* kTestContentDir = "/test-content";  // where the tests' data package puts tests/content
// A play script runs fixed frames until this much of an animation frame has gone, so a long script is not
// held to the display's pace (all fifteen activities are 20 000 frames).
constexpr std::chrono::milliseconds kPlayTimePerAnimationFrame{12};
constexpr float kLongestStep = 0.1f;  // a hidden tab's pause must not turn into one huge step

// The page's side: window.vetgame.state ("running", "done", "failed"), exitStatus, firstFrameMs.
EM_JS(void, pageState, (const char* state, int exitStatus), {
  if (window.vetgamePage) window.vetgamePage.state(UTF8ToString(state), exitStatus);
});
EM_JS(void, pageFirstFrame, (), {
  if (window.vetgamePage) window.vetgamePage.firstFrame();
});
EM_JS(int, pageWidth, (), { return window.innerWidth; });
EM_JS(int, pageHeight, (), { return window.innerHeight; });

struct Options {
  std::string scene, playFile, dataDir;
  std::uint32_t seed = 1;
};

std::optional<Options> parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const std::string value = argv[++i];
    if (flag == "--scene") o.scene = value;
    else if (flag == "--play") o.playFile = value;
    else if (flag == "--data-dir") o.dataDir = value;
    else if (flag == "--seed") o.seed = static_cast<std::uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
    else return std::nullopt;
  }
  return o;
}

// Everything the running page holds; it lives until the tab goes.
struct Page {
  std::unique_ptr<eng::Engine> engine;
  eng::Script script;
  std::unique_ptr<eng::ScriptRunner> runner;
  std::optional<eng::ScriptSteps> steps;
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
  bool drawn = false;
};
Page* gPage = nullptr;

void stop(const char* state, int status) {
  emscripten_cancel_main_loop();
  pageState(state, status);
}

void playFrames() {
  const auto until = std::chrono::steady_clock::now() + kPlayTimePerAnimationFrame;
  do {
    if (!gPage->steps->next()) {
      std::cout.flush();
      stop("done", gPage->runner->exitStatus());
      return;
    }
    gPage->engine->frame();
  } while (std::chrono::steady_clock::now() < until);
}

void windowFrame() {
  const auto now = std::chrono::steady_clock::now();
  float dt = std::chrono::duration<float>(now - gPage->last).count();
  gPage->last = now;
  if (dt > kLongestStep) dt = kLongestStep;
  gPage->engine->frame(dt);
  if (!gPage->drawn) {
    gPage->drawn = true;
    pageFirstFrame();
  }
  if (gPage->engine->quitRequested()) stop("done", 0);
}

void frame() {
  try {
    if (gPage->steps) playFrames();
    else windowFrame();
  } catch (const eng::ContentError& e) {
    std::fprintf(stderr, "content error: %s\n", e.what());
    stop("failed", kExitContent);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    stop("failed", kExitInternal);
  }
}

int start(const Options& o) {
  eng::EngineConfig config;
  config.contentDir = kContentDir;
  if (std::error_code error; std::filesystem::is_directory(kTestContentDir, error))
    config.testContentDir = kTestContentDir;
  config.dataDir = o.dataDir;
  config.seed = o.seed;
  config.headless = !o.playFile.empty();
  if (!config.headless) {
    config.width = pageWidth();
    config.height = pageHeight();
  }
  eng::Log::setEcho(true);  // the console is the page's log

  auto page = std::make_unique<Page>();
  if (!o.playFile.empty()) {
    std::ifstream in(o.playFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", o.playFile.c_str());
      return kExitUsage;
    }
    auto parsed = eng::ScriptParser::parse(text.str(), o.playFile);
    for (const eng::ScriptError& e : parsed.errors) std::cout << o.playFile << ":" << e.line << ": " << e.message << "\n";
    if (!parsed.ok()) return kExitUsage;
    page->script = std::move(parsed.script);
  }
  page->engine = std::make_unique<eng::Engine>(config);
  vet::ActivityCatalogue::Get();  // a bad catalogue is a content error at launch, as a bad scene list is
  if (!o.scene.empty() && !page->engine->scenes().canOpen(o.scene)) {
    std::fprintf(stderr, "no scene %s in the scene list\n", o.scene.c_str());
    return kExitUsage;
  }
  if (!o.playFile.empty()) {
    page->runner = std::make_unique<eng::ScriptRunner>(*page->engine, page->script, "/out", std::cout);
    page->steps.emplace(page->runner->play(o.scene));
  } else {
    page->engine->start(o.scene);
  }
  gPage = page.release();
  pageState("running", 0);
  return 0;
}

}  // namespace

// The browser's back gesture or button: the game's back key, down this frame and up the next.
extern "C" EMSCRIPTEN_KEEPALIVE void pageBack() {
  if (!gPage || !gPage->engine) return;
  gPage->engine->input().injectKey(eng::Key::Escape, true);
  gPage->engine->input().injectKey(eng::Key::Escape, false);
}

int main(int argc, char** argv) {
  auto options = parse(argc, argv);
  int status = kExitUsage;
  if (!options) {
    std::fprintf(stderr, "the page gave arguments this build does not take\n");
  } else {
    try {
      status = start(*options);
    } catch (const eng::ContentError& e) {
      std::fprintf(stderr, "content error: %s\n", e.what());
      status = kExitContent;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "error: %s\n", e.what());
      status = kExitInternal;
    }
  }
  if (status != 0) {
    pageState("failed", status);
    return status;
  }
  // Frames at the browser's pace from here on; main's own frame ends without returning.
  emscripten_set_main_loop(frame, 0, true);
  return 0;
}
