/*
 * Drives one drag from finger to drop. OnTouchBegin picks an Interactable, takes both locks,
 * detaches and dresses the object for the drag and stores it in selectedItem. OnTouchMoved then
 * places and scales whatever selectedItem holds, and OnTouchEnded starts the delayed release(),
 * which raises OnTouchEnded on the item and calls its InteractedWith. The static fields are shared
 * with other components, so a non-empty selectedItem or a set stop blocks a new pick-up here.
 */
#include "game/world/ItemMover.h"

#include <algorithm>

#include "engine/api/Anim.h"
#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Input.h"
#include "engine/api/Physics.h"
#include "engine/api/Render.h"
#include "engine/api/Systems.h"
#include "engine/api/Tween.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/MainScript.h"
#include "game/foundation/SoundManager.h"
#include "game/world/CameraController.h"
#include "game/world/CharacterManager.h"
#include "game/world/ClothAttacherObjects.h"
#include "game/world/FreeView.h"
#include "game/world/PlacingObjectData.h"

namespace vet {

eng::Handle<eng::GameObject> ItemMover::selectedItem;
eng::Vec3 ItemMover::previousPosition;
bool ItemMover::stop = false;
ENG_LAUNCH_STATE(ItemMover) {
  ItemMover::selectedItem.reset();
  ItemMover::previousPosition = {};
  ItemMover::stop = false;
}

ENG_COMPONENT(ItemMover) {
  t.field("leftStop", &ItemMover::leftStop);
  t.field("rightStop", &ItemMover::rightStop);
  t.field("interactableLayer", &ItemMover::interactableLayer);
  t.field("isScalingEffectUse", &ItemMover::isScalingEffectUse);
  t.field("TopYLimit", &ItemMover::TopYLimit);
  t.field("BottomYLimit", &ItemMover::BottomYLimit);
  t.field("minScaling", &ItemMover::minScaling);
  t.field("maxScaling", &ItemMover::maxScaling);
}

namespace {

// Without a main camera the screen position is used unconverted. z is flattened to 0, so an offset
// measured from this point carries the object's full z.
eng::Vec3 pointerWorld() {
  eng::Camera* camera = eng::Camera::main();
  eng::Vec2 p = eng::system<eng::Input>().primaryPosition();
  eng::Vec3 world = camera ? camera->screenToWorld(p) : eng::Vec3(p);
  world.z = 0;
  return world;
}

bool inputTaken() {
  const GameManager& game = GameManager::Instance();
  return game.ForUI || game.ForMiniGame;
}

void playEffect(const Clip& clip) {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlayEffect(clip);
}

}  // namespace

// Created before any component of its scene starts, so the scene's own start-up (the character bar closing)
// can still take the locks.
void ItemMover::onCreate() {
  publish();
  selectedItem.reset();
  stop = false;
  CameraController::stop = false;
}

void ItemMover::onEnable() {
  touches_.follow(this, &ItemMover::OnTouchBegin, &ItemMover::OnTouchMoved, &ItemMover::OnTouchEnded);
}

void ItemMover::onDisable() { touches_.drop(); }

Interactable* ItemMover::PickAt(eng::Vec3 world) const {
  Interactable* choice = nullptr;
  // An item whose order is -100 or lower is never chosen, because the comparison below is strict.
  int best = -100;
  for (eng::Collider* c : eng::system<eng::PhysicsWorld>().overlapCircle(world.xy(), world::kProbeRadius, interactableLayer)) {
    auto* item = c->gameObject().getComponent<Interactable>();
    if (!item || !item->isAllowToDrag) continue;
    int order = item->GetHighestSortingOrderTapping();
    if (order > best) {
      best = order;
      choice = item;
    }
  }
  return choice;
}

void ItemMover::OnTouchBegin(eng::Vec3 screenPosition) {
  if (inputTaken() || selectedItem) return;
  eng::Camera* camera = eng::Camera::main();
  eng::Vec3 world = camera ? camera->screenToWorld(screenPosition) : screenPosition;
  world.z = 0;
  if (stop) return;
  Interactable* item = PickAt(world);
  if (!item) return;
  eng::GameObject& object = item->gameObject();
  auto* animator = object.getComponent<eng::Animator>();
  auto* character = dynamic_cast<CharacterManager*>(item);
  if (character && animator && !animator->clips.empty()) character->SetMyAnimationName(*animator->clips.front());
  if (object.compareTag(world::kCharacterTag)) {
    if (character && !character->CharacterVoices.empty()) {
      // At most the first three voices take part in the draw: a list of five gives 3, a list of
      // two gives 2.
      int voices = std::min(3, static_cast<int>(character->CharacterVoices.size()));
      playEffect(character->CharacterVoices[static_cast<std::size_t>(eng::Random::index(voices))]);
    }
  } else {
    playEffect(item->tappingSound);
  }
  // The two locks end at different times: release() clears the camera's, while the busy lock stays
  // set past it, for the landing to clear.
  CameraController::stop = true;
  stop = true;
  selectedItem = &object;
  // A landing still under way (a fall, a snap) would pull the object away from the finger.
  eng::Tween::kill(object);
  // The parent has to be read before the object is detached, since TakeOwnScale is given it
  // afterwards.
  eng::GameObject* from = object.parent();
  object.setParent(nullptr);
  if (character)
    object.setLocalScale(character->ScaleTakenUp());
  else
    item->TakeOwnScale(from);
  object.setLocalRotation(item->originalRotation);
  if (item->ObjectToTurnOnTap) item->ObjectToTurnOnTap->setActive(true);
  previousPosition = object.position();
  item->OnTouchDown.raise();
  item->ChildOfPAO = false;
  if (auto* cloth = dynamic_cast<ClothAttacherObjects*>(item)) cloth->ShowUnfolded();
  for (auto* r : object.getComponentsInChildren<eng::SpriteRenderer>(false)) r->sortingLayerName = world::kDragLayer;
  // Measured after detaching and rescaling, so the first move does not make the object jump. With
  // the object at x = 3 and the finger at 2.5 the offset is 0.5, and a finger at 4 puts the object
  // at 4.5.
  offset_ = object.position() - pointerWorld();
  offsetOf_ = &object;
  for (auto* area : object.getComponentsInChildren<PlacingObjectData>(true)) area->setColliderEnabled(false);
  if (item->isAllowToChangeAnimation && animator && !animator->clips.empty())
    animator->play(animator->clips.front()->name);
  item->StopLoopSound();
}

// With the default fields, y = -1 gives t = 0.5 and a scale of 0.7. Above y = 0 the clamp holds
// the scale at minScaling, below y = -2 at maxScaling. A BottomYLimit of 0 would divide by zero,
// so it yields maxScaling instead.
float ItemMover::scaleAt(float y) const {
  // TopYLimit cancels out: the scale runs from minScaling at y = 0 to maxScaling at y = BottomYLimit.
  float t = BottomYLimit != 0 ? (TopYLimit + y - TopYLimit) / BottomYLimit : 1;
  return minScaling + (maxScaling - minScaling) * std::clamp(t, 0.f, 1.f);
}

void ItemMover::ChangeMyScaleAccordingToWorld(eng::GameObject& object) const {
  if (!isScalingEffectUse) return;
  float s = scaleAt(object.position().y);
  object.setLocalScale({s, s, s});
}

void ItemMover::OnTouchMoved() {
  eng::GameObject* object = selectedItem.get();
  if (!object) return;
  // An object another component put into the hand (a holder's) follows the finger itself.
  eng::Vec3 p = pointerWorld() + (object == offsetOf_.get() ? offset_ : eng::Vec3{});
  // The vertical limits are taken around the camera's current height, so they travel with it.
  if (eng::Camera* camera = eng::Camera::main()) {
    float cy = camera->gameObject().position().y;
    p.y = std::clamp(p.y, cy - MainScript::maxHeightFromCenter, cy + MainScript::maxHeightFromCenter);
  }
  // Both stops are needed for the sideways limit, and leftStop must not lie to the right of
  // rightStop: std::clamp requires its lower bound not to exceed the upper.
  if (leftStop && rightStop) p.x = std::clamp(p.x, leftStop->position().x, rightStop->position().x);
  object->setPosition(p);
  // Must follow setPosition, because the scale is worked out from the object's new height.
  ChangeMyScaleAccordingToWorld(*object);
}

void ItemMover::OnTouchEnded() { startSequence(release()); }

void ItemMover::bringIntoView(eng::GameObject& object) {
  auto* box = object.getComponent<eng::BoxCollider>();
  if (!box) return;
  eng::Bounds b = box->bounds();
  // The shift is found for the box's centre but applied to the object's position, as the two may
  // differ. A centre at 5 clamped to 4 gives -1, so an object at 5.2 moves to 4.2.
  float shift = FreeView::at(b.extents, b.center.y).clamp(b.center.x) - b.center.x;
  if (shift == 0) return;
  eng::Vec3 p = object.position();
  object.setPosition({p.x + shift, p.y, p.z});
}

eng::Sequence ItemMover::release() {
  // selectedItem stays set during this wait, so a new touch cannot pick up anything until the drop
  // has begun.
  co_await eng::WaitSeconds{kReleaseDelay};
  offsetOf_.reset();
  if (eng::GameObject* object = selectedItem.get()) {
    // Cleared before the callbacks run, so listeners find the hand empty and an object they put
    // into it is not wiped afterwards.
    selectedItem.reset();
    if (auto* item = object->getComponent<Interactable>()) {
      // The listeners or InteractedWith may destroy the item, so it is held by handle and tested
      // again before each further use.
      eng::Handle<Interactable> held(item);
      bringIntoView(*object);
      item->OnTouchEnded.raise();
      if (held) held->InteractedWith();
      if (held && held->ObjectToTurnOnTap) held->ObjectToTurnOnTap->setActive(false);
    }
  }
  // Runs even when nothing was held, so a touch that ends without an object also frees the camera.
  CameraController::stop = false;
}

}  // namespace vet
