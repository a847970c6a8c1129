/*
 * Decides where a character ends up when it is let go, and carries its place and clothes from one
 * scene to the next. InteractedWith first tries what lies at the spot, then what lies straight
 * below, and hands over to sitOn, DetectNearestGround or ResetMyCharacter. A reset may drop the
 * character once more from where it was picked up, and stopRecursion keeps those two methods from
 * calling each other endlessly. When it is destroyed, the character writes a record under its
 * object's name in FriendsRegister, and the next one of that name reads it at start.
 */
#include "game/world/CharacterManager.h"

#include <algorithm>

#include "engine/api/Anim.h"
#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "engine/api/Tween.h"
#include "game/world/CharacterBarController.h"
#include "game/world/FloorDepth.h"
#include "game/world/FriendsRegister.h"
#include "game/world/ItemMover.h"
#include "game/world/PlacingObjectData.h"

namespace vet {

ENG_COMPONENT(CharacterManager) {
  t.inherit<Interactable>();
  t.field("CharacterVoices", &CharacterManager::CharacterVoices);
  t.field("isInCharacterBar", &CharacterManager::isInCharacterBar);
  t.field("willChangeDress", &CharacterManager::willChangeDress);
  t.field("arrayOfDress", &CharacterManager::arrayOfDress);
  t.field("arrayOfShoes", &CharacterManager::arrayOfShoes);
  t.field("currentDressNumber", &CharacterManager::currentDressNumber);
  t.field("currentShoesNumber", &CharacterManager::currentShoesNumber);
  t.field("AutoGetParts", &CharacterManager::AutoGetParts);
  t.field("arrayOfHands", &CharacterManager::arrayOfHands);
  t.field("MyClipOnDisable", &CharacterManager::MyClipOnDisable);
  t.op("ResetMyCharacter", &CharacterManager::ResetMyCharacter);
  t.op("ChangeMyDressTo", &CharacterManager::ChangeMyDressTo);
  t.op("ChangeMyShoesTo", &CharacterManager::ChangeMyShoesTo);
  t.op("ChangeLeftHandSorting", &CharacterManager::ChangeLeftHandSorting);
  t.op("ChangeRightHandSorting", &CharacterManager::ChangeRightHandSorting);
  t.op("ResetMyAnimatorEventValues", &CharacterManager::ResetMyAnimatorEventValues);
}

namespace {

// Hands are found by these exact object names, so renaming the objects leaves the slots unfilled
// when AutoGetParts is on.
constexpr const char* kLeftHand = "PlacingObjectForLeftHand";
constexpr const char* kRightHand = "PlacingObjectForRightHand";

// Hides the whole set before showing one, so two variants cannot stay visible together. An index
// outside the list, such as -1, leaves them hidden.
void showOnly(std::vector<eng::Handle<eng::GameObject>>& variants, int index) {
  for (auto& v : variants)
    if (v) v->setActive(false);
  if (index >= 0 && index < static_cast<int>(variants.size()) && variants[static_cast<std::size_t>(index)])
    variants[static_cast<std::size_t>(index)]->setActive(true);
}

// If several variants are active the last one wins; if none is, the number keeps the value it had.
void lastActive(const std::vector<eng::Handle<eng::GameObject>>& variants, int& number) {
  for (std::size_t i = 0; i < variants.size(); ++i)
    if (variants[i] && variants[i]->activeSelf()) number = static_cast<int>(i);
}

// Searches the whole tree below the object, left hand into slot 0 and right hand into slot 1. An
// inactive child is skipped with everything under it, and a later match replaces an earlier one.
void findHands(eng::GameObject& o, std::array<eng::Handle<eng::GameObject>, 2>& hands) {
  for (const auto& child : o.children()) {
    if (!child->activeSelf()) continue;
    if (child->name() == kLeftHand) hands[0] = child.get();
    if (child->name() == kRightHand) hands[1] = child.get();
    findHands(*child, hands);
  }
}

}  // namespace

void CharacterManager::onCreate() {
  // Taken before anything has scaled the character, since seats and floors work out its size from
  // this value. The bar's start code may replace it with the bar's own factor.
  originalScale = gameObject().localScale();
  moveToInteractableLayer(gameObject());
}

void CharacterManager::onEnable() {
  // sitOn stores the seat's clip name, so a seated character takes up its pose again when it is
  // switched back on. In the bar this is skipped.
  if (isInCharacterBar || MyClipOnDisable.empty()) return;
  if (eng::Animator* a = animator()) a->play(MyClipOnDisable);
  eng::Log::info("Character " + MyClipOnDisable);
}

void CharacterManager::onStart() {
  Interactable::onStart();
  if (AutoGetParts) findHands(gameObject(), arrayOfHands);
  // The numbers are first read from the variants that are showing, so a character with no record,
  // or one that does not change dress, still has right values to save. A record then overrides
  // them.
  GetActiveDressNumber();
  GetActiveShoesNumber();
  auto& friends = FriendsRegister::friends();
  if (auto it = friends.find(gameObject().name()); it != friends.end()) {
    if (willChangeDress) {
      currentDressNumber = it->second.dress;
      currentShoesNumber = it->second.shoes;
      ChangeMyDressTo(currentDressNumber);
      ChangeMyShoesTo(currentShoesNumber);
    }
    // A character last seen in the bar needs nothing more, as it already starts there.
    if (!it->second.inBar) startSequence(takeUpWhereLeft());
  }
  if (isAlreadyOnGround) InteractedWith();
}

void CharacterManager::onDestroy() {
  // Saving here would replace the place it was left in with this scene, where it was merely
  // hidden.
  if (elsewhere_) return;  // its record is the room it was left in
  eng::Scene* scene = gameObject().scene();
  FriendsRegister::friends()[gameObject().name()] = {isInCharacterBar, scene ? scene->name() : std::string(),
                                                     gameObject().position(), currentDressNumber,
                                                     currentShoesNumber};
}

eng::Sequence CharacterManager::takeUpWhereLeft() {
  // Waiting a frame lets the bar's start code go first. That code shrinks parked characters and
  // switches off their dragging, colliders and hands, which stepOutAt then undoes.
  co_await eng::NextFrame{};
  const FriendsRegister::Friend& left = FriendsRegister::friends()[gameObject().name()];
  eng::Scene* here = gameObject().scene();
  if (here && left.scene == here->name()) {
    stepOutAt(left.position);
  } else {
    elsewhere_ = true;  // in the room it was left in
    gameObject().setActive(false);
  }
}

void CharacterManager::stepOutAt(eng::Vec3 position) {
  eng::GameObject& o = gameObject();
  // The bar may still be shrinking this character. Left running, that tween would overwrite the
  // scale set below.
  eng::Tween::kill(o);
  o.setParent(nullptr);
  o.setPosition(position);
  o.setLocalScale(scaleOnFloorAt(position));
  isAllowToDrag = true;
  if (auto* c = o.getComponent<eng::Collider>()) c->setEnabled(true);
  for (auto& hand : arrayOfHands)
    if (hand) hand->setActive(true);
  for (auto* r : o.getComponentsInChildren<eng::SpriteRenderer>(false)) r->sortingLayerName = world::kDefaultLayer;
  // The drop below may end in a reset, which puts the character at previousPosition, so that has
  // to be the saved place and not that of some earlier drag.
  ItemMover::previousPosition = position;
  lock(true);
  InteractedWith();
}

// Width and height shrink alike and z is left alone: an original scale of 0.7 with a floor factor
// of 0.8 gives 0.56.
eng::Vec3 CharacterManager::scaleOnFloorAt(eng::Vec3 position) const {
  float f = FloorDepth::At(position);
  return {originalScale.x * f, originalScale.y * f, originalScale.z};
}

// Over a floor with depth the character keeps the size it has, so it does not jump when picked up;
// onUpdate then adjusts it step by step.
eng::Vec3 CharacterManager::ScaleTakenUp() const {
  return FloorDepth::Under(gameObject().position().x) ? gameObject().localScale() : originalScale;
}

// Carried over a floor with depth: towards the floor's size under it, at up to kDepthRate a second.
void CharacterManager::onUpdate() {
  eng::GameObject& o = gameObject();
  if (ItemMover::selectedItem.get() != &o || !FloorDepth::Under(o.position().x)) return;
  eng::Vec3 now = o.localScale(), to = scaleOnFloorAt(o.position());
  // The step is limited by time, not by frame, so the change is equally fast at different frame
  // rates. At a rate of 2 and 0.02 s a frame, going from 0.7 to 0.5 takes five steps of 0.04. The
  // clamp also stops it from overshooting.
  float most = kDepthRate * eng::Time::deltaTime();
  auto step = [most](float from, float target) { return from + std::clamp(target - from, -most, most); };
  o.setLocalScale({step(now.x, to.x), step(now.y, to.y), to.z});
}

void CharacterManager::growTo(eng::Vec3 to, float seconds) {
  // Starts no tween when the size is already right.
  if (gameObject().localScale() != to) eng::Tween::scale(gameObject(), to, seconds);
}

// Away from a floor with depth the scale is left as it is.
void CharacterManager::settleOnFloor(eng::Vec3 position, float seconds) {
  if (FloorDepth::Under(position.x)) growTo(scaleOnFloorAt(position), seconds);
}

// The item sits two levels down: the hand's first child is the holding point, and that point's
// first child is the item. The hand has to be a valid index, as it is not checked.
eng::GameObject* CharacterManager::heldItem(std::size_t hand) const {
  eng::GameObject* h = arrayOfHands[hand].get();
  if (!h || h->childCount() == 0) return nullptr;
  eng::GameObject* point = h->child(0);
  return point->childCount() > 0 ? point->child(0) : nullptr;
}

void CharacterManager::InteractedWith() {
  moveToInteractableLayer(gameObject());
  isInCharacterBar = false;
  if (auto* own = gameObject().getComponent<PlacingObjectData>()) own->setEnabled(true);
  // With this off, seats and beds are not looked for at all and the character goes straight to the
  // ground.
  if (!isAllowToChangeAnimation) return DetectNearestGround(true);

  std::vector<int> indices;
  eng::Collider* ground = nullptr;
  bool overFullArea = false;
  // A place to sit beats the ground: ground is merely remembered while the remaining hits are
  // checked, so their order does not matter between the two.
  for (eng::Collider* c : probe(kProbeRadius)) {
    if (PlacingObjectData* area = areaOf(*c, false, indices)) {
      // An area without points is an open surface. The character stays exactly where it was let go
      // and becomes its child.
      if (area->arrayOfPoints.empty()) {
        gameObject().setParent(&area->gameObject());
        gameObject().setLocalScale(originalScale);
        ChangeMySortingOrderAccordingToWorld();
        lock(false);
        return;
      }
      lock(true);
      for (int i : indices)
        if (int p = FindNearestAvailableChildPointInArea(i); p >= 0)
          return sitOn(*area, *area->arrayOfPoints[static_cast<std::size_t>(p)], false);
      overFullArea = true;
    } else if (c->gameObject().compareTag(world::kGroundTag)) {
      ground = c;
    }
  }
  // A full seat or bed: the nearest free one near by, else back where it came from (never in front of it).
  if (overFullArea && !stopRecursion) {
    if (auto [area, point] = nearestFreePlace(false); point) return sitOn(*area, *point, false);
    return ResetMyCharacter();
  }
  // Let go on the floor behind its ground strip, it stands there too.
  FloorDepth* behind = ground ? nullptr : FloorDepth::Holding(gameObject().position());
  if (behind) ground = behind->gameObject().getComponent<eng::Collider>();
  if (ground) {
    eng::Log::info("OnGround");
    gameObject().setParent(ground->gameObject().parent());
    settleOnFloor(gameObject().position(), world::kSnapSeconds);
    ChangeMySortingOrderAccordingToWorld();
    enableInnerAreas();
    lock(false);
    return;
  }
  eng::GameObject* groundBelow = nullptr;
  // Nothing at the spot would hold the character, so the same choices are tried along a line
  // downwards, this time with a fall.
  for (eng::Collider* c : rayFrom({0, -1})) {
    if (PlacingObjectData* area = areaOf(*c, false, indices)) {
      if (area->arrayOfPoints.empty()) {
        gameObject().setParent(&area->gameObject());
        gameObject().setLocalScale(originalScale);
        ChangeMySortingOrderAccordingToWorld();
        eng::Vec3 here = gameObject().position();
        // Falls straight down: x stays, and y becomes that of the surface.
        eng::Tween::move(gameObject(), {here.x, area->gameObject().position().y, 0}, world::kFallSeconds)
            .onComplete([] { lock(false); });
        return;
      }
      lock(true);
      for (int i : indices)
        if (int p = FindNearestAvailableChildPointInArea(i); p >= 0)
          return sitOn(*area, *area->arrayOfPoints[static_cast<std::size_t>(p)], true);
    } else if (c->gameObject().compareTag(world::kGroundTag)) {
      groundBelow = &c->gameObject();
    }
  }
  // This pass just makes sure that there is ground below. DetectNearestGround looks for the
  // nearest one itself, moves the character down and makes it that ground's child on landing.
  if (!groundBelow) return ResetMyCharacter();
  gameObject().setParent(groundBelow->parent());
  DetectNearestGround(false);
  enableInnerAreas();
}

// The character becomes the point's child at once, before the slide, so the point already counts
// as taken while it is on its way.
void CharacterManager::sitOn(PlacingObjectData& area, eng::GameObject& point, bool foundByRay) {
  PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType, area.myAudioSource.get());
  gameObject().setParent(&point);
  // ResetMyCharacter reads this flag to leave out the floor's depth for a seated character.
  ChildOfPAO = true;
  growTo(originalScale, world::kSnapSeconds);  // the size the seat was drawn for
  if (!area.SetMeAfterPlacing) placeOrder(area);
  enableInnerAreas(false);
  if (area.ResetHandItemsOnPlace) {
    // Held items are let go before the slide starts, so they drop from where the character was
    // released. Each gets its own scale and rotation back first, since it may have been changed in
    // the hand.
    for (std::size_t hand = 0; hand < arrayOfHands.size(); ++hand) {
      eng::GameObject* item = heldItem(hand);
      auto* held = item ? item->getComponent<Interactable>() : nullptr;
      if (!held) continue;
      item->setParent(nullptr);
      item->setLocalScale(held->originalScale);
      item->setRotation(held->originalRotation);
      if (foundByRay) {
        held->ChildOfPAO = false;
        eng::Log::info("here");
      }
      held->InteractedWith();
    }
  }
  // The character or the seat may be gone before the slide ends, so each is checked through its
  // handle. The lock is released either way, as it would otherwise stay on.
  eng::Handle<CharacterManager> self(this);
  eng::Handle<PlacingObjectData> placedIn(&area);
  eng::Handle<eng::GameObject> at(&point);
  eng::Tween::move(gameObject(), point.position(), world::kSnapSeconds).onComplete([self, placedIn, at] {
    if (self && placedIn && placedIn->SetMeAfterPlacing) self->placeOrder(*placedIn);
    lock(false);
    if (placedIn) placedIn->PlayObjectPlacedEvent(at.get());
  });
  if (area.clipToPlay) {
    if (eng::Animator* a = animator()) a->play(area.clipToPlay->name);
    MyClipOnDisable = area.clipToPlay->name;
  }
}

