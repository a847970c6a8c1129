/*
 * Turns the JSON of an animation clip into an AnimationClip, or stops at the first mistake with an
 * error that names the file and the place in it. The reader takes curves and events first and
 * settles the length after them, because a clip without a stated length lasts until its latest key
 * or event. Within a curve the property comes before the keys, since it decides how each key's
 * value is read and which channels it sets. Loading as an asset turns that error into a null
 * result with a message, while fromJson lets it reach the caller.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <filesystem>

#include "engine/content/Assets.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneLoader.h"
#include "engine/render/Sprite.h"

namespace eng {
namespace {

using json = nlohmann::json;
using Property = AnimationCurve::Property;

// One row maps a property name in the file to the property it drives. The mask has one bit per
// axis (x 1, y 2, z 4); zero means the value covers the property as a whole.
struct PropertyName {
  const char* name;
  Property property;
  unsigned axisMask;  // non-zero for a single-axis property ("localPosition.x")
};

// Names are matched whole, so the order matters only to the list of known names in the error
// message.
constexpr PropertyName kProperties[] = {
    {"localPosition", Property::LocalPosition, 0}, {"localPosition.x", Property::LocalPosition, 1},
    {"localPosition.y", Property::LocalPosition, 2}, {"localPosition.z", Property::LocalPosition, 4},
    {"localScale", Property::LocalScale, 0},       {"localScale.x", Property::LocalScale, 1},
    {"localScale.y", Property::LocalScale, 2},     {"localScale.z", Property::LocalScale, 4},
    {"rotation", Property::Rotation, 0},           {"color", Property::Color, 0},
    {"alpha", Property::Alpha, 0},                 {"sprite", Property::Sprite, 0},
    {"active", Property::Active, 0},
};

std::string knownProperties() {
  std::string out;
  for (const auto& p : kProperties) out += std::string(out.empty() ? "" : ", ") + p.name;
  return out;
}

// Reads one clip file; every failure throws ContentError naming the file and the place in it.
class ClipReader {
 public:
  ClipReader(Assets& assets, std::string file) : assets_(assets), file_(std::move(file)) {}

  std::shared_ptr<AnimationClip> read(const json& j) {
    if (!j.is_object()) fail("", "expected a clip object, got " + jsonTypeName(j));
    checkKeys(j, {"name", "length", "loop", "relative", "curves", "events"}, "");
    auto clip = std::make_shared<AnimationClip>();
    // Without a name the clip takes the file's name less its folder and last extension:
    // "anims/walk.json" gives "walk".
    clip->name = j.contains("name") ? string(j["name"], "name") : std::filesystem::path(file_).stem().string();
    clip->loop = j.contains("loop") ? boolean(j["loop"], "loop") : false;
    clip->relative = j.contains("relative") ? boolean(j["relative"], "relative") : false;
    if (j.contains("curves")) readCurves(j["curves"], *clip);
    if (j.contains("events")) readEvents(j["events"], *clip);
    // Must follow the curves and events, which latestTime looks through. A clip with neither and
    // no stated length gets length 0, which the check below refuses if it loops.
    clip->length = j.contains("length") ? number(j["length"], "length") : latestTime(*clip);
    if (clip->length < 0) fail("length", "must not be negative");
    // A shorter loop would wrap (and fire its events) many times in one frame.
    if (clip->loop && clip->length < AnimationClip::kMinLoopLength) fail("length", "a looping clip must last at least 0.01 s");
    checkTimesWithinLength(*clip);
    return clip;
  }

 private:
  // Being noreturn lets property() and argument() end in a call to it without returning a value.
  [[noreturn]] void fail(const std::string& place, const std::string& message) const {
    throw ContentError(file_ + ": " + (place.empty() ? "" : place + ": ") + message);
  }

  // Refusing unknown keys keeps a misspelt optional one, such as "lop" for "loop", from quietly
  // leaving the default in place.
  void checkKeys(const json& j, std::initializer_list<const char*> allowed, const std::string& place) const {
    for (auto it = j.begin(); it != j.end(); ++it)
      if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; }))
        fail(place, "unknown key \"" + it.key() + "\"");
  }

  float number(const json& j, const std::string& place) const {
    if (!j.is_number()) fail(place, "expected a number, got " + jsonTypeName(j));
    return j.get<float>();
  }
  bool boolean(const json& j, const std::string& place) const {
    if (!j.is_boolean()) fail(place, "expected true or false, got " + jsonTypeName(j));
    return j.get<bool>();
  }
  std::string string(const json& j, const std::string& place) const {
    if (!j.is_string()) fail(place, "expected a string, got " + jsonTypeName(j));
    return j.get<std::string>();
  }
  // Hands back the same element, not a copy, so the result lives only as long as the JSON it came
  // from.
  const json& array(const json& j, const std::string& place) const {
    if (!j.is_array()) fail(place, "expected an array, got " + jsonTypeName(j));
    return j;
  }

  void readCurves(const json& curves, AnimationClip& clip) {
    array(curves, "curves");
    for (std::size_t i = 0; i < curves.size(); ++i) {
      std::string place = "curves[" + std::to_string(i) + "]";
      const json& c = curves[i];
      if (!c.is_object()) fail(place, "expected a curve object, got " + jsonTypeName(c));
      checkKeys(c, {"path", "property", "keys"}, place);
      AnimationCurve curve;
      // A null path counts as an absent one and leaves the curve's default.
      if (c.contains("path") && !c["path"].is_null()) curve.path = string(c["path"], place + ".path");
      if (!c.contains("property")) fail(place, "missing \"property\"");
      // Fills curve.property, which key() needs to read the values, so it has to run before the
      // loop over the keys.
      unsigned axisMask = property(c["property"], place + ".property", curve.property);
      if (!c.contains("keys")) fail(place, "missing \"keys\"");
      const json& keys = array(c["keys"], place + ".keys");
      // latestTime and checkTimesWithinLength call keys.back() unchecked and rely on this.
      if (keys.empty()) fail(place + ".keys", "a curve needs at least one key");
      for (std::size_t k = 0; k < keys.size(); ++k)
        curve.keys.push_back(key(keys[k], place + ".keys[" + std::to_string(k) + "]", curve, axisMask));
      clip.curves.push_back(std::move(curve));
    }
  }

  unsigned property(const json& j, const std::string& place, Property& out) const {
    std::string name = string(j, place);
    for (const auto& p : kProperties)
      if (name == p.name) {
        out = p.property;
        return p.axisMask;
      }
    fail(place, "unknown property \"" + name + "\" (one of: " + knownProperties() + ")");
  }

  // Reads one [time, value] pair. The curve holds only the earlier keys at this point, so its last
  // key is the one to compare with.
  AnimationKey key(const json& j, const std::string& place, AnimationCurve& curve, unsigned axisMask) {
    if (!j.is_array() || j.size() != 2) fail(place, "expected [time, value]");
    AnimationKey key;
    key.time = number(j[0], place + ": time");
    if (key.time < 0) fail(place, "a key time must not be negative");
    // Equal times pass, so two keys may share a moment; they stay in file order.
    if (!curve.keys.empty() && key.time < curve.keys.back().time) fail(place, "key times must be in order");
    unsigned mask = value(j[1], place, curve.property, axisMask, key);
    // The first key fixes the channels. A scale curve with the value 2 (x and y) followed by [1,
    // 1, 1] (x, y and z) fails here.
    if (!curve.keys.empty() && mask != curve.mask) fail(place, "every key of a curve must set the same channels");
    curve.mask = mask;
    return key;
  }

  // Reads a key's value; returns the channels it sets.
  unsigned value(const json& v, const std::string& place, Property property, unsigned axisMask, AnimationKey& key) {
    switch (property) {
      case Property::LocalPosition:
      case Property::LocalScale:
        // A single axis takes a plain number, stored in that axis's own slot: "localPosition.y"
        // has mask 2 and fills values[1].
        if (axisMask) {
          key.values[axisIndex(axisMask)] = number(v, place + ": value");
          return axisMask;
        }
        // One number scales x and y alike and leaves z out of the mask: 2 gives values 2, 2 and
        // mask 0b011.
        if (property == Property::LocalScale && v.is_number()) {
          key.values[0] = key.values[1] = v.get<float>();
          return 0b011;
        }
        return vector(v, place, key);
      case Property::Rotation: key.values[0] = number(v, place + ": value"); return 0b001;
      // Alpha uses the slot and bit that color() gives to a colour's alpha.
      case Property::Alpha: key.values[3] = number(v, place + ": value"); return 0b1000;
      case Property::Color: return color(v, place, key);
      // Sprites and flags are kept outside the number slots, so their mask is 0.
      case Property::Sprite: key.sprite = sprite(v, place); return 0;
      case Property::Active: key.flag = boolean(v, place + ": value"); return 0;
    }
    return 0;
  }

  // Expects 1, 2 or 4. A zero mask would come out as z, so value() tests for it first.
  static int axisIndex(unsigned axisMask) { return axisMask == 1 ? 0 : axisMask == 2 ? 1 : 2; }

  // [x, y] leaves z out of the mask, which is not the same as [x, y, 0].
  unsigned vector(const json& v, const std::string& place, AnimationKey& key) const {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) fail(place, "expected [x, y] or [x, y, z] as the value");
    for (std::size_t i = 0; i < v.size(); ++i) key.values[i] = number(v[i], place + ": value");
    return v.size() == 3 ? 0b111 : 0b011;
  }

  unsigned color(const json& v, const std::string& place, AnimationKey& key) const {
    LoadContext ctx(file_ + ": " + place, &assets_);
    Color c = parseColor(v, ctx);
    key.values[0] = c.r;
    key.values[1] = c.g;
    key.values[2] = c.b;
    key.values[3] = c.a;
    // Alpha counts as set only when written: a fourth array element, or a nine-character string
    // ('#' and eight digits). Otherwise values[3] is filled but its bit stays clear.
    bool withAlpha = (v.is_array() && v.size() == 4) || (v.is_string() && v.get<std::string>().size() == 9);
    return withAlpha ? 0b1111 : 0b0111;
  }

  std::shared_ptr<Sprite> sprite(const json& v, const std::string& place) const {
    // Null is a valid value, a key with no sprite; a path that yields no sprite is an error.
    if (v.is_null()) return nullptr;
    std::string path = string(v, place + ": value");
    std::string error;
    auto s = assets_.get<Sprite>(path, &error);
    if (!s) fail(place, "missing sprite \"" + path + "\"" + (error.empty() ? "" : ": " + error));
    return s;
  }

  void readEvents(const json& events, AnimationClip& clip) const {
    array(events, "events");
    for (std::size_t i = 0; i < events.size(); ++i) {
      std::string place = "events[" + std::to_string(i) + "]";
      const json& e = events[i];
      if (!e.is_object()) fail(place, "expected an event object, got " + jsonTypeName(e));
      checkKeys(e, {"time", "operation", "argument"}, place);
      AnimationEvent event;
      if (!e.contains("time")) fail(place, "missing \"time\"");
      event.time = number(e["time"], place + ".time");
      if (event.time < 0) fail(place + ".time", "must not be negative");
      if (!e.contains("operation")) fail(place, "missing \"operation\"");
      event.operation = string(e["operation"], place + ".operation");
      if (event.operation.empty()) fail(place + ".operation", "must not be empty");
      if (e.contains("argument")) event.argument = argument(e["argument"], place + ".argument");
      clip.events.push_back(std::move(event));
    }
    // Unlike keys, events may be listed in any order. The stable sort keeps file order at equal
    // times: A at 0.5, B at 0.2, C at 0.5 become B, A, C.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }

  OpArg argument(const json& a, const std::string& place) const {
    if (auto arg = opArgFromJson(a)) return *arg;
    fail(place, "expected a whole number, a number or a string, got " + jsonTypeName(a));
  }

  // Keys are in time order, so each curve's last one is its latest. Curves ending at 1.0 and 0.8
  // with an event at 1.2 give 1.2.
  static float latestTime(const AnimationClip& clip) {
    float latest = 0;
    for (const auto& c : clip.curves) latest = std::max(latest, c.keys.back().time);
    for (const auto& e : clip.events) latest = std::max(latest, e.time);
    return latest;
  }

  // Matters when the file states a length. A key or event exactly at the end is allowed.
  void checkTimesWithinLength(const AnimationClip& clip) const {
    for (std::size_t i = 0; i < clip.curves.size(); ++i)
      if (clip.curves[i].keys.back().time > clip.length)
        fail("curves[" + std::to_string(i) + "]", "a key lies past the clip's length");
    for (const auto& e : clip.events)
      if (e.time > clip.length) fail("events", "event \"" + e.operation + "\" lies past the clip's length");
  }

  Assets& assets_;
  std::string file_;
};

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::fromJson(Assets& assets, const json& j, const std::string& file) {
  return ClipReader(assets, file).read(j);
}

// Only ContentError becomes a null result; other exceptions pass through. On success the error
// string is left untouched.
std::shared_ptr<AnimationClip> AnimationClip::loadAsset(Assets& assets, const std::string& path, std::string& error) {
  try {
    return fromJson(assets, assets.readJson(path), path);
  } catch (const ContentError& e) {
    error = e.what();
    return nullptr;
  }
}

}  // namespace eng
