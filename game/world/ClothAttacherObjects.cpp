/*
 * Keeps one number per item, currentIndexHolding, and turns it into a sprite of the folded or the
 * unfolded list through show, which switches the object off when the number has no sprite.
 * InteractedWith resolves a drop in a fixed order: a character that takes the item, a listed area
 * under it, ground under it, then whatever a ray straight down meets, and ResetMe last. putOn
 * trades the number with the character, so the same object carries on as the piece taken off. The
 * number outlives the room in FriendsRegister, written in onDestroy and read in onStart under the
 * object's name. Landings that move the item release the shared drag lock from the tween's
 * completion.
 */
#include "game/world/ClothAttacherObjects.h"

#include <algorithm>
#include <utility>

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "engine/api/Systems.h"
#include "engine/api/Tween.h"
#include "game/world/CharacterManager.h"
#include "game/world/FriendsRegister.h"
#include "game/world/PlacingObjectData.h"

namespace vet {

ENG_COMPONENT(ClothAttacherObjects) {
  t.inherit<Interactable>();
  t.field("currentIndexHolding", &ClothAttacherObjects::currentIndexHolding);
  t.field("arrayOfFoldedTextures", &ClothAttacherObjects::arrayOfFoldedTextures);
  t.field("arrayofUnFoldedTexture", &ClothAttacherObjects::arrayofUnFoldedTexture);
  t.field("myFoldedArea", &ClothAttacherObjects::myFoldedArea);
  t.field("targetObjectTag", &ClothAttacherObjects::targetObjectTag);
  t.op("GoToGround", &ClothAttacherObjects::GoToGround);
}

namespace {
constexpr const char* kDressTag = "Dress";
constexpr const char* kShoesTag = "Shoes";
}  // namespace

void ClothAttacherObjects::onStart() {
  Interactable::onStart();
  mySpriteRenderer = gameObject().getComponent<eng::SpriteRenderer>();
  // What it held when its room went last (a character may have swapped it).
  auto& held = FriendsRegister::clothes();
  // An equal number skips the block, so the scene's sprite and collider stay as they were set up.
  if (auto it = held.find(gameObject().name()); it != held.end() && it->second != currentIndexHolding) {
    // Whether it lies folded is read from the sprite the scene gave it, so this must come before
    // show replaces that sprite. A sprite missing from the folded list counts as unfolded.
    bool folded = mySpriteRenderer && std::find(arrayOfFoldedTextures.begin(), arrayOfFoldedTextures.end(),
                                                mySpriteRenderer->sprite) != arrayOfFoldedTextures.end();
    currentIndexHolding = it->second;
    show(folded ? arrayOfFoldedTextures : arrayofUnFoldedTexture);
  }
}

// A number of -1 is stored too: an item that became nothing is switched off again by show when its
// room next starts.
void ClothAttacherObjects::onDestroy() { FriendsRegister::clothes()[gameObject().name()] = currentIndexHolding; }

void ClothAttacherObjects::show(const std::vector<std::shared_ptr<eng::Sprite>>& looks) {
  // The handle is filled in onStart; looking the renderer up here lets show work before that has
  // run.
  eng::SpriteRenderer* r = mySpriteRenderer ? mySpriteRenderer.get() : gameObject().getComponent<eng::SpriteRenderer>();
  if (!r) return;
  // A character that wore nothing of this slot hands back nothing: the item goes.
  if (currentIndexHolding < 0 || currentIndexHolding >= static_cast<int>(looks.size())) {
    // An index past the list ends here as well: with 3 sprites, 0 to 2 are drawn and 3 switches
    // the object off. InteractedWith checks activeSelf after putOn for this reason.
    gameObject().setActive(false);
    return;
  }
  r->sprite = looks[static_cast<std::size_t>(currentIndexHolding)];
  // Comes after the sprite change, because the box is measured from the sprite now shown.
  refitCollider();
}

void ClothAttacherObjects::ShowUnfolded() { show(arrayofUnFoldedTexture); }
void ClothAttacherObjects::Refold() { show(arrayOfFoldedTextures); }

// Compares collider identity, not the game object or its tag. An area outside the list leaves the
// look as it is.
void ClothAttacherObjects::foldCheck(const eng::Collider& area) {
  for (const auto& folded : myFoldedArea)
    if (folded.get() == &area) return Refold();
}

void ClothAttacherObjects::hideFirstChild() {
  if (gameObject().childCount() > 0) gameObject().child(0)->setActive(false);
}

// Returns false with nothing changed when the collider has no CharacterManager, or the character
// refuses clothes or is in the bar; the caller then goes on looking.
bool ClothAttacherObjects::putOn(eng::Collider& collider) {
  auto* character = collider.gameObject().getComponent<CharacterManager>();
  if (!character || !character->willChangeDress || character->isInCharacterBar) return false;
  eng::Log::info("Changing Clothes");
  if (gameObject().compareTag(kDressTag)) {
    // The swap comes first because both sides read their new number from it. If the character
    // wears 2 and the item holds 0, the character is dressed in 0 and Refold below shows folded
    // sprite 2. If the character wore -1, the item gets -1 and Refold switches it off.
    std::swap(character->currentDressNumber, currentIndexHolding);
    character->ChangeMyDressTo(character->currentDressNumber);
  } else if (gameObject().compareTag(kShoesTag)) {
    eng::Log::info("changing shoes");
    std::swap(character->currentShoesNumber, currentIndexHolding);
    character->ChangeMyShoesTo(character->currentShoesNumber);
  }
  Refold();
  hideFirstChild();
  return true;
}

void ClothAttacherObjects::InteractedWith() {
  eng::SpriteRenderer* r = gameObject().getComponent<eng::SpriteRenderer>();
  // A sprite 2 units wide is probed with radius 0.5; without a renderer the radius is 0.
  float radius = kProbeWidthShare * (r ? r->bounds().size().x : 0);
  std::vector<int> indices;
  auto under = probe(radius);
  // A character that can wear the item comes first, then the areas, then the ground, whatever the order of
  // the colliders: a character or a wardrobe always stands on some floor strip.
  for (eng::Collider* c : under)
    if (c->gameObject().compareTag(targetObjectTag) && putOn(*c)) {
      if (!gameObject().activeSelf()) return lock(false);  // it became nothing: there is nothing to fall
      // Passing false skips the test for ground under the item, so it falls from the character
      // instead of settling at the height where it was let go.
      return DetectNearestGround(false);
    }
  bool onGround = false;
  for (eng::Collider* c : under) {
    // A character that refused the item in the first loop is passed over, even if it carries an
    // area of its own.
    if (c->gameObject().compareTag(targetObjectTag)) continue;
    // False lets areas with a disabled PlacingObjectData count, unlike the general resolution in
    // Interactable, which asks for enabled ones.
    if (PlacingObjectData* area = areaOf(*c, false, indices)) {
      for (int i : indices) {
        eng::Log::info("Object is dragged inside an area");
        if (area->arrayOfPoints.empty()) {
          gameObject().setParent(&area->gameObject());
          // Set after setParent, since changing the parent can alter the local scale.
          gameObject().setLocalScale(originalScale);
          foldCheck(*c);
          placeOrder(*area);
          ChildOfPAO = true;
          lock(false);
          return;
        }
        // A full area does not end the search: the remaining colliders and then the ray still get
        // their turn.
        if (int p = FindNearestAvailableChildPointInArea(i); p >= 0)
          return pointPlacement(*area, *area->arrayOfPoints[static_cast<std::size_t>(p)]);
      }
    } else if (c->gameObject().compareTag(world::kGroundTag)) {
      onGround = true;
    }
  }
  // Ground counts only once no area has taken the item, wherever it came among the colliders. The
  // item stays where it was let go, so the lock is released at once.
  if (onGround) {
    eng::Log::info("Ground Detected");
    Refold();
    hideFirstChild();
    ChangeMySortingOrderAccordingToWorld();
    lock(false);
    return;
  }
  auto hits = eng::system<eng::PhysicsWorld>().raycastAll(gameObject().position().xy(), {0, -1},
                                                      eng::PhysicsWorld::kMaxRayDistance);
  eng::Log::info("Raycast " + std::to_string(hits.size()));
  eng::Handle<ClothAttacherObjects> self(this);
  // The hits are tried in the order given, and the first area with room, or the first ground,
  // decides.
  for (const eng::RayHit& hit : hits) {
    eng::Collider& c = *hit.collider;
    eng::Log::info("Overlap " + c.gameObject().name());
    if (PlacingObjectData* area = areaOf(c, false, indices)) {
      eng::Log::info("We raycasted and get an area with points or nor..");
      if (area->arrayOfPoints.empty()) {
        gameObject().setParent(&area->gameObject());
        gameObject().setLocalScale(originalScale);
        foldCheck(c);
        placeOrder(*area);
        ChildOfPAO = true;
        // It drops straight down to the height of the area's own position: x is kept and z becomes
        // 0. The lock is held until it lands.
        eng::Vec3 here = gameObject().position();
        eng::Tween::move(gameObject(), {here.x, area->gameObject().position().y, 0}, world::kFallSeconds)
            .onComplete([] { lock(false); });
        return;
      }
      for (int i : indices) {
        int p = FindNearestAvailableChildPointInArea(i);
        if (p < 0) continue;
        eng::GameObject& point = *area->arrayOfPoints[static_cast<std::size_t>(p)];
        gameObject().setParent(&point);
        gameObject().setLocalScale(originalScale);
        foldCheck(c);
        placeOrder(*area);
        eng::Tween::move(gameObject(), point.position(), world::kSnapSeconds).onComplete([self] {
          if (self) self->ChildOfPAO = true;
          lock(false);
        });
        return playPlacedClip(*area);
      }
      // A full area is passed over, so the item falls on to what the ray met after it.
      continue;
    }
    if (c.gameObject().compareTag(world::kGroundTag)) return DetectNearestGround(false);
  }
  ResetMe();
}

// The landing on a point for clothes. Unlike snapOntoPoint it leaves the rotation alone, checks
// for folding, and sets ChildOfPAO when the snap ends, not when it begins.
void ClothAttacherObjects::pointPlacement(PlacingObjectData& area, eng::GameObject& point) {
  PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType, area.myAudioSource.get());
  gameObject().setParent(&point);
  gameObject().setLocalScale(originalScale);
  if (eng::Collider* c = area.collider()) foldCheck(*c);
  placeOrder(area);
  eng::Handle<ClothAttacherObjects> self(this);
  eng::Tween::move(gameObject(), point.position(), world::kSnapSeconds).onComplete([self] {
    if (self) self->ChildOfPAO = true;
    lock(false);
  });
  // Such an area takes the item and gives it back: it shrinks while it moves to the point, then
  // leaves its parent, jumps to originalPosition at size 0 and grows to originalScale over one
  // second.
  if (area.isTouchedObjectReset) {
    eng::Tween::scale(gameObject(), 0.f, world::kSnapSeconds).onComplete([self] {
      if (!self) return;
      self->gameObject().setParent(nullptr);
      self->gameObject().setPosition(self->originalPosition);
      eng::Tween::scale(self->gameObject(), self->originalScale, kReturnSeconds);
    });
  }
  playPlacedClip(area);
}

