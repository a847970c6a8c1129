#pragma once
// AnimationClip: keyframe curves and events, as JSON data ("anims/KnifeAnim.json"):
//   { "name": "KnifeAnim", "length": 1.0, "loop": false,
//     "curves": [ { "path": "Blade", "property": "localPosition", "keys": [[0, [0,0]], [0.5, [1,0]]] },
//                 { "property": "alpha", "keys": [[0, 1], [1, 0]] },
//                 { "property": "sprite", "keys": [[0, "sprites/a.svg"], [0.2, "sprites/b.svg"]] },
//                 { "property": "active", "keys": [[0, true], [0.5, false]] } ],
//     "events": [ { "time": 0.8, "operation": "MedticToolWork", "argument": 2 } ] }
// Properties: localPosition, localScale, rotation, color, alpha, sprite, active. `path` is relative to the
// animated object ("" for itself). Numbers interpolate linearly; sprite and active keys step.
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
  float values[4] = {0, 0, 0, 0};  // numbers (x, y, z / r, g, b, a)
  std::shared_ptr<Sprite> sprite;  // sprite keys
  bool flag = false;               // active keys
};

struct AnimationCurve {
  enum class Property { LocalPosition, LocalScale, Rotation, Color, Alpha, Sprite, Active };
  std::string path;
  Property property = Property::LocalPosition;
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
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;

  static std::shared_ptr<AnimationClip> loadAsset(Assets& assets, const std::string& path, std::string& error);
};

}  // namespace eng
