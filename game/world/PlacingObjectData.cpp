/*
 * Keeps the state of a placing area: its points, the sorting order for placed objects, its loop
 * sound and the animation of the character that owns it. A point counts as occupied when it has a
 * child, so nothing has to report a removal: onUpdate polls the points and reacts when they empty.
 * ForOnceTimeCalling is false while the owner is in its holding clip and true once it has been
 * sent back to idle.
 */
#include "game/world/PlacingObjectData.h"

#include "engine/api/Anim.h"
#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "game/world/CharacterManager.h"
#include "game/world/Interactable.h"

namespace vet {

ENG_COMPONENT(PlacingObjectData) {
  t.field("arrayOfPoints", &PlacingObjectData::arrayOfPoints);
  t.field("isAutoGet", &PlacingObjectData::isAutoGet);
  t.field("isManualMode", &PlacingObjectData::isManualMode);
  t.field("objectForReference_SP", &PlacingObjectData::objectForReference_SP);
  t.field("sortingOrderOfPlacingObject", &PlacingObjectData::sortingOrderOfPlacingObject);
  t.field("SetMeAfterPlacing", &PlacingObjectData::SetMeAfterPlacing);
  t.field("isTouchedObjectReset", &PlacingObjectData::isTouchedObjectReset);
  t.field("ResetHandItemsOnPlace", &PlacingObjectData::ResetHandItemsOnPlace);
  t.field("UseAnimattorOfParent", &PlacingObjectData::UseAnimattorOfParent);
  t.field("MyParent", &PlacingObjectData::MyParent);
  t.field("clipToPlay", &PlacingObjectData::clipToPlay);
  t.field("arrayOfObjectPlacedSounds", &PlacingObjectData::arrayOfObjectPlacedSounds);
  t.field("isLoopType", &PlacingObjectData::isLoopType);
  t.field("ClipVolume", &PlacingObjectData::ClipVolume);
}

int PlacingObjectData::getSortingOrderToPlace() {
  // Worked out anew at each call, so it follows a reference sprite whose order changes: a
  // reference at 4 gives 5. The result overwrites the field, which in manual mode keeps its set
  // value.
  if (!isManualMode && objectForReference_SP) sortingOrderOfPlacingObject = objectForReference_SP->sortingOrder + 1;
  return sortingOrderOfPlacingObject;
}

void PlacingObjectData::PlayObjectPlacedEvent(eng::GameObject* point) { OnObjectPlaced.raise(point); }

void PlacingObjectData::StopLoopSound() {
  if (!myAudioSource) return;
  myAudioSource->stop();
  myAudioSource->clip = nullptr;
}

eng::Collider* PlacingObjectData::collider() const {
  return myCollider2D ? myCollider2D.get() : gameObject().getComponent<eng::Collider>();
}

void PlacingObjectData::setColliderEnabled(bool on) const {
  if (eng::Collider* c = collider()) c->setEnabled(on);
}

bool PlacingObjectData::pointOccupied(std::size_t index) const {
  // An index past the end or an empty handle counts as free, so callers may ask for point 0 of an
  // area that has no points.
  return index < arrayOfPoints.size() && arrayOfPoints[index] && arrayOfPoints[index]->childCount() > 0;
}

void PlacingObjectData::ownerHolds(bool holding) const {
  if (!MyParent) return;
  // While the flag is off, ItemMover does not play the owner's first clip at pick-up, so carrying
  // the owner leaves its holding clip running.
  if (auto* owner = MyParent->gameObject().getComponent<Interactable>()) owner->isAllowToChangeAnimation = !holding;
}

void PlacingObjectData::onEnable() {
  // The list is rebuilt from the children at each enable, and points listed by hand are dropped.
  // This has to come before the test of point 0 below.
  if (isAutoGet) {
    arrayOfPoints.clear();
    for (const auto& child : gameObject().children()) arrayOfPoints.emplace_back(child.get());
  }
  if (!isManualMode && objectForReference_SP) sortingOrderOfPlacingObject = objectForReference_SP->sortingOrder + 1;
  if (UseAnimattorOfParent && pointOccupied(0)) {
    eng::Log::info("here");
    ForOnceTimeCalling = false;
    ownerHolds(true);
    if (MyParent && clipToPlay) MyParent->play(clipToPlay->name);
  }
}

void PlacingObjectData::onStart() {
  myCollider2D = gameObject().getComponent<eng::Collider>();
  if (myCollider2D) myCollider2D->isTrigger = true;
  ForOnceTimeCalling = true;
  // A source is made for loop areas alone. In other areas myAudioSource is not set here, which
  // StopLoopSound allows for.
  if (isLoopType) myAudioSource = world::addLoopSource(gameObject(), ClipVolume);
}

bool PlacingObjectData::holdsAnything() const {
  for (std::size_t i = 0; i < arrayOfPoints.size(); ++i)
    if (pointOccupied(i)) return true;
  return false;
}

// An area with no points can't be seen to empty, so its loop is not stopped here.
void PlacingObjectData::onUpdate() {
  // A loop placement sound lasts while the area holds something: the last thing taken away stops it.
  if (isLoopType && myAudioSource && myAudioSource->isPlaying() && !arrayOfPoints.empty() && !holdsAnything())
    StopLoopSound();
  // Goes on only in the first frame in which point 0 is found empty after a hold. The flag is set
  // again before the early return below, so an owner without clips is not handled anew each frame.
  if (!UseAnimattorOfParent || pointOccupied(0) || ForOnceTimeCalling) return;
  eng::Log::info("Calling From Placing Area");
  ForOnceTimeCalling = true;
  ownerHolds(false);
  if (!MyParent || MyParent->clips.empty()) return;
  // The first clip in the animator's list serves as the idle one, the same clip ItemMover plays at
  // pick-up.
  const std::string& idle = MyParent->clips.front()->name;
  MyParent->play(idle);
  if (auto* character = MyParent->gameObject().getComponent<CharacterManager>()) character->MyClipOnDisable = idle;
}

}  // namespace vet
