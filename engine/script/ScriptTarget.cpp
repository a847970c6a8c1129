/*
 * Turns one script word into a ScriptTarget by syntax alone; whether the object exists is left to
 * TargetFinder. The text before the first colon picks the kind, and the matching branch fills just
 * the fields that kind uses, with helpers writing into the same target. A failing branch sets the
 * error and returns nullopt, so a half-filled target never reaches the caller.
 */
#include "engine/script/ScriptTarget.h"

#include <algorithm>
#include <cctype>

#include "engine/script/ScriptNumbers.h"

namespace eng {
namespace {

bool isIdentifier(std::string_view s) {
  // Empty text fails, while a leading digit passes. The unsigned char parameter matters because
  // isalnum is undefined for negative values.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::optional<Vec2> parsePoint(std::string_view text) {
  auto comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  auto x = script_numbers::toFloat(text.substr(0, comma));
  auto y = script_numbers::toFloat(text.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return Vec2{*x, *y};
}

// One coordinate of a screen point: a number, or `EDGE-N` (N pixels in from that edge) when `edge` is given.
std::optional<float> parseCoordinate(std::string_view text, std::string_view edge, bool& fromEdge) {
  // The edge word counts only when a dash follows it. For "right-10" the six characters "right-"
  // are dropped and 10 is returned with fromEdge set; "right10" goes to toFloat whole.
  fromEdge = !edge.empty() && text.starts_with(edge) && text.substr(edge.size()).starts_with('-');
  if (fromEdge) text.remove_prefix(edge.size() + 1);
  return script_numbers::toFloat(text);
}

OpArg parseArgument(std::string_view text) {
  // Integers are tried before floats, because "2" reads as either and the type chosen here decides
  // which forms the button search compares.
  if (auto i = script_numbers::toInt(text)) return *i;
  if (auto f = script_numbers::toFloat(text)) return *f;
  return std::string(text);
}

// "Class.member" into its two identifiers.
bool splitMember(std::string_view text, ScriptTarget& t, std::string& error, std::string_view form) {
  auto dot = text.find('.');
  // A second dot is refused too: "A.b.c" splits into "A" and "b.c", and a dot is no identifier
  // character.
  if (dot == std::string_view::npos || !isIdentifier(text.substr(0, dot)) || !isIdentifier(text.substr(dot + 1))) {
    error = "expected " + std::string(form);
    return false;
  }
  t.name = std::string(text.substr(0, dot));
  t.member = std::string(text.substr(dot + 1));
  return true;
}

bool parseField(std::string_view body, ScriptTarget& t, std::string& error) {
  constexpr std::string_view form = "field:Class.field or field:Class.field[INDEX]";
  auto bracket = body.find('[');
  if (bracket != std::string_view::npos) {
    // The bracket was found, so the body is not empty and back() is valid.
    if (body.back() != ']') {
      error = "expected " + std::string(form);
      return false;
    }
    // The count leaves out both brackets: in "Menu.items[3]" the bracket is at 10 and the size is
    // 13, so one character, "3", is read from position 11.
    auto index = script_numbers::toInt(body.substr(bracket + 1, body.size() - bracket - 2));
    if (!index || *index < 0) {
      error = "bad index in \"" + std::string(body) + "\"";
      return false;
    }
    t.index = *index;
    body = body.substr(0, bracket);
  }
  return splitMember(body, t, error, form);
}

bool parseButton(std::string_view body, ScriptTarget& t, std::string& error) {
  constexpr std::string_view form = "button:Class.Operation or button:Class.Operation(ARG)";
  auto paren = body.find('(');
  if (paren != std::string_view::npos) {
    if (body.back() != ')') {
      error = "expected " + std::string(form);
      return false;
    }
    std::string_view arg = body.substr(paren + 1, body.size() - paren - 2);
    // Empty parentheses mean the same as none: the argument stays unset and its text empty. "(2)"
    // stores the integer 2 and also the text "2", since the operation may be bound with either.
    if (!arg.empty()) t.argument = parseArgument(arg);
    t.argumentText = std::string(arg);
    body = body.substr(0, paren);
  }
  return splitMember(body, t, error, form);
}

}  // namespace

std::optional<ScriptTarget> ScriptTarget::parse(std::string_view word, std::string& error) {
  ScriptTarget t;
  t.text = std::string(word);
  auto colon = word.find(':');
  std::string_view prefix = colon == std::string_view::npos ? std::string_view() : word.substr(0, colon);
  // Only the first colon splits, so "name:a:b" looks for an object called "a:b".
  std::string_view body = colon == std::string_view::npos ? word : word.substr(colon + 1);

  if (colon == std::string_view::npos || prefix == "name" || prefix == "tag") {
    t.kind = prefix == "tag" ? Kind::Tag : Kind::Name;
    t.name = std::string(body);
    if (t.name.empty()) {
      error = word.empty() ? "missing target" : "empty name in \"" + t.text + "\"";
      return std::nullopt;
    }
    return t;
  }
  if (prefix == "path") {
    t.kind = Kind::Path;
    std::vector<std::string> names;
    // Each round takes one name up to the next slash, or the rest when there is none. A trailing
    // or doubled slash yields an empty name and is refused, as is "path:" alone. At least one name
    // is therefore present when front() is read below.
    for (std::size_t from = 0;;) {
      std::size_t slash = body.find('/', from);
      names.emplace_back(body.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from));
      if (names.back().empty()) {
        error = "expected path:NAME/CHILD with no empty name, got \"" + t.text + "\"";
        return std::nullopt;
      }
      if (slash == std::string_view::npos) break;
      from = slash + 1;
    }
    t.name = names.front();
    t.children.assign(names.begin() + 1, names.end());
    return t;
  }
  if (prefix == "field") {
    t.kind = Kind::Field;
    if (!parseField(body, t, error)) return std::nullopt;
    return t;
  }
  if (prefix == "button") {
    t.kind = Kind::Button;
    if (!parseButton(body, t, error)) return std::nullopt;
    return t;
  }
  if (prefix == "world") {
    t.kind = Kind::World;
    auto p = parsePoint(body);
    if (!p) {
      error = "expected world:X,Y with two numbers, got \"" + t.text + "\"";
      return std::nullopt;
    }
    t.point = *p;
    return t;
  }
  if (prefix == "screen") {
    t.kind = Kind::Screen;
    auto comma = body.find(',');
    std::optional<float> x, y;
    // Without a comma both coordinates stay empty and the shared error below reports it.
    if (comma != std::string_view::npos) {
      x = parseCoordinate(body.substr(0, comma), "right", t.fromRight);
      y = parseCoordinate(body.substr(comma + 1), "top", t.fromTop);
    }
    if (!x || !y) {
      error = "expected screen:X,Y with two numbers (X may be right-N, Y top-N), got \"" + t.text + "\"";
      return std::nullopt;
    }
    // Edge offsets are kept as written; the finder subtracts them from the screen size when the
    // point is asked for, so they follow the size at that time.
    t.point = {*x, *y};
    return t;
  }
  if (prefix == "overlay") {
    t.kind = Kind::Overlay;
    if (body != "close") {
      error = "expected overlay:close, got \"" + t.text + "\"";
      return std::nullopt;
    }
    return t;
  }
  // A plain name containing a colon also ends here, hence the hint to write it with name: in
  // front.
  error = "unknown target kind \"" + std::string(prefix) +
          ":\" (name:, tag:, path:, field:, button:, world:, screen:, overlay:; write name:" + t.text + " for a name with a colon)";
  return std::nullopt;
}

}  // namespace eng
