/*
 * Turns JSON values into floats, vectors and colours, and words the errors for values that do not
 * fit. Vectors and array colours go through numbers(), which checks the count and passes each
 * element to sceneNumber() for its type and range. The code after a ctx.fail() relies on that call
 * not returning, since it indexes or converts the value just checked.
 */
#include "engine/content/FieldCodec.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/content/Registry.h"

namespace eng {

std::string jsonTypeName(const nlohmann::json& j) {
  if (j.is_null()) return "null";
  if (j.is_boolean()) return "a bool";
  // Integers come first because is_number() is true for them as well.
  if (j.is_number_integer()) return "a whole number";
  if (j.is_number()) return "a number";
  if (j.is_string()) return "a string";
  if (j.is_array()) return "an array";
  return "an object";
}

namespace {

std::vector<float> numbers(const nlohmann::json& j, std::size_t minCount, std::size_t maxCount, LoadContext& ctx,
                           const char* what) {
  if (!j.is_array()) ctx.fail(std::string("expected ") + what + ", got " + jsonTypeName(j));
  if (j.size() < minCount || j.size() > maxCount)
    ctx.fail(std::string("expected ") + what + ", got an array of " + std::to_string(j.size()));
  std::vector<float> out;
  // A bad element then reads, for example, "expected [x, y] of numbers, got a string".
  const std::string ofNumbers = std::string(what) + " of numbers";
  for (auto& v : j) out.push_back(sceneNumber(v, ctx, ofNumbers.c_str()));
  return out;
}

}  // namespace

float sceneNumber(const nlohmann::json& j, LoadContext& ctx, const char* expected) {
  if (!j.is_number()) ctx.fail(std::string("expected ") + expected + ", got " + jsonTypeName(j));
  const double v = j.get<double>();
  // Written as a negated <= so that NaN, which fails every comparison, is refused too; exactly
  // 1000000 passes.
  if (!(std::abs(v) <= kMaxSceneNumber)) failOutOfRange(ctx, j.dump(), -kMaxSceneNumber, kMaxSceneNumber);
  return static_cast<float>(v);
}

void FieldCodec<Vec2>::read(const nlohmann::json& j, Vec2& out, LoadContext& ctx) {
  auto n = numbers(j, 2, 2, ctx, "[x, y]");
  out = {n[0], n[1]};
}

void FieldCodec<Vec3>::read(const nlohmann::json& j, Vec3& out, LoadContext& ctx) {
  auto n = numbers(j, 2, 3, ctx, "[x, y, z]");
  // Two numbers are enough: [3, 4] gives z = 0.
  out = {n[0], n[1], n.size() > 2 ? n[2] : 0.0f};
}

Color parseColor(const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    // Alpha starts at 255, so the six-digit form, which never writes it, comes out opaque.
    unsigned r = 0, g = 0, b = 0, a = 255;
    // sscanf alone would take "#12345G" or "# 1 2 3" (a %x stops at the first non-digit and skips spaces).
    bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
               std::all_of(s.begin() + 1, s.end(), [](unsigned char ch) { return std::isxdigit(ch) != 0; });
    bool ok = hex && ((s.size() == 7 && std::sscanf(s.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) ||
                      (s.size() == 9 && std::sscanf(s.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4));
    if (!ok) ctx.fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
    // "#FF8000" scans as 255, 128, 0 and becomes about {1, 0.502, 0, 1}.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  auto n = numbers(j, 3, 4, ctx, "a colour [r, g, b, a]");
  return {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1.0f};
}

}  // namespace eng