// With onGround set, ground touching the character is tried first, and if there is none the search
// goes on below. Without it the search starts below.
void CharacterManager::DetectNearestGround(bool onGround) {
  if (onGround) {
    eng::GameObject* standOn = nullptr;
    for (eng::Collider* c : probe(world::kProbeRadius))
      if (!standOn && c->gameObject().compareTag(world::kGroundTag)) standOn = &c->gameObject();
    FloorDepth* behind = standOn ? nullptr : FloorDepth::Holding(gameObject().position());
    if (behind) standOn = &behind->gameObject();
    if (standOn) {
      gameObject().setParent(standOn);
      settleOnFloor(gameObject().position(), world::kSnapSeconds);
      ChangeMySortingOrderAccordingToWorld();
      lock(false);
      return;
    }
  }
  eng::GameObject* ground = nearestGroundBelow();
  if (!ground) {
    ResetMyCharacter();
    lock(false);
    return;
  }
  enableInnerAreas();
  eng::Handle<CharacterManager> self(this);
  eng::Handle<eng::GameObject> on(ground);
  // The size is chosen for where it will land, not for where it is now: let go at y 3 over ground
  // at y -2, it changes to the size for -2 while falling.
  eng::Vec3 landing = gameObject().position();
  landing.y = ground->position().y;
  settleOnFloor(landing, world::kFallSeconds);
  eng::Tween::moveY(gameObject(), landing.y, world::kFallSeconds).onComplete([self, on] {
    if (self && on) self->gameObject().setParent(on.get());
    if (self) self->ChangeMySortingOrderAccordingToWorld();
    lock(false);
  });
}

