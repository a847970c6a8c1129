#pragma once
// AnimationClip: keyframe curves and events, as JSON data ("anims/KnifeAnim.json"):
//   { "name": "KnifeAnim", "length": 1.0, "loop": false,
//     "curves": [ { "path": "Blade", "property": "localPosition", "keys": [[0, [0,0]], [0.5, [1,0]]] },
//                 { "property": "alpha", "keys": [[0, 1], [1, 0]] },
//                 { "property": "sprite", "keys": [[0, "sprites/a.svg"], [0.2, "sprites/b.svg"]] },
//                 { "property": "active", "keys": [[0, true], [0.5, false]] } ],
//     "events": [ { "time": 0.8, "operation": "MedticToolWork", "argument": 2 } ] }
//
// Top-level keys: "name" (the state name; default: the file name without its extension), "length" (seconds;
// default: the latest key or event time), "loop" (default false), "relative" (default false), "curves",
// "events". Unknown keys are errors.
//
// A relative clip moves its targets from the pose each had when the playback started, so one clip serves
// objects standing anywhere: localPosition and rotation keys are added to that pose, localScale keys multiply
// it (a key of [0, 0] or 1 leaves the target where it stood); colour, alpha, sprite and active keys write their
// values as in any clip.
//
// A curve: "path" (a descendant of the animated object, "Child/Grandchild"; "" or absent for the object
// itself), "property" and "keys", a list of [time, value] with times from 0 to the length, in order.
// Properties and their key values:
//   localPosition, localScale   [x, y] (z untouched) or [x, y, z]; localScale also takes a number (x = y = it)
//   localPosition.x/.y/.z, localScale.x/.y/.z   a number: that axis only
//   rotation                    a number, local degrees about z
//   color                       [r, g, b] (alpha untouched), [r, g, b, a], "#RRGGBB" or "#RRGGBBAA"
//   alpha                       a number from 0 to 1
//   sprite                      a sprite asset path, or null for none
//   active                      true or false: the target's own active flag
// Numbers interpolate linearly between keys and hold the first and last key's value outside them; sprite and
// active keys step (the latest key at or before the time). Colour, alpha and sprite are written to every
// SpriteRenderer and every UI Graphic (Image, Text; sprites to Images) on the target. A curve whose target is
// missing at run time writes nothing.
//
// An event: "time" (0 to the length), "operation" (a registered operation name) and an optional "argument"
// (a whole number, a number or a string). When playback passes its time, the operation is called on every
// component of the animated object that has it (disabled ones too); see ClipPlayback for the exact rule.
//
// Loading errors name the file and the place: `anims/K.json: curves[1].keys[0]: expected [time, value]`.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Math.h"

namespace eng {

class Assets;
class Sprite;

struct AnimationKey {
  float time = 0;
  float values[4] = {0, 0, 0, 0};  // numbers (x, y, z / r, g, b, a); rotation in [0], alpha in [3]
  std::shared_ptr<Sprite> sprite;  // sprite keys
  bool flag = false;               // active keys
};

struct AnimationCurve {
  enum class Property { LocalPosition, LocalScale, Rotation, Color, Alpha, Sprite, Active };
  std::string path;
  Property property = Property::LocalPosition;
  // Which of values[0..3] the curve writes (bit i for values[i]): 0b011 for [x, y], 0b1000 for alpha.
  unsigned mask = 0;
  std::vector<AnimationKey> keys;
};

struct AnimationEvent {
  float time = 0;
  std::string operation;
  OpArg argument;
};

class AnimationClip {
 public:
  std::string name;
  float length = 1;
  bool loop = false;
  bool relative = false;  // keys are offsets from the pose at the playback's start (above)
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;  // in time order

  static constexpr float kMinLoopLength = 0.01f;  // seconds

  static std::shared_ptr<AnimationClip> loadAsset(Assets& assets, const std::string& path, std::string& error);
  // From JSON text; `file` is the name errors give. Throws ContentError.
  static std::shared_ptr<AnimationClip> fromJson(Assets& assets, const nlohmann::json& j, const std::string& file);
};

}  // namespace eng
