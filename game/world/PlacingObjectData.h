#pragma once
// PlacingObjectData: a placing area on a collider's object. With no points it takes a dropped object anywhere
// inside it; with points (child objects, in priority order, each holding at most one object: a point with a
// child is occupied) the object snaps to the nearest free one. Its collider is made a trigger.
//
// Loop areas (isLoopType): the placement sound loops on the area's own source while any of its points holds
// something, and stops when the last one is emptied.
//
// Holding areas (UseAnimattorOfParent): a hand whose owner plays clipToPlay while point 0 holds something;
// when point 0 is emptied the owner goes back to its idle clip and may change animation again.
#include <memory>
#include <vector>

#include "engine/api/Anim.h"
#include "engine/api/Audio.h"
#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "engine/api/Render.h"

namespace eng {
class Animator;
}

namespace vet {

class PlacingObjectData : public eng::Component {
 public:
  using ObjectPlacedTo = eng::Event<eng::GameObject*>;

  std::vector<eng::Handle<eng::GameObject>> arrayOfPoints;
  bool isAutoGet = false;
  bool isManualMode = false;
  eng::Handle<eng::SpriteRenderer> objectForReference_SP;
  int sortingOrderOfPlacingObject = 0;
  bool SetMeAfterPlacing = false;
  bool isTouchedObjectReset = false;
  bool ResetHandItemsOnPlace = false;
  bool UseAnimattorOfParent = false;
  eng::Handle<eng::Animator> MyParent;
  std::shared_ptr<eng::AnimationClip> clipToPlay;
  std::vector<std::shared_ptr<eng::AudioClip>> arrayOfObjectPlacedSounds;
  bool isLoopType = false;
  float ClipVolume = 0.5f;
  eng::Handle<eng::AudioSource> myAudioSource;
  eng::Handle<eng::Collider> myCollider2D;
  bool ForOnceTimeCalling = true;

  ObjectPlacedTo OnObjectPlaced;

  // The order given to placed objects (the reference sprite's order + 1 unless in manual mode).
  int getSortingOrderToPlace();
  void PlayObjectPlacedEvent(eng::GameObject* point);
  void StopLoopSound();

  void onEnable() override;
  void onStart() override;
  void onUpdate() override;

  // The area's collider (found at scene start, or the object's own before that).
  eng::Collider* collider() const;
  void setColliderEnabled(bool on) const;
  bool pointOccupied(std::size_t index) const;

 private:
  void ownerHolds(bool holding) const;
  bool holdsAnything() const;
};

}  // namespace vet
