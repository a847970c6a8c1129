/*
 * Draws a thread between a fixed point and a draggable object, and decides where the object ends
 * up when it is dropped. onEnable makes the line, onStart stores the home position, and onUpdate
 * moves the two line ends. InteractedWith looks for an area under the object and parents it there,
 * or calls ResetAttacherObject to send it home. Both outcomes restore the original scale and end
 * with lock(false).
 */
#include "game/world/AttacherObjects.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "engine/api/Tween.h"
#include "game/world/PlacingObjectData.h"

namespace vet {

ENG_COMPONENT(AttacherObjects) {
  t.inherit<Interactable>();
  t.field("startingStaticPoint", &AttacherObjects::startingStaticPoint);
  t.field("endingMovingPoint", &AttacherObjects::endingMovingPoint);
  t.field("ThreadTemplate", &AttacherObjects::ThreadTemplate);
  t.field("threadMaterial", &AttacherObjects::threadMaterial);
  t.field("threadColor", &AttacherObjects::threadColor);
  t.field("threadWidth", &AttacherObjects::threadWidth);
  t.op("ResetAttacherObject", &AttacherObjects::ResetAttacherObject);
}

namespace {
constexpr float kProbeWidthShare = 0.25f;
}

void AttacherObjects::onEnable() {
  // An existing thread is kept when the component is enabled again, so repeated enabling does not
  // add a second line.
  if (thread_ || !ThreadTemplate) return;
  eng::GameObject* copy = eng::instantiate(*ThreadTemplate);
  copy->setActive(true);
  auto* line = copy->getComponent<eng::LineRenderer>();
  if (!line) {
    eng::Log::warning("AttacherObjects: the thread template of \"" + gameObject().name() + "\" has no line");
    return;
  }
  if (threadMaterial) line->material.setTexture("_MainTex", threadMaterial);
  // Only the red, green and blue of threadColor count; alpha is fixed at 1, so a transparent
  // colour still gives a visible thread.
  line->setColor({threadColor.r, threadColor.g, threadColor.b, 1});
  line->setWidth(threadWidth);
  // The ends are set from world positions, so the line must not read them relative to its own
  // object.
  line->useWorldSpace = true;
  // Two points are the least that keep the start and end apart. A template with more keeps its
  // inner points as they are, since only the first and last are moved.
  if (line->positionCount() < 2) line->setPositionCount(2);
  if (startingStaticPoint) line->setPosition(0, startingStaticPoint->position());
  thread_ = line;
}

void AttacherObjects::onStart() {
  Interactable::onStart();
  // The position is stored relative to the parent, to match the moveLocal call that brings the
  // object back.
  initialPosition = gameObject().localPosition();
}

void AttacherObjects::onUpdate() {
  if (!thread_ || !endingMovingPoint) return;
  if (startingStaticPoint) thread_->setPosition(0, startingStaticPoint->position());
  thread_->setPosition(thread_->positionCount() - 1, endingMovingPoint->position());
}

// Takes the first area that accepts the object and returns at once, so later colliders are not
// tried.
void AttacherObjects::InteractedWith() {
  eng::SpriteRenderer* r = gameObject().getComponent<eng::SpriteRenderer>();
  std::vector<int> indices;
  // The probe scales with the sprite: one 2 units wide gives 0.5, and an object without a sprite
  // gives 0.
  for (eng::Collider* c : probe(kProbeWidthShare * (r ? r->bounds().size().x : 0))) {
    PlacingObjectData* area = areaOf(*c, false, indices);
    if (!area) continue;
    for (int i : indices) {
      eng::Log::info("Object is dragged inside an area");
      // An area without points has no spot to snap to, so no tween starts and the lock is dropped
      // straight away.
      if (area->arrayOfPoints.empty()) {
        gameObject().setParent(&area->gameObject());
        gameObject().setLocalScale(originalScale);
        PlayARandomPlaceOrItemSound(area->arrayOfObjectPlacedSounds, area->isLoopType, area->myAudioSource.get());
        placeOrder(*area);
        lock(false);
        return;
      }
      int p = FindNearestAvailableChildPointInArea(i);
      // A negative index means this entry has no free point; the search goes on with the next
      // index, then the next collider.
      if (p < 0) continue;
      eng::GameObject& point = *area->arrayOfPoints[static_cast<std::size_t>(p)];
      PlayARandomPlaceOrItemSound(area->arrayOfObjectPlacedSounds, area->isLoopType, area->myAudioSource.get());
      gameObject().setParent(&point);
      // Local scale is relative to the parent, so it is set after the parent has changed.
      gameObject().setLocalScale(originalScale);
      placeOrder(*area);
      // The lock stays until the snap ends. The callback captures nothing, so it does not depend
      // on this object still existing.
      eng::Tween::move(gameObject(), point.position(), world::kSnapSeconds).onComplete([] { lock(false); });
      return;
    }
  }
  ResetAttacherObject();
}

// The parent is restored before the scale, rotation and tween because all three use local values
// recorded under that parent. The lock is dropped at once, without waiting for the glide.
void AttacherObjects::ResetAttacherObject() {
  ChangeMySortingOrderAccordingToPlace(initSortingOrder, world::kDefaultLayer);
  gameObject().setParent(initParent.get());
  gameObject().setLocalScale(originalScale);
  gameObject().setLocalRotation(originalRotation);
  eng::Tween::moveLocal(gameObject(), initialPosition, world::kSnapSeconds);
  lock(false);
}

}  // namespace vet
