#pragma once
// CharacterManager: the Interactable of a character (tag "Character"): it stands on the floor, sits on the
// points of chairs and beds, holds items in its two hands (placing areas whose first child is the point that
// holds the item), wears one dress and one pair of shoes out of its variants, and resumes its animation state
// when it is shown again.
//
// Its drop resolution differs from the general one: a wider probe (0.15), areas count even when their
// PlacingObjectData is disabled, a free placement keeps the character where it is and depth-sorts it, its own
// inner areas (hands, lap) switch off while it sits, and when nothing is below it goes back through
// ResetMyCharacter: to the character bar when it was picked up there, otherwise to where it was picked up,
// dropped once more from there.
//
// It goes with the child from room to room (FriendsRegister): when its scene goes it records whether it is
// parked or out in that room, where and what it wears; when a room starts it wears that again, and one frame
// later (once the bar has laid itself out) it steps out where it was left in this room, or leaves this room's
// bar when it was left out in another one.
//
// In a room whose floor has depth (FloorDepth), a character on the floor is drawn smaller the further back it
// stands, also while it is carried over the floor and while it falls to it; on a seat or a bed it grows back
// to its own size as it moves onto the point, and parked in the bar it has the bar's size. No change is a
// jump: carried, its size follows the floor under the finger at up to kDepthRate a second (a character taken
// off a seat shrinks to the floor's size in a moment; an ordinary drag is followed exactly), and a landing
// tweens it to the size of where it lands in the time of the move it goes with.
#include <array>
#include <string>
#include <vector>

#include "engine/api/Core.h"
#include "game/world/Interactable.h"

namespace vet {

class CharacterManager : public Interactable {
 public:
  static constexpr float kProbeRadius = 0.15f;
  // Picked up at or below this height, a character came from the character bar at the bottom of the screen.
  static constexpr float kBarRegionTopY = -5.14f;
  // The fastest a carried character's size follows the floor's depth, in scale a second.
  static constexpr float kDepthRate = 2;

  std::vector<Clip> CharacterVoices;  // one of the first three plays on pick-up
  bool isInCharacterBar = true;
  bool willChangeDress = true;
  std::vector<eng::Handle<eng::GameObject>> arrayOfDress;
  std::vector<eng::Handle<eng::GameObject>> arrayOfShoes;
  int currentDressNumber = -1;
  int currentShoesNumber = -1;
  bool AutoGetParts = false;
  std::array<eng::Handle<eng::GameObject>, 2> arrayOfHands;  // left, right
  std::string MyClipOnDisable;
  bool stopRecursion = false;
  bool stopAnimationEvent = false;

  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

  void InteractedWith() override;
  void DetectNearestGround(bool onGround) override;
  void ResetMyCharacter();
  void ChangeMyDressTo(int index);
  void ChangeMyShoesTo(int index);
  void GetActiveDressNumber();
  void GetActiveShoesNumber();
  void SetMyAnimationName(const eng::AnimationClip& clip);
  void ChangeLeftHandSorting(int orderNumber);
  void ChangeRightHandSorting(int orderNumber);
  void ResetMyAnimatorEventValues();

  // The scale the item mover gives it when it picks it up: the size it has where a floor has depth (its size
  // then follows the floor while it is carried), else its own.
  eng::Vec3 ScaleTakenUp() const;

  // The item a hand holds (the first child of the hand's point), or nullptr.
  eng::GameObject* heldItem(std::size_t hand) const;

 private:
  void sitOn(PlacingObjectData& area, eng::GameObject& point, bool foundByRay);
  eng::Sequence takeUpWhereLeft();
  // Out of the bar onto `position`, landing as if the child had put it there.
  void stepOutAt(eng::Vec3 position);
  // Its own scale times the factor of the floor at `position` (1 where no floor has depth).
  eng::Vec3 scaleOnFloorAt(eng::Vec3 position) const;
  // To `to` in `seconds`, beside the move that goes with it (nothing when it is there already).
  void growTo(eng::Vec3 to, float seconds);
  // Landing at `position`: where a floor has depth, to the floor's size there in `seconds`.
  void settleOnFloor(eng::Vec3 position, float seconds);

  bool elsewhere_ = false;  // left out in another room: not in this room at all
};

}  // namespace vet
