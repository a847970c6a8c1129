#pragma once
// AppOptions: the vetgame command line.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/ScreenInsets.h"

namespace vet {

struct AppOptions {
  bool headless = false;
  std::string playFile;    // --play: a play script to run
  std::string scene;       // --scene: the scene to open instead of the scene list's first
  std::uint32_t seed = 1;
  bool seedGiven = false;  // --seed was on the command line
  std::string dataDir;     // --data-dir: stored settings (empty: the user's data folder)
  std::string outDir = "out";
  bool outGiven = false;   // --out was on the command line
  std::string contentDir;  // --content (empty: the built-in content folder)
  std::string testContentDir;  // --test-content: the tests' fixture scenes (empty: none)
  std::optional<int> frames;
  bool verbose = false;    // echo the engine's log to stderr (headless runs are quiet otherwise)
  bool promoServer = false;  // --promo-server: icon adverts from a sample server of our own on loopback
  int width = 1280;          // --size WxH: the window's or the headless picture's size in pixels
  int height = 720;
  eng::ScreenInsets safeArea;  // --safe-area L,T,R,B: a notch or rounded corners, in pixels from each edge

  // The options, or the exit status to stop with at once (0 after --help, 2 for bad options).
  static std::variant<AppOptions, int> parse(int argc, char** argv);

  // "2400x1080" (each side 64 to 8192 pixels); nullopt for anything else.
  static std::optional<std::pair<int, int>> parseSize(const std::string& text);
  // "0,0,96,0": left, top, right, bottom, each 0 to 4096; nullopt for anything else.
  static std::optional<eng::ScreenInsets> parseInsets(const std::string& text);
};

}  // namespace vet