void CharacterManager::ResetMyCharacter() {
  eng::Log::info("Resetting the Character Position.");
  gameObject().setRotation(originalRotation);
  CharacterBarController* bar = CharacterBarController::instance.get();
  // Only a character picked up at the height of the bar goes back into it, on the free point
  // nearest to where it is now. A k of -1 stands for a missing bar, a pick-up higher up or a full
  // bar.
  int k = bar && ItemMover::previousPosition.y <= kBarRegionTopY ? bar->FindTheNearestChild_WithoutParent(gameObject())
                                                                   : -1;
  if (k >= 0) {
    gameObject().setParent(bar->arrayOfStandingPoints[static_cast<std::size_t>(k)].get(), false);
    gameObject().setLocalPosition({0, 0, 0});
    isInCharacterBar = true;
    ChangeMySortingOrderAccordingToPlace(initSortingOrder, world::kCharacterLayer);
  } else {
    // Back where it was picked up (also when it came from a full bar), and dropped once more from there.
    gameObject().setParent(nullptr);
    gameObject().setPosition(ItemMover::previousPosition);
    if (!stopRecursion) {
      // If the repeated drop fails too, the inner reset finds this set and just puts the character
      // back. It is cleared afterwards so that the next drag gets its own second try.
      stopRecursion = true;
      InteractedWith();
      stopRecursion = false;
    }
  }
  // Worked out after the repeated drop, which may have moved the character, seated it or taken it
  // out of the bar. With a factor of 0.7 and a depth of 0.8 it becomes 0.56; in the bar or on a
  // seat it stays 0.7.
  float f = bar ? bar->CharacterScalingUpFactor : CharacterBarController::kDefaultScalingUp;
  // Put back on a floor with depth, it has the size of where it stands there (a seat it went back to grows
  // it to its own size).
  float depth = isInCharacterBar || ChildOfPAO ? 1 : FloorDepth::At(gameObject().position());
  gameObject().setLocalScale({f * depth, f * depth, 1});
  lock(false);
}

// Changes what is shown and leaves currentDressNumber, the value onDestroy saves, as it was;
// GetActiveDressNumber reads it back from the active variant. Shoes work the same way.
void CharacterManager::ChangeMyDressTo(int index) { showOnly(arrayOfDress, index); }
void CharacterManager::ChangeMyShoesTo(int index) { showOnly(arrayOfShoes, index); }
void CharacterManager::GetActiveDressNumber() { lastActive(arrayOfDress, currentDressNumber); }
void CharacterManager::GetActiveShoesNumber() { lastActive(arrayOfShoes, currentShoesNumber); }
// Plays nothing now: the name is used the next time the character is enabled outside the bar.
void CharacterManager::SetMyAnimationName(const eng::AnimationClip& clip) { MyClipOnDisable = clip.name; }

void CharacterManager::ChangeLeftHandSorting(int) {
  if (!stopAnimationEvent) stopAnimationEvent = true;
}
void CharacterManager::ChangeRightHandSorting(int) {
  if (!stopAnimationEvent) stopAnimationEvent = true;
}
void CharacterManager::ResetMyAnimatorEventValues() { stopAnimationEvent = false; }

}  // namespace vet
