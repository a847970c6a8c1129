#pragma once
// Interactable: a world object the child can pick up, drag and drop (food, toys, clothes, characters).
//
// It remembers where it started so that it can be put back (ResetMe), says whether it may be dragged and
// where it may be dropped (arrayOfAreasToCollideWith: colliders carrying a PlacingObjectData), raises
// OnTouchDown / OnTouchEnded when the item mover picks it up and lets it go, plays its placement sounds, and
// keeps the 2.5D layering right: the higher an object stands on the screen, the further back it is drawn.
//
// Drop resolution (InteractedWith), in this order; the world-busy lock ItemMover::stop stays set while a
// placement animates and each branch releases it when the object has landed:
//   1. probe a circle of radius 0.1 around the object: the first accepting area wins at once, anywhere inside
//      it when it has no points (A), or on its nearest free point (B); ground strips under the circle are
//      remembered;
//   2. isCheckDownwards off: fall straight to the nearest ground below;
//   3. ground under the circle: stay there, as a sibling of the ground strip, and depth-sort;
//   4. cast a ray straight down: an accepting area below takes it (C: falls into it; D: onto a free point),
//      otherwise it falls to the ground it hit;
//   5. nothing at all below: ResetMe.
// An accepting area under the circle whose points are all taken never lets the object stay in front of what it
// holds: the nearest free point of an accepting area within kFreePlaceReach takes it, else it goes back to where
// it was picked up and lands from there. A fall to the ground never ends on top of an object (or a character)
// already there: it lands beside it, in the camera's view and clear of the UI's buttons (clearLandingX, FreeView).
// Derived classes (CharacterManager, ClothAttacherObjects, AttacherObjects) replace it with variants.
//
// Depth sort (ChangeMySortingOrderAccordingToWorld): this object, every free object touching it (directly or
// through others) and every object straight above it are re-layered from MainScript's
// minimumSortingOrderForScene on, the highest on the screen furthest back; each one starts right above the
// highest sprite of the one before, so objects made of several sprites never interleave. Objects placed in
// areas, parked characters and the held object keep their orders.
//
// Needs a sprite renderer on itself or a descendant and a box collider.
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "engine/api/Anim.h"
#include "engine/api/Audio.h"
#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "engine/api/Render.h"

namespace eng {
class Animator;
class SpriteRenderer;
}  // namespace eng

namespace vet {

class PlacingObjectData;
using Clip = std::shared_ptr<eng::AudioClip>;

// Names the scenes use for the world.
namespace world {
inline constexpr const char* kInteractableLayer = "InteractableObject";
inline constexpr const char* kDefaultLayer = "Default";
inline constexpr const char* kDragLayer = "Drag_Layer";
inline constexpr const char* kCharacterLayer = "Character_Layer";
inline constexpr const char* kGroundTag = "Ground";
inline constexpr const char* kCharacterTag = "Character";
inline constexpr float kProbeRadius = 0.1f;   // circle probed under a dropped object
inline constexpr float kSnapSeconds = 0.25f;  // move onto a point
inline constexpr float kFallSeconds = 0.5f;   // fall onto a ground or into an area below
inline constexpr float kFreePlaceReach = 3.5f;  // how far a drop on a full area looks for a free point
inline constexpr float kLandingGap = 0.1f;      // between a fallen object and the one it lands beside
// The looping placement source an object or an area adds to itself (play-on-start off).
eng::AudioSource* addLoopSource(eng::GameObject& object, float volume);
// The object's own audio source, or else a looping one that addLoopSource adds.
eng::AudioSource* loopSourceOf(eng::GameObject& object, float volume);
}  // namespace world

class Interactable : public eng::Component {
 public:
  using OnTocuhStart = eng::Event<>;
  using OnTocuhEnded = eng::Event<>;

  // ---- configuration
  std::vector<eng::Handle<eng::Collider>> arrayOfAreasToCollideWith;
  bool isAllowToDrag = true;
  bool isCheckDownwards = true;
  bool isAlreadyOnGround = false;
  bool isAllowToChangeAnimation = true;
  std::shared_ptr<eng::AnimationClip> animationToTrigger;
  Clip tappingSound;
  std::vector<Clip> arrayOfObjectPlacedSounds;
  bool isLoopType = false;
  float ClipVolume = 0.5f;
  eng::Handle<eng::AudioSource> myAudioSource;
  bool ChildOfPAO = false;
  bool setMySpriteOnReset = false;
  bool deleteOnReset = false;
  eng::Handle<eng::GameObject> ObjectToTurnOnTap;

