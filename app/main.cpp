// vetgame: the game's entry point (window or headless).
#include "engine/content/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <cstdio>

int main() {
  eng::EngineConfig config;
  config.contentDir = VETGAME_CONTENT_DIR;
  try {
    eng::Engine engine(config);
    engine.start();
    for (int i = 0; i < 10; ++i) engine.frame();
  } catch (const eng::ContentError& e) {
    std::fprintf(stderr, "content error: %s\n", e.what());
    return 3;
  }
  return 0;
}
