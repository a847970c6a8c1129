#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

namespace vet {

std::variant<AppOptions, int> AppOptions::parse(int argc, char** argv) {
  AppOptions o;
  CLI::App app{"vetgame: the animal vet game. Without --headless it opens a window."};
  app.add_flag("--headless", o.headless, "run without a window, 60 frames per second of simulated time");
  app.add_option("--play", o.playFile, "run a play script (exit status 0 all checks passed, 1 some failed, 2 malformed)")
      ->check(CLI::ExistingFile);
  app.add_option("--scene", o.scene, "open this scene instead of the first of the scene list");
  auto* seed = app.add_option("--seed", o.seed,
                              "random seed (the same seed gives the same run; a window without it draws one afresh)");
  app.add_option("--data-dir", o.dataDir, "folder of the stored settings (default: the user's data folder)");
  auto* out = app.add_option("--out", o.outDir, "folder for screenshots")->capture_default_str();
  app.add_option("--content", o.contentDir, "content folder to load instead of the built-in one");
  app.add_option("--frames", o.frames, "run this many frames, then exit (with --out: a screenshot at the end)")
      ->check(CLI::NonNegativeNumber);
  app.add_flag("-v,--verbose", o.verbose, "echo the engine's log to stderr");
  app.add_flag("--promo-server", o.promoServer,
               "serve sample icon adverts of our own on loopback and fetch the cross-promotion list from there");
  app.footer("Bad content exits with status 3.");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    int status = app.exit(e);
    return status == 0 ? 0 : 2;
  }
  o.outGiven = out->count() > 0;
  o.seedGiven = seed->count() > 0;
  return o;
}

}  // namespace vet
