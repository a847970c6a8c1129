#pragma once
// ObjectSteps: the small steps every vet tool, contact and scene script is made of: play a named clip on an
// object (or on each or the first of a list), show and hide hints, play a particle effect, and the two stock
// movements (an entry tween and moving an object out to the right). Every step quietly skips an empty
// reference, so a scene that lacks an optional object still runs.
#include <string>
#include <vector>

#include "engine/api/Core.h"
#include "engine/api/Tween.h"

namespace eng {
class ParticleSystem;
}

namespace vet {

using ObjectList = std::vector<eng::Handle<eng::GameObject>>;

class ObjectSteps {
 public:
  // "Play clip X on O": O's clip player makes X its current clip and plays it from the start.
  static void PlayClip(eng::GameObject* object, const std::string& clip);
  static void PlayClip(const eng::Handle<eng::GameObject>& object, const std::string& clip) {
    PlayClip(object.get(), clip);
  }
  // Every object of the list, in list order (the highlight of a tool's targets).
  static void PlayClipOnEach(const ObjectList& objects, const std::string& clip);
  // The first object of the list; nothing when the list is empty.
  static void PlayClipOnFirst(const ObjectList& objects, const std::string& clip);

  static void Show(const eng::Handle<eng::GameObject>& object) { SetShown(object, true); }
  static void Hide(const eng::Handle<eng::GameObject>& object) { SetShown(object, false); }
  static void SetShown(const eng::Handle<eng::GameObject>& object, bool shown);
  // Hides a pointing hand for good: the object goes inactive and its sprite is switched off.
  static void HideAndSwitchOff(const eng::Handle<eng::GameObject>& object);
  // The object's first child (a tool's tap target, a cut's scar), or empty.
  static eng::Handle<eng::GameObject> FirstChild(const eng::Handle<eng::GameObject>& object);

  // Switches the sprite of an object on or off (skipped when it has none).
  static void SetSpriteShown(const eng::Handle<eng::GameObject>& object, bool shown);
  // A tool's beam (the laser's light, a child of the tool) on or off: the beam's sprite, and with it the
  // tool's colliders after its first (its body), which reach as far as the beam shows. The contacts stay the
  // tool's own, so its rows and its step work the same whether the body or the beam touches.
  static void SetBeamShown(const eng::Handle<eng::GameObject>& beam, bool shown);

  static void Play(const eng::Handle<eng::ParticleSystem>& effect);

  // Removes an object from a list by identity; removing an object that is not there changes nothing.
  static void Remove(ObjectList& list, const eng::GameObject* object);
  static bool Contains(const ObjectList& list, const eng::GameObject* object);

  // Enables or disables the box collider of an object (skipped when it has none).
  static void SetColliderEnabled(const eng::Handle<eng::GameObject>& object, bool enabled);
  // Gives an object a new box collider of the default size.
  static void AddCollider(const eng::Handle<eng::GameObject>& object);
  // The same, at least `minWorldSide` world units across each way whatever the object's scale (a target a
  // tool must reach; kMinTarget is about 1 cm on a 6.5-inch phone).
  static constexpr float kMinTarget = 106.0f / 72.0f;  // 106 layout pixels at 72 pixels a unit
  static void AddCollider(const eng::Handle<eng::GameObject>& object, float minWorldSide);
  // Destroys an object's box collider, if it has one; it stops touching anything at once.
  static void DestroyCollider(eng::GameObject& object);

  // A scene script found no object for one of the fields its steps need: a warning naming the scene, the
  // script and the field. The step that needs it is skipped, so the activity still ends.
  static void ReportMissing(const eng::Component& script, const char* type, const char* field);
  // The tools and contacts find a tool by its exact name: a field whose object has another name (a misspelt
  // scene) is reported like a missing one and emptied, so the script skips that step instead of waiting for
  // contacts that never come.
  static void RequireName(const eng::Component& script, const char* type, const char* field,
                          eng::Handle<eng::GameObject>& object, const char* name);

  // Uniform scale on three axes.
  static eng::TweenRef Scale(eng::GameObject& object, float to, float seconds);
  // A scale or local-position tween of `object` for a step's timed sequence to await,
  //   co_await ObjectSteps::MoveLocalTo(hub.Brush, kToolOut, kStep, eng::Ease::InBounce).finished();
  // empty when the object is missing, so the step goes straight on instead of stopping on an object the scene
  // does not have.
  static eng::TweenRef ScaleTo(const eng::Handle<eng::GameObject>& object, float to, float seconds, eng::Ease ease);
  static eng::TweenRef MoveLocalTo(const eng::Handle<eng::GameObject>& object, eng::Vec3 to, float seconds,
                                   eng::Ease ease);

  // A local-position tween of 0.5 s with out-bounce.
  static eng::TweenRef EntryTween(eng::GameObject& object, eng::Vec3 to);
  // A local-position tween to (20, 5, 0) of 0.5 s with in-bounce.
  static eng::TweenRef MoveOut(eng::GameObject& object);
};

}  // namespace vet