// With onGround true it settles where it is if ground lies within the probe radius; otherwise, and
// for false, it falls to the nearest ground below, or resets when there is none.
void ClothAttacherObjects::DetectNearestGround(bool onGround) {
  if (onGround)
    for (eng::Collider* c : probe(world::kProbeRadius))
      if (c->gameObject().compareTag(world::kGroundTag)) {
        Refold();
        ChangeMySortingOrderAccordingToWorld();
        lock(false);
        return;
      }
  eng::GameObject* ground = nearestGroundBelow();
  if (!ground) return ResetMe();
  Refold();
  // The item may be destroyed during the fall, so the callback checks the handle; the lock is
  // released either way. Sorting waits for the landing because it depends on the height on the
  // screen.
  eng::Handle<ClothAttacherObjects> self(this);
  // Beside the character it came off (or whatever lies there), never hidden behind it.
  fallOnto(*ground, [self] {
    if (self) self->ChangeMySortingOrderAccordingToWorld();
    lock(false);
  });
}

// Searches all objects tagged as ground by distance to their positions, not just those below, and
// moves the item in y alone. It does not touch the drag lock, and without any ground the item is
// folded and stays put.
void ClothAttacherObjects::GoToGround() {
  eng::Log::info("ground");
  eng::GameObject* nearest = nullptr;
  float best = 0;
  for (eng::GameObject* g : eng::system<eng::SceneManager>().findAllWithTag(world::kGroundTag)) {
    float d = eng::Vec3::distance(gameObject().position(), g->position());
    // The first ground is taken whatever its distance; on equal distances the earlier one stays.
    if (!nearest || d < best) {
      nearest = g;
      best = d;
    }
  }
  Refold();
  hideFirstChild();
  if (!nearest) return;
  eng::Handle<ClothAttacherObjects> self(this);
  eng::Tween::moveY(gameObject(), nearest->position().y, world::kFallSeconds).onComplete([self] {
    if (self) self->ChangeMySortingOrderAccordingToWorld();
  });
}

}  // namespace vet