  // ---- recorded state
  eng::Vec3 originalScale{1, 1, 1};
  eng::Vec3 originalPosition;
  float originalRotation = 0;
  eng::Handle<eng::GameObject> initParent;
  bool initChildOfPAO = false;
  bool initAllowToDrag = true;
  std::shared_ptr<eng::Sprite> initSprite;
  int initSortingOrder = 0;

  OnTocuhStart OnTouchDown;
  OnTocuhEnded OnTouchEnded;
  eng::Event<> OnReset;  // raised by ResetMe, before the object goes back (a glass empties itself)

  void onCreate() override;
  void onStart() override;

  virtual void InteractedWith();
  // Its own scale: at once, or in kSnapSeconds when `across` (what it has just joined or left) is drawn at
  // another size, so that its size on the screen changes smoothly (a toy put into, or taken from, the hand of
  // a friend standing small at the back of a room).
  void TakeOwnScale(const eng::GameObject* across);
  virtual void DetectNearestGround(bool onGround);

  int GetLowesetSortingOrder() const;
  int GetHighestSortingOrder() const;
  int GetHighestSortingOrderTapping() const;
  void ChangeMySortingOrderAccordingToPlace(int l, const std::string& layer);
  void ChangeMySortingOrderAccordingToGround(int l, const std::string& layer);
  void ChangeMySortingOrderAccordingToWorld();
  void PlayLoopSound();
  void StopLoopSound();
  void PlayARandomPlaceOrItemSound(const std::vector<Clip>& PODSounds, bool isLoop, eng::AudioSource* mySource);
  void ResetMe();
  void StartAction();
  void EndAction();
  // Index into the points of area arrayOfAreasToCollideWith[index] of the nearest free point, or -1.
  int FindNearestAvailableChildPointInArea(int index) const;

  // True while this object is the one the item mover holds.
  bool isDragged() const;

 protected:
  // The area a collider stands for: its PlacingObjectData (enabled, when asked) if the collider is listed
  // in arrayOfAreasToCollideWith; the indices it is listed under go to `indices`.
  PlacingObjectData* areaOf(eng::Collider& collider, bool requireEnabled, std::vector<int>& indices) const;
  // Switches on the collider of every PlacingObjectData on this object and its active descendants.
  void enableInnerAreas(bool on = true);
  void placeOrder(PlacingObjectData& area);
  eng::Animator* animator() const;
  void playOwn(const std::shared_ptr<eng::AnimationClip>& clip) const;
  // Colliders under a circle around this object / hits of a ray straight down or up from it.
  std::vector<eng::Collider*> probe(float radius) const;
  std::vector<eng::Collider*> rayFrom(eng::Vec2 direction) const;
  // The ground strip below whose object is nearest to this object (start value 100), or nullptr.
  eng::GameObject* nearestGroundBelow() const;
  // The box collider made to fit the current sprite again (a cloth changes its picture).
  void refitCollider();
  // The free point of an accepting area nearest to this object within kFreePlaceReach (areas must be enabled
  // when asked), or {nullptr, nullptr}.
  std::pair<PlacingObjectData*, eng::GameObject*> nearestFreePlace(bool requireEnabled) const;
  // Back to where the item mover picked it up and dropped once more from there (ResetMe if that fails again).
  void backToPickUp();
  // The x nearest to `x` at which this object, standing on a ground at height `groundY`, overlaps no other
  // object (but parked characters) and lies wholly in the camera's view (when it fits).
  float clearLandingX(float x, float groundY) const;
  // A fall straight down onto `ground`, beside whatever lies there; `landed` runs when it is down.
  void fallOnto(eng::GameObject& ground, std::function<void()> landed);
  eng::SpriteRenderer* ownRenderer() const;
  std::vector<eng::SpriteRenderer*> renderers() const;
  // The ground shift; returns the highest order it gave.
  int shiftOrders(int l, const std::string& layer);

  static void lock(bool on);
  // Onto the physics layer the item mover searches (left alone when the project has no such layer).
  static void moveToInteractableLayer(eng::GameObject& object);
  // The area's holding clip (on its owner) or the object's own clip after a point placement.
  void playPlacedClip(PlacingObjectData& area);

 private:
  void freePlacement(PlacingObjectData& area);
  void pointPlacement(PlacingObjectData& area, eng::GameObject& point);
  void fallingPlacement(PlacingObjectData& area);
  void pointPlacementByRay(PlacingObjectData& area, eng::GameObject& point);
  // The common start of a point placement: sound, parent, looks, and the snap whose end releases the lock.
  void snapOntoPoint(PlacingObjectData& area, eng::GameObject& point, bool foundByRay);
  // A consuming area: shrink to nothing, then back to the start.
  void shrinkAway();

  bool redroppingFromReset_ = false;
  bool redroppingFromPickUp_ = false;
};

}  // namespace vet
