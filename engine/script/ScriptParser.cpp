/*
 * Reads play-script text into commands and collects an error for each malformed line. parse cuts
 * the text at newlines and gives each line to parseLine, which splits it into words, finds the
 * first in commandTable and runs that entry's function on a fresh command. Those functions check
 * the word count, set defaults and then let options overwrite them; until and expect share
 * condition. Any of these steps can give up by throwing Malformed through fail, and parseLine
 * catches it, so one bad line does not stop the following ones from being read.
 */
#include "engine/script/ScriptParser.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/script/ScriptNumbers.h"

namespace eng {
namespace {

using Words = std::vector<ScriptWord>;
using Kind = ScriptCommand::Kind;
using CKind = ScriptCondition::Kind;

// These defaults apply when a line leaves out `over`, `hold`, `times` or `within`. The move value
// also serves `finger ID move`.
constexpr float kMoveSeconds = 0.3f;
constexpr float kBringSeconds = 0.4f;
constexpr float kDragSeconds = 0.5f;
constexpr float kDragHold = 0.2f;
constexpr int kScrubTimes = 6;
constexpr float kScrubSeconds = 0.3f;
constexpr float kUntilSeconds = 30;

// Thrown inside this file only; parseLine turns it into the line's error.
struct Malformed {
  std::string message;
};

// Callers rely on this never returning: after `if (!t) fail(...)` they dereference the optional
// with no other branch.
[[noreturn]] void fail(std::string message) { throw Malformed{std::move(message)}; }

// A quoted word is always plain data, so "to" in quotes does not pass for the keyword.
bool isKeyword(const ScriptWord& w, std::string_view keyword) { return !w.quoted && w.text == keyword; }

// n includes the command or condition word itself. For `tap A B` with n = 2 the message names
// w[2], "B", the first word too many.
void expectCount(const Words& w, std::size_t n, std::string_view usage) {
  if (w.size() < n) fail("missing words: expected \"" + std::string(usage) + "\"");
  if (w.size() > n) fail("unexpected \"" + w[n].text + "\": expected \"" + std::string(usage) + "\"");
}

// Accepts points as well as objects; callers that need an object use objectTarget.
ScriptTarget target(const ScriptWord& w) {
  std::string error;
  auto t = ScriptTarget::parse(w.text, error);
  if (!t) fail("bad target: " + error);
  return *t;
}

// Conditions about an object cannot take a bare point.
ScriptTarget objectTarget(const ScriptWord& w) {
  ScriptTarget t = target(w);
  if (t.isPoint()) fail("\"" + w.text + "\" is a point, not an object");
  return t;
}

// Bounds that keep every duration and repeat count well inside the runner's frame arithmetic: an hour of game
// time, a thousand passes.
constexpr float kMaxSeconds = 3600;
constexpr int kMaxCount = 1000;

float seconds(const ScriptWord& w) {
  auto s = script_numbers::toFloat(w.text);
  // toFloat has already refused infinities and NaN, so the range test sees finite numbers only.
  // Zero is allowed.
  if (!s || *s < 0 || *s > kMaxSeconds) fail("bad number of seconds \"" + w.text + "\" (0 to 3600)");
  return *s;
}

int positiveCount(const ScriptWord& w) {
  auto n = script_numbers::toInt(w.text);
  if (!n || *n < 1 || *n > kMaxCount) fail("bad count \"" + w.text + "\" (a whole number from 1 to 1000)");
  return *n;
}

int integer(const ScriptWord& w) {
  // Negative values pass, but a number too large for int is an error, as from_chars reports it out
  // of range.
  auto n = script_numbers::toInt(w.text);
  if (!n) fail("bad whole number \"" + w.text + "\"");
  return *n;
}

// The optional `over S`, `hold H` and `times N` that follow a gesture's fixed words, each at most once.
struct Options {
  // Used in two roles: which options a command allows, and which have been seen on the line so
  // far.
  bool over = false, hold = false, times = false;
};

// Reads key and value pairs from word `from` on, in any order: in `drag A to B hold 0.1 over 1`, i
// is 4 for hold and 6 for over. It writes only the options present, so the caller must set its
// defaults first.
void readOptions(const Words& w, std::size_t from, ScriptCommand& c, Options allowed, std::string_view usage) {
  Options seen;
  for (std::size_t i = from; i < w.size(); i += 2) {
    const ScriptWord& key = w[i];
    // Points at the seen flag of the matching option. It stays null for a word that is unknown,
    // quoted or not allowed for this command, and all three give the same error.
    bool* was = nullptr;
    if (!key.quoted && key.text == "over" && allowed.over) was = &seen.over;
    else if (!key.quoted && key.text == "hold" && allowed.hold) was = &seen.hold;
    else if (!key.quoted && key.text == "times" && allowed.times) was = &seen.times;
    if (!was) fail("unexpected \"" + key.text + "\": expected \"" + std::string(usage) + "\"");
    if (*was) fail("\"" + key.text + "\" given twice");
    // Checked before w[i + 1] is read below, since an option may be the last word.
    if (i + 1 >= w.size()) fail("missing value after \"" + key.text + "\"");
    *was = true;
    // The key is known to be one of the three by now, so the last branch can only be times.
    if (key.text == "over") c.seconds = seconds(w[i + 1]);
    else if (key.text == "hold") c.hold = seconds(w[i + 1]);
    else c.times = positiveCount(w[i + 1]);
  }
}

// The length is tested before w[i] is touched, so a short line yields the usage text instead of a
// read past the end.
void expectWord(const Words& w, std::size_t i, std::string_view keyword, std::string_view usage) {
  if (i >= w.size()) fail("missing words: expected \"" + std::string(usage) + "\"");
  if (!isKeyword(w[i], keyword))
    fail("expected \"" + std::string(keyword) + "\" instead of \"" + w[i].text + "\" in \"" + std::string(usage) + "\"");
}

ScriptCondition::Compare comparison(const ScriptWord& w) {
  using C = ScriptCondition::Compare;
  static const std::map<std::string, C> ops{
      {"<", C::Less}, {"<=", C::LessEqual}, {"=", C::Equal}, {">=", C::GreaterEqual}, {">", C::Greater}};
  auto it = ops.find(w.text);
  // The operator must be unquoted, like any keyword.
  if (w.quoted || it == ops.end()) fail("bad comparison \"" + w.text + "\" (< <= = >= >)");
  return it->second;
}

// A condition made of the words [from, to).
ScriptCondition condition(const Words& all, std::size_t from, std::size_t to) {
  // The copy puts the condition's own word at index 0, so expectCount counts just its words. For
  // `until alpha Box >= 0.5 within 5` the range is [1, 5), which leaves four.
  Words w(all.begin() + static_cast<long>(from), all.begin() + static_cast<long>(to));
  // Reached by a bare `expect` and also by `until within 5`, where the limit takes up both
  // remaining words.
  if (w.empty()) fail("missing condition");
  ScriptCondition c;
  const std::string& head = w[0].text;
  static const std::map<std::string, CKind> objectConditions{{"active", CKind::Active},
                                                             {"inactive", CKind::Inactive},
                                                             {"gone", CKind::Gone},
                                                             {"interactable", CKind::Interactable},
                                                             {"not-interactable", CKind::NotInteractable}};
  if (w[0].quoted) fail("unknown condition \"" + head + "\"");
  if (auto it = objectConditions.find(head); it != objectConditions.end()) {
    // These five share one shape, a word and an object, so the table supplies the kind and nothing
    // else differs.
    expectCount(w, 2, head + " T");
    c.kind = it->second;
    c.target = objectTarget(w[1]);
  } else if (head == "scene") {
    expectCount(w, 2, "scene NAME");
    c.kind = CKind::Scene;
    c.name = w[1].text;
  } else if (head == "game") {
    expectCount(w, 3, "game FIELD VALUE");
    c.kind = CKind::Game;
    // The name is not checked here, as the parser knows nothing of the game; an unknown field
    // shows up only when the condition is evaluated.
    c.name = w[1].text;
    c.value = w[2].text;
  } else if (head == "setting") {
    expectCount(w, 3, "setting KEY VALUE");
    c.kind = CKind::Setting;
    c.name = w[1].text;
    c.number = integer(w[2]);
  } else if (head == "sprite") {
    expectCount(w, 3, "sprite T ASSET");
    c.kind = CKind::Sprite;
    c.target = objectTarget(w[1]);
    c.name = w[2].text;
  } else if (head == "alpha" || head == "scale") {
    expectCount(w, 4, head + " T OP VALUE");
    c.kind = head == "alpha" ? CKind::Alpha : CKind::Scale;
    c.target = objectTarget(w[1]);
    c.compare = comparison(w[2]);
    // Any finite number is accepted, negative ones included, as scale needs no 0 to 1 range.
    auto v = script_numbers::toFloat(w[3].text);
    if (!v) fail("bad " + head + " value \"" + w[3].text + "\"");
    c.amount = *v;
  } else if (head == "inside") {
    expectCount(w, 3, "inside T AREA");
    c.kind = CKind::Inside;
    c.target = objectTarget(w[1]);
    c.area = objectTarget(w[2]);
  } else if (head == "shown" || head == "not-shown") {
    // `shown advert` (a full-screen advert), `shown rate-dialog`, `shown gate` (the grown-up gate).
    using O = ScriptCondition::Overlay;
    static const std::map<std::string, O> overlays{{"advert", O::Advert}, {"rate-dialog", O::RateDialog}, {"gate", O::Gate}};
    expectCount(w, 2, head + " advert|rate-dialog|gate");
    auto it = overlays.find(w[1].text);
    if (w[1].quoted || it == overlays.end()) fail("nothing called \"" + w[1].text + "\" is shown (advert, rate-dialog, gate)");
    c.kind = head == "shown" ? CKind::Shown : CKind::NotShown;
    c.overlay = it->second;
  } else if (head == "logged" || head == "not-logged") {
    expectCount(w, 2, head + " \"TEXT\"");
    c.kind = head == "logged" ? CKind::Logged : CKind::NotLogged;
    // Quotes are needed only when the text has spaces or a '#'; `logged done` works as it is.
    c.name = w[1].text;
  } else {
    fail("unknown condition \"" + head + "\"");
  }
  return c;
}

// ---- commands

void oneTarget(const Words& w, ScriptCommand& c, std::string_view usage) {
  expectCount(w, 2, usage);
  c.target = target(w[1]);
}

// Expects the target at index 1 and options from index 2. The default goes in before readOptions,
// which would otherwise have its value overwritten.
void parseGlide(const Words& w, ScriptCommand& c, float defaultSeconds, std::string_view usage) {
  if (w.size() < 2) fail("missing words: expected \"" + std::string(usage) + "\"");
  c.target = target(w[1]);
  c.seconds = defaultSeconds;
  readOptions(w, 2, c, {.over = true}, usage);
}

void parseBring(const Words& w, ScriptCommand& c) {
  constexpr std::string_view usage = "bring PART to T [over S]";
  if (w.size() < 4) fail("missing words: expected \"" + std::string(usage) + "\"");
  // The part must be an object, while the destination below may be a bare point.
  c.target = objectTarget(w[1]);
  expectWord(w, 2, "to", usage);
  c.to = target(w[3]);
  c.seconds = kBringSeconds;
  readOptions(w, 4, c, {.over = true}, usage);
}

void parseDrag(const Words& w, ScriptCommand& c) {
  constexpr std::string_view usage = "drag A to B [over S] [hold H]";
  if (w.size() < 4) fail("missing words: expected \"" + std::string(usage) + "\"");
  c.target = target(w[1]);
  expectWord(w, 2, "to", usage);
  c.to = target(w[3]);
  c.seconds = kDragSeconds;
  c.hold = kDragHold;
  readOptions(w, 4, c, {.over = true, .hold = true}, usage);
}

void parseScrub(const Words& w, ScriptCommand& c) {
  constexpr std::string_view usage = "scrub T [times N] [over S]";
  if (w.size() < 2) fail("missing words: expected \"" + std::string(usage) + "\"");
  c.target = objectTarget(w[1]);
  c.times = kScrubTimes;
  c.seconds = kScrubSeconds;
  readOptions(w, 2, c, {.over = true, .times = true}, usage);
}

// The table enters this command as FingerDown; each valid branch sets the real kind, overwriting
// that placeholder.
void parseFinger(const Words& w, ScriptCommand& c) {
  constexpr std::string_view usage = "finger ID down T | finger ID move T [over S] | finger ID up";
  if (w.size() < 3) fail("missing words: expected \"" + std::string(usage) + "\"");
  auto id = script_numbers::toInt(w[1].text);
  if (!id || *id < 0) fail("bad finger id \"" + w[1].text + "\"");
  c.finger = *id;
  if (isKeyword(w[2], "down")) {
    c.kind = Kind::FingerDown;
    expectCount(w, 4, "finger ID down T");
    c.target = target(w[3]);
  } else if (isKeyword(w[2], "move")) {
    c.kind = Kind::FingerMove;
    // Dropping the first two words turns `finger 1 move Box over 2` into `move Box over 2`, the
    // layout parseGlide expects.
    Words rest(w.begin() + 2, w.end());
    parseGlide(rest, c, kMoveSeconds, "finger ID move T [over S]");
  } else if (isKeyword(w[2], "up")) {
    c.kind = Kind::FingerUp;
    expectCount(w, 3, "finger ID up");
  } else {
    fail("expected down, move or up instead of \"" + w[2].text + "\" in \"" + std::string(usage) + "\"");
  }
}

void parseUntil(const Words& w, ScriptCommand& c) {
  c.seconds = kUntilSeconds;
  std::size_t end = w.size();
  // Only the next-to-last word can be the keyword, and three words at least keep that index off
  // the command itself. A field really called within must be quoted: `until game within 5` is read
  // as a limit of 5 after an incomplete condition.
  if (w.size() >= 3 && isKeyword(w[w.size() - 2], "within")) {
    c.seconds = seconds(w.back());
    end -= 2;
  }
  // The range stops before the limit. `expect` passes its full length instead, so a trailing
  // `within 5` there is reported as an unexpected word.
  c.condition = condition(w, 1, end);
}

// Like finger, this replaces the table's kind. A game value stays text, to be interpreted later,
// while a setting must be a whole number already here.
void parseSet(const Words& w, ScriptCommand& c) {
  constexpr std::string_view usage = "set game FIELD VALUE | set setting KEY VALUE";
  if (w.size() < 2) fail("missing words: expected \"" + std::string(usage) + "\"");
  if (isKeyword(w[1], "game")) {
    expectCount(w, 4, "set game FIELD VALUE");
    c.kind = Kind::SetGame;
    c.name = w[2].text;
    c.value = w[3].text;
  } else if (isKeyword(w[1], "setting")) {
    expectCount(w, 4, "set setting KEY VALUE");
    c.kind = Kind::SetSetting;
    c.name = w[2].text;
    c.number = integer(w[3]);
  } else {
    fail("expected game or setting instead of \"" + w[1].text + "\" in \"" + std::string(usage) + "\"");
  }
}

void parseNetwork(const Words& w, ScriptCommand& c) {
  expectCount(w, 2, "network on|off");
  if (isKeyword(w[1], "on")) c.on = true;
  else if (isKeyword(w[1], "off")) c.on = false;
  else fail("expected on or off instead of \"" + w[1].text + "\"");
}

void parseNote(const Words& w, ScriptCommand& c) {
  if (w.size() < 2) fail("missing words: expected \"note TEXT\"");
  // Unquoted words are joined by single spaces, so `note a    b` gives "a b"; quoting the text
  // keeps its spacing.
  for (std::size_t i = 1; i < w.size(); ++i) c.name += (i > 1 ? " " : "") + w[i].text;
}

using Parse = std::function<void(const Words&, ScriptCommand&)>;

// Maps a command word to its kind and the function that reads the rest. It is built on the first
// call and then shared. A new command needs an entry here, or its lines are reported as unknown.
const std::map<std::string, std::pair<Kind, Parse>>& commandTable() {
  static const std::map<std::string, std::pair<Kind, Parse>> table{
      {"tap", {Kind::Tap, [](const Words& w, ScriptCommand& c) { oneTarget(w, c, "tap T"); }}},
      {"press", {Kind::Press, [](const Words& w, ScriptCommand& c) { oneTarget(w, c, "press T"); }}},
      {"move", {Kind::Move, [](const Words& w, ScriptCommand& c) { parseGlide(w, c, kMoveSeconds, "move T [over S]"); }}},
      {"bring", {Kind::Bring, parseBring}},
      {"release", {Kind::Release, [](const Words& w, ScriptCommand&) { expectCount(w, 1, "release"); }}},
      {"drag", {Kind::Drag, parseDrag}},
      {"scrub", {Kind::Scrub, parseScrub}},
      {"key",
       {Kind::Key,
        [](const Words& w, ScriptCommand&) {
          // Escape is the one key accepted, so the command stores no key name.
          expectCount(w, 2, "key escape");
          if (!isKeyword(w[1], "escape")) fail("unknown key \"" + w[1].text + "\" (escape)");
        }}},
      {"finger", {Kind::FingerDown, parseFinger}},
      {"wait",
       {Kind::Wait,
        [](const Words& w, ScriptCommand& c) {
          expectCount(w, 2, "wait S");
          c.seconds = seconds(w[1]);
        }}},
      {"until", {Kind::Until, parseUntil}},
      {"expect", {Kind::Expect, [](const Words& w, ScriptCommand& c) { c.condition = condition(w, 1, w.size()); }}},
      {"set", {Kind::SetGame, parseSet}},
      {"network", {Kind::Network, parseNetwork}},
      {"load",
       {Kind::Load,
        [](const Words& w, ScriptCommand& c) {
          expectCount(w, 2, "load NAME");
          c.name = w[1].text;
        }}},
      {"screenshot",
       {Kind::Screenshot,
        [](const Words& w, ScriptCommand& c) {
          expectCount(w, 2, "screenshot FILE");
          c.name = w[1].text;
        }}},
      {"note", {Kind::Note, parseNote}},
  };
  return table;
}

// The result is a view into the caller's text and must not outlive it. The characters removed are
// the same ones splitWords treats as separators.
std::string_view trim(std::string_view s) {
  auto space = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

bool ScriptParser::splitWords(std::string_view line, std::vector<ScriptWord>& words, std::string& error) {
  words.clear();
  ScriptWord word;
  // inWord is kept apart from the text being empty, so that "" still yields a word: an empty,
  // quoted one.
  bool inWord = false, inQuotes = false;
  for (char ch : line) {
    // Inside quotes, spaces and '#' are ordinary characters. There is no escape, so a word can
    // never contain a double quote.
    if (inQuotes) {
      if (ch == '"') inQuotes = false;
      else word.text += ch;
      continue;
    }
    // A '#' ends the line even in the middle of a word: `tap A#b` gives tap and A, the latter
    // added after the loop.
    if (ch == '#') break;
    if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
      if (inWord) words.push_back(std::move(word));
      // Clears the quoted flag along with the text, so the next word starts unquoted.
      word = {};
      inWord = false;
      continue;
    }
    inWord = true;
    if (ch == '"') {
      inQuotes = true;
      // Quotes may open inside a word and then mark all of it: a"b c"d becomes the single quoted
      // word `ab cd`.
      word.quoted = true;
    } else {
      word.text += ch;
    }
  }
  if (inQuotes) {
    error = "unterminated quote";
    return false;
  }
  if (inWord) words.push_back(std::move(word));
  return true;
}

std::optional<ScriptCommand> ScriptParser::parseLine(std::string_view line, int lineNumber, std::string& error) {
  // Cleared first because a null result with an empty error means a blank or comment line; a
  // leftover message would turn it into a failure.
  error.clear();
  std::vector<ScriptWord> words;
  if (!splitWords(line, words, error)) return std::nullopt;
  if (words.empty()) return std::nullopt;

  ScriptCommand c;
  c.line = lineNumber;
  // The source without its comment: everything before the first unquoted '#'.
  std::size_t cut = line.size();
  bool quoted = false;
  // Follows the same quote and '#' rules as splitWords; the two must change together, or the
  // source shown in messages would differ from what was parsed.
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    else if (line[i] == '#' && !quoted) {
      cut = i;
      break;
    }
  }
  c.source = std::string(trim(line.substr(0, cut)));

  const auto& table = commandTable();
  // A quoted first word is never looked up and ends as an unknown command.
  auto it = words[0].quoted ? table.end() : table.find(words[0].text);
  if (it == table.end()) {
    error = "unknown command \"" + words[0].text + "\"";
    return std::nullopt;
  }
  // Set before the function runs, because set and finger overwrite it with their exact kind.
  c.kind = it->second.first;
  try {
    it->second.second(words, c);
  } catch (const Malformed& m) {
    // The half-filled command is dropped; only the message leaves this function.
    error = m.message;
    return std::nullopt;
  }
  return c;
}

ScriptParser::Result ScriptParser::parse(std::string_view text, std::string file) {
  Result result;
  result.script.file = std::move(file);
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // editors on some systems start files with it
  // Left in place, the mark would stick to the first word and make its command unknown.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  int number = 0;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Blank and comment lines are counted too, which keeps the numbers equal to those in an
    // editor.
    ++number;
    std::string error;
    // An error does not end the loop, so one pass reports all bad lines. Blank lines fall through
    // both branches.
    if (auto command = parseLine(line, number, error)) result.script.commands.push_back(std::move(*command));
    else if (!error.empty()) result.errors.push_back({number, std::move(error)});
  }
  return result;
}

}  // namespace eng
