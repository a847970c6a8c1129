#pragma once
// EngineConfig: how an engine is set up (window or headless, folders, seed, picture size, safe area). The
// engine object hands it to the modules it builds.
#include <cstdint>
#include <string>

#include "engine/core/ScreenInsets.h"

namespace eng {

struct EngineConfig {
  bool headless = true;
  std::string contentDir;       // the content folder (scenes, sprites, sounds, clips)
  // A test content folder (the project's tests/content/), or "" for none: a file the content folder lacks is
  // looked for there, and each of its scenes is a fixture (SceneManager::setFixtures). The game's own files
  // always come from contentDir, so a test that gives it plays the game as it is.
  std::string testContentDir;
  std::string dataDir;          // where stored settings live
  std::uint32_t seed = 1;
  int width = 1280;             // window or headless picture size in pixels
  int height = 720;
  ScreenInsets safeArea;        // stands in for the device's safe-area insets (a notch on a desktop); none: the device's
  float headlessFrameRate = 60;
  bool loadSceneList = true;    // read content/scenes.json (tests with hand-made scenes turn it off)
  std::string windowTitle = "Animal Vet";
  // The font file texts are drawn in; where it cannot be opened ("" for none) the game draws its own letters
  // (content/sprites/fonts/glyphs.svg).
  std::string fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

}  // namespace eng
