#pragma once
// AppOptions: the vetgame command line.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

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
  std::optional<int> frames;
  bool verbose = false;    // echo the engine's log to stderr (headless runs are quiet otherwise)
  bool promoServer = false;  // --promo-server: icon adverts from a sample server of our own on loopback

  // The options, or the exit status to stop with at once (0 after --help, 2 for bad options).
  static std::variant<AppOptions, int> parse(int argc, char** argv);
};

}  // namespace vet
