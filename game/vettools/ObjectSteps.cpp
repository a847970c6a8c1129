/*
 * Stateless helpers that callers apply to scene objects: clips, visibility, colliders, tweens and
 * list edits. Those that take a handle pass over an empty one, and a component that is not there
 * is skipped, so a step can run on a scene that lacks the object. The handle-based tween helpers
 * then return an empty reference. RequireName goes further: it clears the caller's handle when the
 * wrong object is assigned, which turns a wrong assignment into a missing one.
 */
#include "game/vettools/ObjectSteps.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/api/Anim.h"
#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "engine/api/Render.h"
#include "engine/api/Systems.h"

namespace vet {

void ObjectSteps::PlayClip(eng::GameObject* object, const std::string& clip) {
  if (!object) return;
  if (auto* player = object->getComponent<eng::AnimationPlayer>()) player->play(clip);
}

void ObjectSteps::PlayClipOnEach(const ObjectList& objects, const std::string& clip) {
  for (const auto& o : objects) PlayClip(o, clip);
}

// Only the front entry is tried; if its handle is empty, no later entry plays in its place.
void ObjectSteps::PlayClipOnFirst(const ObjectList& objects, const std::string& clip) {
  if (!objects.empty()) PlayClip(objects.front(), clip);
}

void ObjectSteps::SetShown(const eng::Handle<eng::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

eng::Handle<eng::GameObject> ObjectSteps::FirstChild(const eng::Handle<eng::GameObject>& object) {
  return object && object->childCount() > 0 ? object->child(0) : nullptr;
}

// Switches off the sprite as well as the object, so a later SetShown(true) alone does not bring
// the picture back; SetSpriteShown has to enable it too.
void ObjectSteps::HideAndSwitchOff(const eng::Handle<eng::GameObject>& object) {
  if (!object) return;
  object->setActive(false);
  if (auto* sprite = object->getComponent<eng::SpriteRenderer>()) sprite->setEnabled(false);
}

void ObjectSteps::SetSpriteShown(const eng::Handle<eng::GameObject>& object, bool shown) {
  if (!object) return;
  if (auto* sprite = object->getComponent<eng::SpriteRenderer>()) sprite->setEnabled(shown);
}

void ObjectSteps::SetBeamShown(const eng::Handle<eng::GameObject>& beam, bool shown) {
  SetSpriteShown(beam, shown);
  if (!beam || !beam->parent()) return;
  std::vector<eng::BoxCollider*> boxes = beam->parent()->getComponents<eng::BoxCollider>();
  // Counting starts at 1 because the parent's first box is left as it is. With three boxes the
  // second and third follow the beam; with one box nothing changes.
  for (std::size_t i = 1; i < boxes.size(); ++i) boxes[i]->setEnabled(shown);
}

void ObjectSteps::Play(const eng::Handle<eng::ParticleSystem>& effect) {
  if (effect) effect->play();
}

// Erases the first match only, so a duplicate entry stays in the list. A null object matches the
// first entry whose handle yields null.
void ObjectSteps::Remove(ObjectList& list, const eng::GameObject* object) {
  auto it = std::find_if(list.begin(), list.end(), [object](const auto& h) { return h.get() == object; });
  if (it != list.end()) list.erase(it);
}

bool ObjectSteps::Contains(const ObjectList& list, const eng::GameObject* object) {
  return std::any_of(list.begin(), list.end(), [object](const auto& h) { return h.get() == object; });
}

void ObjectSteps::SetColliderEnabled(const eng::Handle<eng::GameObject>& object, bool enabled) {
  if (!object) return;
  if (auto* box = object->getComponent<eng::BoxCollider>()) box->setEnabled(enabled);
}

void ObjectSteps::AddCollider(const eng::Handle<eng::GameObject>& object) {
  if (object) object->addComponent<eng::BoxCollider>();
}

// Adds a box whose sides are at least minWorldSide in the world. The size is local, so the minimum
// is divided by the object's scale: a minimum of 1 at scale 0.5 needs a local side of 2. A side
// that is already larger is kept.
void ObjectSteps::AddCollider(const eng::Handle<eng::GameObject>& object, float minWorldSide) {
  if (!object) return;
  auto* box = object->addComponent<eng::BoxCollider>();
  const eng::Vec3 scale = object->lossyScale();
  auto atLeast = [minWorldSide](float side, float s) {
    // A mirrored object has a negative scale; only its magnitude matters for the size.
    const float k = std::abs(s);
    // At zero scale no local side could reach the minimum, so the side is kept and the division
    // avoided.
    return k > 0 ? std::max(side, minWorldSide / k) : side;
  };
  box->size = {atLeast(box->size.x, scale.x), atLeast(box->size.y, scale.y)};
}

void ObjectSteps::DestroyCollider(eng::GameObject& object) {
  auto* box = object.getComponent<eng::BoxCollider>();
  // The physics stops reporting it at once, also in the frame's later physics steps.
  if (box) eng::destroy(box);
}

void ObjectSteps::ReportMissing(const eng::Component& script, const char* type, const char* field) {
  const eng::Scene* scene = script.gameObject().scene();
  eng::Log::warning((scene ? scene->name() : std::string("?")) + ": " + type + " on \"" + script.gameObject().name() +
                    "\" has no object for " + field + "; its step is skipped");
}

// An empty handle returns without a warning here. On a wrong name both names are logged while the
// handle is still set, then it is cleared so that later empty tests skip the step.
void ObjectSteps::RequireName(const eng::Component& script, const char* type, const char* field,
                              eng::Handle<eng::GameObject>& object, const char* name) {
  if (!object || object->name() == name) return;
  eng::Log::warning(type + std::string(": ") + field + " is \"" + object->name() + "\", not \"" + name + "\"");
  object.reset();
  ReportMissing(script, type, field);
}

eng::TweenRef ObjectSteps::Scale(eng::GameObject& object, float to, float seconds) {
  return eng::Tween::scale(object, eng::Vec3{to, to, to}, seconds);
}

eng::TweenRef ObjectSteps::ScaleTo(const eng::Handle<eng::GameObject>& object, float to, float seconds, eng::Ease ease) {
  return object ? Scale(*object, to, seconds).ease(ease) : eng::TweenRef{};
}

eng::TweenRef ObjectSteps::MoveLocalTo(const eng::Handle<eng::GameObject>& object, eng::Vec3 to, float seconds,
                                       eng::Ease ease) {
  return object ? eng::Tween::moveLocal(*object, to, seconds).ease(ease) : eng::TweenRef{};
}

eng::TweenRef ObjectSteps::EntryTween(eng::GameObject& object, eng::Vec3 to) {
  return eng::Tween::moveLocal(object, to, 0.5f).ease(eng::Ease::OutBounce);
}

// The target is a fixed local position, not an offset, so where the object ends up in the world
// depends on its parent.
eng::TweenRef ObjectSteps::MoveOut(eng::GameObject& object) {
  return eng::Tween::moveLocal(object, {20, 5, 0}, 0.5f).ease(eng::Ease::InBounce);
}

}  // namespace vet
