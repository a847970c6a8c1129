/*
 * Turns the command line into a filled AppOptions or an exit status. CLI11 writes plain values
 * straight into the result, while the size and the insets arrive as text that the same two parsers
 * first check and later convert. Limits that need both values are tested after all arguments are
 * read, so the order of the options does not matter. Bad values found there are thrown as CLI11's
 * own errors and leave by the same path as the rest.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <vector>

namespace vet {
namespace {

constexpr int kLeastSide = 64, kMostSide = 8192, kMostInset = 4096;

// Whole non-negative numbers separated by `separator`, nothing else (no signs, spaces or empty parts).
std::optional<std::vector<int>> numbers(const std::string& text, char separator, std::size_t count) {
  std::vector<int> out;
  const char* at = text.data();
  const char* end = at + text.size();
  while (out.size() < count) {
    int value = 0;
    // Stops at the first character that is not a digit and fails on a value too large for int.
    // "1280x720" gives 1280 with `next` on the x, then 720 with `next` at the end.
    auto [next, error] = std::from_chars(at, end, value);
    // from_chars takes a minus sign, so without the sign test "-0" would pass as 0. The error is
    // tested first: at the end of the text there is no character to look at.
    if (error != std::errc{} || next == at || *at == '-' || *at == '+') return std::nullopt;
    out.push_back(value);
    at = next;
    // A separator is needed only between numbers. "1280x" passes here and fails on the next round,
    // which finds no digits.
    if (out.size() < count) {
      if (at == end || *at != separator) return std::nullopt;
      ++at;
    }
  }
  // Text left after the last number spoils the whole: "1280x720x2" stops here with "x2" unread.
  if (at != end) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::pair<int, int>> AppOptions::parseSize(const std::string& text) {
  auto n = numbers(text, 'x', 2);
  if (!n) return std::nullopt;
  for (int side : *n)
    if (side < kLeastSide || side > kMostSide) return std::nullopt;
  return std::pair<int, int>{(*n)[0], (*n)[1]};
}

std::optional<eng::ScreenInsets> AppOptions::parseInsets(const std::string& text) {
  auto n = numbers(text, ',', 4);
  if (!n) return std::nullopt;
  // Only the upper limit needs a test, as numbers() gives no negative values.
  for (int inset : *n)
    if (inset > kMostInset) return std::nullopt;
  return eng::ScreenInsets{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

std::variant<AppOptions, int> AppOptions::parse(int argc, char** argv) {
  AppOptions o;
  CLI::App app{"vetgame: the animal vet game. Without --headless it opens a window."};
  app.add_flag("--headless", o.headless, "run without a window, 60 frames per second of simulated time");
  app.add_option("--play", o.playFile, "run a play script (exit status 0 all checks passed, 1 some failed, 2 malformed)")
      ->check(CLI::ExistingFile);
  app.add_option("--scene", o.scene, "open this scene instead of the first of the scene list");
  // The option is kept so that its count can be asked after parsing: `--seed 1` leaves the same
  // value as the default, yet counts as given.
  auto* seed = app.add_option("--seed", o.seed,
                              "random seed (the same seed gives the same run; a window without it draws one afresh)");
  app.add_option("--data-dir", o.dataDir, "folder of the stored settings (default: the user's data folder)");
  auto* out = app.add_option("--out", o.outDir, "folder for screenshots")->capture_default_str();
  app.add_option("--content", o.contentDir, "content folder to load instead of the built-in one");
  app.add_option("--test-content", o.testContentDir,
                 "a test content folder (tests/content): its scenes, the tests' fixtures, open by name (--scene, a "
                 "play script's load), and what the content folder lacks is looked for there")
      ->check(CLI::ExistingDirectory);
  app.add_option("--frames", o.frames, "run this many frames, then exit (with --out: a screenshot at the end)")
      ->check(CLI::NonNegativeNumber);
  app.add_flag("-v,--verbose", o.verbose, "echo the engine's log to stderr");
  app.add_flag("--promo-server", o.promoServer,
               "serve sample icon adverts of our own on loopback and fetch the cross-promotion list from there");
  std::string size, insets;
  app.add_option("--size", size,
                 "the window's or the headless picture's size in pixels, WxH (default 1280x720; e.g. 2400x1080 "
                 "for a 20:9 phone, 1024x768 for a 4:3 tablet)")
      ->check([](const std::string& text) {
        // CLI11 takes an empty string from a check as acceptance and any other as the error to
        // show.
        return parseSize(text) ? std::string() : "expected WxH, each side 64 to 8192 pixels";
      });
  app.add_option("--safe-area", insets,
                 "stand in for a notch or rounded corners: pixels in from the left, top, right and bottom edges "
                 "that nothing the child must touch may cover, L,T,R,B (e.g. 0,0,96,0), at most a quarter of the "
                 "screen each")
      ->check([](const std::string& text) {
        return parseInsets(text) ? std::string() : "expected L,T,R,B: four whole numbers of pixels, 0 to 4096";
      });
  app.footer("Bad content exits with status 3.");
  try {
    app.parse(argc, argv);
    // The check has already accepted this text during app.parse, so the optional holds a value.
    // Without the option the defaults stay.
    if (!size.empty()) std::tie(o.width, o.height) = *parseSize(size);
    if (!insets.empty()) o.safeArea = *parseInsets(insets);
    // Needs the final width and height, so it follows the size. Insets that fitting would change
    // are refused rather than quietly reduced.
    if (o.safeArea.fittedTo(o.width, o.height) != o.safeArea)
      throw CLI::ValidationError("--safe-area", "each inset may cover at most a quarter of the screen across it");
  } catch (const CLI::ParseError& e) {
    // exit() prints the help or the error and returns CLI11's own code; its various failure codes
    // all become 2.
    const int status = app.exit(e) == 0 ? 0 : 2;
    return std::variant<AppOptions, int>(std::in_place_index<1>, status);
  }
  o.outGiven = out->count() > 0;
  o.seedGiven = seed->count() > 0;
  return o;
}

}  // namespace vet
