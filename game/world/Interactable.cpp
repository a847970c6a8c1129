// Sections: sprites and sorting; sounds; helpers of the drop resolutions; drop resolution; reset.
#include "game/world/Interactable.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/api/Anim.h"
#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "engine/api/Render.h"
#include "engine/api/Systems.h"
#include "engine/api/Tween.h"
#include "game/foundation/MainScript.h"
#include "game/foundation/SoundManager.h"
#include "game/world/CharacterManager.h"
#include "game/world/ClothAttacherObjects.h"
#include "game/world/FreeView.h"
#include "game/world/ItemMover.h"
#include "game/world/PlacingObjectData.h"

namespace vet {

ENG_COMPONENT(Interactable) {
  t.field("arrayOfAreasToCollideWith", &Interactable::arrayOfAreasToCollideWith);
  t.field("isAllowToDrag", &Interactable::isAllowToDrag);
  t.field("isCheckDownwards", &Interactable::isCheckDownwards);
  t.field("isAlreadyOnGround", &Interactable::isAlreadyOnGround);
  t.field("isAllowToChangeAnimation", &Interactable::isAllowToChangeAnimation);
  t.field("animationToTrigger", &Interactable::animationToTrigger);
  t.field("tappingSound", &Interactable::tappingSound);
  t.field("arrayOfObjectPlacedSounds", &Interactable::arrayOfObjectPlacedSounds);
  t.field("isLoopType", &Interactable::isLoopType);
  t.field("ClipVolume", &Interactable::ClipVolume);
  t.field("ChildOfPAO", &Interactable::ChildOfPAO);
  t.field("setMySpriteOnReset", &Interactable::setMySpriteOnReset);
  t.field("deleteOnReset", &Interactable::deleteOnReset);
  t.field("ObjectToTurnOnTap", &Interactable::ObjectToTurnOnTap);
  t.op("InteractedWith", &Interactable::InteractedWith);
  t.op("ResetMe", &Interactable::ResetMe);
  t.op("StartAction", &Interactable::StartAction);
  t.op("EndAction", &Interactable::EndAction);
}

namespace {

// The list must not be empty; the callers check that first.
template <class T>
const T& pick(const std::vector<T>& list) {
  return list[static_cast<std::size_t>(eng::Random::index(static_cast<int>(list.size())))];
}

void playEffect(const Clip& clip) {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlayEffect(clip);
}

bool hasEnabledArea(const eng::GameObject& o) {
  auto* area = o.getComponent<PlacingObjectData>();
  return area && area->enabled();
}

// Walks up from the parent, so an object does not count as being under itself.
bool isUnder(const eng::GameObject& o, const eng::GameObject& ancestor) {
  for (const eng::GameObject* p = o.parent(); p; p = p->parent())
    if (p == &ancestor) return true;
  return false;
}

// A ground object that also has an enabled area is treated as an area; with the area disabled it
// is ground again.
bool isGround(const eng::Collider& c) {
  return !hasEnabledArea(c.gameObject()) && c.gameObject().compareTag(world::kGroundTag);
}

}  // namespace

eng::AudioSource* world::addLoopSource(eng::GameObject& object, float volume) {
  auto* source = object.addComponent<eng::AudioSource>();
  source->playOnStart = false;
  source->loop = true;
  source->volume = volume;
  return source;
}

// A source that is already there is returned as it is: the volume applies just to a newly added
// one.
eng::AudioSource* world::loopSourceOf(eng::GameObject& object, float volume) {
  if (auto* own = object.getComponent<eng::AudioSource>()) return own;
  return addLoopSource(object, volume);
}

// One flag for all items: a path that sets it and ends without releasing it affects every item,
// not just this one.
void Interactable::lock(bool on) { ItemMover::stop = on; }

void Interactable::moveToInteractableLayer(eng::GameObject& object) {
  if (int layer = eng::Layers::physicsLayer(world::kInteractableLayer); layer >= 0) object.setLayer(layer);
}

bool Interactable::isDragged() const { return ItemMover::selectedItem.get() == &gameObject(); }

void Interactable::onCreate() {
  // Scale and position are local, measured against the starting parent. ResetMe can therefore
  // write them back as they are once it has attached the object there again.
  originalScale = gameObject().localScale();
  originalPosition = gameObject().localPosition();
  moveToInteractableLayer(gameObject());
}

void Interactable::onStart() {
  initParent = gameObject().parent();
  initChildOfPAO = ChildOfPAO;
  originalRotation = gameObject().localRotation();
  initAllowToDrag = isAllowToDrag;
  if (setMySpriteOnReset)
    if (eng::SpriteRenderer* r = ownRenderer()) initSprite = r->sprite;
  // Read before ChangeMySortingOrderAccordingToWorld below can shift the orders, so that ResetMe
  // returns to the order set up in the scene.
  initSortingOrder = GetLowesetSortingOrder();
  if (isLoopType) myAudioSource = world::addLoopSource(gameObject(), ClipVolume);
  if (isAlreadyOnGround) ChangeMySortingOrderAccordingToWorld();
}

// ---- sprites and sorting

std::vector<eng::SpriteRenderer*> Interactable::renderers() const {
  return gameObject().getComponentsInChildren<eng::SpriteRenderer>(true);
}

eng::SpriteRenderer* Interactable::ownRenderer() const {
  return gameObject().getComponentInChildren<eng::SpriteRenderer>(true);
}

int Interactable::GetLowesetSortingOrder() const {
  auto all = renderers();
  if (all.empty()) return 0;
  int low = all.front()->sortingOrder;
  for (auto* r : all) low = std::min(low, r->sortingOrder);
  return low;
}

int Interactable::GetHighestSortingOrder() const {
  auto all = renderers();
  if (all.empty()) return 0;
  int high = all.front()->sortingOrder;
  for (auto* r : all) high = std::max(high, r->sortingOrder);
  return high;
}

// Sprites on objects that are Interactables themselves, such as held items, do not raise the
// result, and neither do fully transparent ones.
int Interactable::GetHighestSortingOrderTapping() const {
  auto all = renderers();
  if (all.empty()) return 0;
  int high = all.front()->sortingOrder;
  for (auto* r : all)
    if (!r->gameObject().getComponent<Interactable>() && r->color.a > 0) high = std::max(high, r->sortingOrder);
  return high;
}

// A dragged item keeps the order it has in the finger. ChangeMySortingOrderAccordingToGround has
// no such check.
void Interactable::ChangeMySortingOrderAccordingToPlace(int l, const std::string& layer) {
  if (isDragged()) return;
  ChangeMySortingOrderAccordingToGround(l, layer);
}

void Interactable::ChangeMySortingOrderAccordingToGround(int l, const std::string& layer) { shiftOrders(l, layer); }

// Moves all sprites by the same amount, so their order among themselves stays. Orders 3, 5 and 9
// with l = 20 become 20, 22 and 26, and 26 is returned as the highest used. Without sprites l
// comes back unchanged.
int Interactable::shiftOrders(int l, const std::string& layer) {
  auto all = renderers();
  if (all.empty()) return l;
  int low = all.front()->sortingOrder, high = low;
  for (auto* r : all) {
    low = std::min(low, r->sortingOrder);
    high = std::max(high, r->sortingOrder);
  }
  for (auto* r : all) {
    r->sortingLayerName = layer;
    r->sortingOrder = l + r->sortingOrder - low;
  }
  return l + high - low;
}

void Interactable::ChangeMySortingOrderAccordingToWorld() {
  // Collects the objects that may overlap this one on the screen, sorts them by height and hands
  // out consecutive ranges of orders, so that whatever stands lower is drawn in front.
  eng::PhysicsWorld& physics = eng::system<eng::PhysicsWorld>();
  eng::GameObject* dragged = ItemMover::selectedItem.get();
  std::vector<Interactable*> group{this};
  // Each object is looked at once, however many members it touches.
  std::unordered_set<const eng::GameObject*> seen{&gameObject()};
  seen.reserve(64);
  auto join = [&](eng::Collider& c, bool freeOnly) {
    // The insert marks the object as seen and tests it in one step; the dragged item is left out
    // before that.
    if (&c.gameObject() == dragged || !seen.insert(&c.gameObject()).second) return;
    auto* other = c.gameObject().getComponent<Interactable>();
    if (!other) return;
    if (freeOnly && other->ChildOfPAO) {
      seen.erase(&c.gameObject());  // a placed object may still join from straight above
      return;
    }
    group.push_back(other);
  };
  // Free objects touching the group, directly or through others (the group grows while it is walked).
  for (std::size_t k = 0; k < group.size(); ++k)
    if (auto* box = group[k]->gameObject().getComponent<eng::BoxCollider>())
      for (eng::Collider* c : physics.touching(*box)) join(*c, true);
  // Everything straight above this object, placed or not.
  for (eng::Collider* c : rayFrom({0, 1})) join(*c, false);
  // Highest on the screen first; on equal heights the earlier member of the group.
  std::vector<std::pair<float, Interactable*>> byHeight;
  byHeight.reserve(group.size());
  for (Interactable* m : group) byHeight.emplace_back(m->gameObject().position().y, m);
  std::stable_sort(byHeight.begin(), byHeight.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

  // Without a MainScript the numbering starts at 0.
  int order = MainScript::instance ? MainScript::instance->minimumSortingOrderForScene : 0;
  for (auto& [y, m] : byHeight) {
    // Placed members are passed over because their order comes from the area they are in;
    // characters in the bar are skipped below.
    if (&m->gameObject() == dragged || m->ChildOfPAO) continue;
    if (m->gameObject().compareTag(world::kCharacterTag)) {
      auto* character = dynamic_cast<CharacterManager*>(m);
      if (!character || character->isInCharacterBar) continue;
    }
    // Ranges do not overlap: a member given 10 that ends at 12 makes the next one start at 13.
    order = m->shiftOrders(order, world::kDefaultLayer) + 1;
  }
}

// ---- sounds

void Interactable::PlayLoopSound() {
  // The source is created in onStart when isLoopType is set, so for other items this does nothing.
  if (!myAudioSource || arrayOfObjectPlacedSounds.empty()) return;
  myAudioSource->clip = pick(arrayOfObjectPlacedSounds);
  myAudioSource->play();
}

void Interactable::StopLoopSound() {
  if (!myAudioSource) return;
  myAudioSource->stop();
  myAudioSource->clip = nullptr;
}

void Interactable::PlayARandomPlaceOrItemSound(const std::vector<Clip>& PODSounds, bool isLoop,
                                               eng::AudioSource* mySource) {
  // The area's sounds take precedence and follow isLoop; the item's own are used when the area has
  // none and follow isLoopType. A looping sound without a source stays silent.
  if (!PODSounds.empty()) {
    const Clip& clip = pick(PODSounds);
    if (!isLoop) {
      playEffect(clip);
    } else if (mySource) {
      mySource->clip = clip;
      mySource->play();
    }
  } else if (!arrayOfObjectPlacedSounds.empty()) {
    if (isLoopType)
      PlayLoopSound();
    else
      playEffect(pick(arrayOfObjectPlacedSounds));
  }
}

void Interactable::StartAction() { OnTouchDown.raise(); }
void Interactable::EndAction() { OnTouchEnded.raise(); }

// ---- helpers of the drop resolutions

PlacingObjectData* Interactable::areaOf(eng::Collider& collider, bool requireEnabled,
                                        std::vector<int>& indices) const {
  // Cleared first, so callers can reuse one vector. An area is returned only if its collider is
  // listed in arrayOfAreasToCollideWith, and indices then holds its places in that list; with
  // nullptr it is empty.
  indices.clear();
  auto* area = collider.gameObject().getComponent<PlacingObjectData>();
  if (!area || (requireEnabled && !area->enabled())) return nullptr;
  for (std::size_t i = 0; i < arrayOfAreasToCollideWith.size(); ++i)
    if (arrayOfAreasToCollideWith[i].get() == &collider) indices.push_back(static_cast<int>(i));
  return indices.empty() ? nullptr : area;
}

void Interactable::enableInnerAreas(bool on) {
  for (auto* area : gameObject().getComponentsInChildren<PlacingObjectData>(false)) area->setColliderEnabled(on);
}

// Goes through the check for dragging, so it has no effect while the item is held.
void Interactable::placeOrder(PlacingObjectData& area) {
  ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), world::kDefaultLayer);
}

eng::Animator* Interactable::animator() const { return gameObject().getComponent<eng::Animator>(); }

void Interactable::playOwn(const std::shared_ptr<eng::AnimationClip>& clip) const {
  if (eng::Animator* a = animator(); a && clip) a->play(clip->name);
}

std::vector<eng::Collider*> Interactable::probe(float radius) const {
  return eng::system<eng::PhysicsWorld>().overlapCircle(gameObject().position().xy(), radius);
}

std::vector<eng::Collider*> Interactable::rayFrom(eng::Vec2 direction) const {
  std::vector<eng::Collider*> out;
  for (const eng::RayHit& hit : eng::system<eng::PhysicsWorld>().raycastAll(
           gameObject().position().xy(), direction, eng::PhysicsWorld::kMaxRayDistance))
    out.push_back(hit.collider);
  return out;
}

// Distance is measured to the ground object's position, not to the point the ray hit, and ground
// at a distance of 100 or more is ignored.
eng::GameObject* Interactable::nearestGroundBelow() const {
  eng::GameObject* best = nullptr;
  float bestDistance = 100;
  eng::Vec3 here = gameObject().position();
  for (eng::Collider* c : rayFrom({0, -1})) {
    if (!c->gameObject().compareTag(world::kGroundTag)) continue;
    float d = eng::Vec3::distance(here, c->gameObject().position());
    if (d < bestDistance) {
      bestDistance = d;
      best = &c->gameObject();
    }
  }
  return best;
}

void Interactable::refitCollider() {
  auto* box = gameObject().getComponent<eng::BoxCollider>();
  eng::SpriteRenderer* r = gameObject().getComponent<eng::SpriteRenderer>();
  if (!box || !r || !r->sprite) return;
  eng::Vec2 size = r->drawnSize();
  box->size = size;
  // Moves the box from the pivot to the middle of the picture: a sprite of 2 by 1 with its pivot
  // at the middle of the bottom edge (0.5, 0) gets the offset (0, 0.5).
  box->offset = {(0.5f - r->sprite->pivot.x) * size.x, (0.5f - r->sprite->pivot.y) * size.y};
}

// Returns the index of the best point, or -1 for a bad index, an area without points, or no free
// point.
int Interactable::FindNearestAvailableChildPointInArea(int index) const {
  if (index < 0 || index >= static_cast<int>(arrayOfAreasToCollideWith.size())) return -1;
  eng::Collider* collider = arrayOfAreasToCollideWith[static_cast<std::size_t>(index)].get();
  auto* area = collider ? collider->gameObject().getComponent<PlacingObjectData>() : nullptr;
  if (!area || area->arrayOfPoints.empty()) return -1;
  constexpr float kTaken = 100;
  eng::Vec3 here = gameObject().position();
  // A free point scores its distance, a missing one or one holding another item 100, and the point
  // this item already hangs on -1, which beats any distance. Scores of 100, 2.5 and -1 choose
  // index 2.
  auto score = [&](const eng::Handle<eng::GameObject>& point) {
    if (!point) return kTaken;
    if (point->childCount() == 0) return eng::Vec3::distance(here, point->position());
    return gameObject().parent() == point.get() ? -1.f : kTaken;
  };
  float best = score(area->arrayOfPoints[0]);
  int result = best == kTaken ? -1 : 0;
  for (std::size_t i = 1; i < area->arrayOfPoints.size(); ++i) {
    float s = score(area->arrayOfPoints[i]);
    if (s < best) {
      best = s;
      result = static_cast<int>(i);
    }
  }
  return result;
}

// ---- drop resolution

void Interactable::InteractedWith() {
  // An area under the item takes it at once, while ground is merely remembered, so an area found
  // later among the colliders still wins. Only when nothing under the item settles the drop does
  // the ray downwards decide.
  std::vector<int> indices;
  eng::Collider* ground = nullptr;
  bool overFullArea = false;
  for (eng::Collider* c : probe(world::kProbeRadius)) {
    if (PlacingObjectData* area = areaOf(*c, true, indices)) {
      eng::Log::info("Object is dragged inside an area");
      if (area->arrayOfPoints.empty()) return freePlacement(*area);
      lock(true);
      for (int i : indices)
        if (int p = FindNearestAvailableChildPointInArea(i); p >= 0)
          return pointPlacement(*area, *area->arrayOfPoints[static_cast<std::size_t>(p)]);
      // Remembered instead of acted on, because another collider under the item may be an area
      // with room.
      overFullArea = true;
    } else if (isGround(*c)) {
      eng::Log::info("Ground here");
      ground = c;
    }
  }
  if (overFullArea) {
    // Tried before going back: a free point of another listed area within kFreePlaceReach.
    if (auto [area, point] = nearestFreePlace(true); point) return pointPlacement(*area, *point);
    return backToPickUp();
  }
  // Such an item does not look for areas below it; it goes straight to the nearest ground.
  if (!isCheckDownwards) {
    eng::Log::info("Ground here1");
    return DetectNearestGround(false);
  }
  if (ground) {
    eng::Log::info("Ground here2");
    enableInnerAreas();
    // Becomes a sibling of the ground object, not its child, and stays at the height where it was
    // let go.
    gameObject().setParent(ground->gameObject().parent());
    ChangeMySortingOrderAccordingToWorld();
    lock(false);
    return;
  }
  eng::GameObject* groundBelow = nullptr;
  // As with the probe, a listed area with room ends the search and ground is just noted. A full
  // area is passed over here.
  for (eng::Collider* c : rayFrom({0, -1})) {
    if (PlacingObjectData* area = areaOf(*c, true, indices)) {
      eng::Log::info("We raycasted and get an area with points or nor..");
      if (area->arrayOfPoints.empty()) return fallingPlacement(*area);
      lock(true);
      for (int i : indices)
        if (int p = FindNearestAvailableChildPointInArea(i); p >= 0)
          return pointPlacementByRay(*area, *area->arrayOfPoints[static_cast<std::size_t>(p)]);
    } else if (isGround(*c)) {
      eng::Log::info("Ground here3");
      enableInnerAreas();
      groundBelow = &c->gameObject();
    }
  }
  if (!groundBelow) return ResetMe();
  gameObject().setParent(groundBelow->parent());
  DetectNearestGround(false);
  eng::Log::info("Ground here4");
}

// The item stays where it was dropped and hangs under the area. Nothing moves, so the lock is
// released straight away.
void Interactable::freePlacement(PlacingObjectData& area) {
  gameObject().setParent(&area.gameObject());
  gameObject().setLocalScale(originalScale);
  ChildOfPAO = true;
  enableInnerAreas();
  placeOrder(area);
  playOwn(animationToTrigger);
  lock(false);
}

// Under a parent drawn at scale 1 the change is immediate. Under one drawn at 0.8, an item of
// scale 1 is left by setParent with a local scale of 1.25, and the tween brings it to 1, so it
// shrinks smoothly instead of jumping. A null parent counts as scale 1.
void Interactable::TakeOwnScale(const eng::GameObject* across) {
  eng::Vec3 drawn = across ? across->lossyScale() : eng::Vec3{1, 1, 1};
  if (drawn.x == 1 && drawn.y == 1) return gameObject().setLocalScale(originalScale);
  eng::Tween::scale(gameObject(), originalScale, world::kSnapSeconds);  // from the size setParent kept
}

// The common part of both point landings. The parent is set before TakeOwnScale, which starts from
// the local scale setParent leaves behind, and SetMeAfterPlacing delays the sorting until the item
// has arrived.
void Interactable::snapOntoPoint(PlacingObjectData& area, eng::GameObject& point, bool foundByRay) {
  PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType, area.myAudioSource.get());
  gameObject().setParent(&point);
  ChildOfPAO = true;
  TakeOwnScale(&point);
  gameObject().setLocalRotation(originalRotation);
  if (!area.SetMeAfterPlacing) placeOrder(area);
  enableInnerAreas();
  eng::Handle<Interactable> self(this);
  eng::Handle<PlacingObjectData> placedIn(&area);
  eng::Handle<eng::GameObject> at(&point);
  // Item, area and point may each be destroyed during the snap, so they are checked through
  // handles; the lock is released in any case.
  auto landed = [self, placedIn, at] {
    if (self && placedIn && placedIn->SetMeAfterPlacing) self->placeOrder(*placedIn);
    lock(false);
    if (placedIn) placedIn->PlayObjectPlacedEvent(at.get());
  };
  // A local move to zero follows a point that moves meanwhile; the other goes to the world
  // position the point has now.
  if (foundByRay)
    eng::Tween::moveLocal(gameObject(), {0, 0, 0}, world::kSnapSeconds).onComplete(landed);
  else
    eng::Tween::move(gameObject(), point.position(), world::kSnapSeconds).onComplete(landed);
}

// ResetMe writes originalScale back, so the item does not stay at size 0.
void Interactable::shrinkAway() {
  eng::Handle<Interactable> self(this);
  eng::Tween::scale(gameObject(), 0.f, world::kSnapSeconds).onComplete([self] {
    if (self) self->ResetMe();
  });
}

// After the snap has started, one follow-up at most applies: sending the item back, playing the
// area's clip, or triggering the item's animation on the area.
void Interactable::pointPlacement(PlacingObjectData& area, eng::GameObject& point) {
  snapOntoPoint(area, point, false);
  if (area.isTouchedObjectReset) return shrinkAway();
  if (area.clipToPlay) return playPlacedClip(area);
  if (animationToTrigger && area.enabled() && isAllowToChangeAnimation) {
    // The object sits on the point at once and the area's own animator takes over; the snap never finishes.
    eng::Tween::pause(gameObject());
    gameObject().setLocalPosition({0, 0, 0});
    if (auto* areaAnimator = area.gameObject().getComponent<eng::Animator>()) areaAnimator->play(animationToTrigger->name);
    if (auto* owner = area.gameObject().getComponent<Interactable>()) owner->isAllowToChangeAnimation = false;
    // The paused snap does not reach its completion callback, which would have released the lock,
    // so it is released here.
    lock(false);
  }
}

// Plays the area's clip on the item's own animator, or on MyParent when UseAnimattorOfParent is
// set. Without a clip nothing happens.
void Interactable::playPlacedClip(PlacingObjectData& area) {
  if (!area.clipToPlay) return;
  if (!area.UseAnimattorOfParent) return playOwn(area.clipToPlay);
  if (area.MyParent) {
    area.MyParent->play(area.clipToPlay->name);
    if (auto* owner = area.MyParent->gameObject().getComponent<Interactable>()) owner->isAllowToChangeAnimation = false;
  }
  area.ForOnceTimeCalling = false;
}

void Interactable::fallingPlacement(PlacingObjectData& area) {
  gameObject().setParent(&area.gameObject());
  gameObject().setLocalScale(originalScale);
  placeOrder(area);
  enableInnerAreas();
  eng::Handle<Interactable> self(this);
  eng::Vec3 here = gameObject().position();
  // Falls to the height of the area's position, with x kept and z set to 0. ChildOfPAO turns true
  // on arrival, but the lock is released below without waiting for it.
  eng::Tween::move(gameObject(), {here.x, area.gameObject().position().y, 0}, world::kFallSeconds).onComplete([self] {
    if (self) self->ChildOfPAO = true;
  });
  playOwn(animationToTrigger);
  lock(false);
}

// The landing for an area found by the ray: the snap runs to its end here, as animationToTrigger
// is not used.
void Interactable::pointPlacementByRay(PlacingObjectData& area, eng::GameObject& point) {
  snapOntoPoint(area, point, true);
  if (area.isTouchedObjectReset) {
    eng::Log::info("Check 2");
    shrinkAway();
  }
  playPlacedClip(area);
}

// Looks through the listed areas for the closest free point nearer than kFreePlaceReach; both
// halves of the pair are null when there is none. Areas whose collider is off or whose object is
// inactive are skipped.
std::pair<PlacingObjectData*, eng::GameObject*> Interactable::nearestFreePlace(bool requireEnabled) const {
  std::pair<PlacingObjectData*, eng::GameObject*> best{nullptr, nullptr};
  float bestDistance = world::kFreePlaceReach;
  eng::Vec3 here = gameObject().position();
  for (std::size_t i = 0; i < arrayOfAreasToCollideWith.size(); ++i) {
    eng::Collider* c = arrayOfAreasToCollideWith[i].get();
    auto* area = c ? c->gameObject().getComponent<PlacingObjectData>() : nullptr;
    if (!area || (requireEnabled && !area->enabled()) || !c->enabled() || !c->gameObject().activeInHierarchy())
      continue;
    int p = FindNearestAvailableChildPointInArea(static_cast<int>(i));
    if (p < 0) continue;
    eng::GameObject* point = area->arrayOfPoints[static_cast<std::size_t>(p)].get();
    float d = eng::Vec3::distance(here, point->position());
    if (d < bestDistance) {
      bestDistance = d;
      best = {area, point};
    }
  }
  return best;
}

void Interactable::backToPickUp() {
  // The drop made from the pick-up position can find a full area again and come back here. The
  // flag turns that second visit into a reset, which ends the recursion.
  if (redroppingFromPickUp_) return ResetMe();
  eng::Log::info("The place is full: back to where it was picked up");
  // Detached first, so that the object is free of the parent it was dropped under before it takes
  // its old world position.
  gameObject().setParent(nullptr);
  gameObject().setPosition(ItemMover::previousPosition);
  redroppingFromPickUp_ = true;
  InteractedWith();
  redroppingFromPickUp_ = false;
}

// Returns the x for the object's position at which its box, once down at groundY, is in view and
// beside what lies there. Without a box the given x is returned.
float Interactable::clearLandingX(float x, float groundY) const {
  auto* box = gameObject().getComponent<eng::BoxCollider>();
  if (!box) return x;
  eng::Bounds own = box->bounds();
  // The box is moved in thought to the landing place, so heights are compared where it will lie,
  // not where it is now.
  eng::Vec2 shift{x - gameObject().position().x, groundY - gameObject().position().y};
  eng::Vec2 half = own.extents;
  float y = own.center.y + shift.y;
  const FreeView::Span free = FreeView::at(half, y);
  const float lo = free.lo, hi = free.hi;
  // The search works with the box's centre, the result with the object's position. An object at x
  // 2 with its box centred at 2.3 has an offset of 0.3, so a centre found at 5.3 returns 5.
  float centerOffset = own.center.x - gameObject().position().x;
  // What lies there already (free or placed, characters too), by their boxes.
  std::vector<eng::Bounds> lying;
  eng::GameObject* dragged = ItemMover::selectedItem.get();
  float reach = std::max(half.x, half.y) + world::kFreePlaceReach;
  // The circle just gathers candidates; the height test further down keeps those whose rows
  // overlap the landing box.
  for (eng::Collider* c : eng::system<eng::PhysicsWorld>().overlapCircle({x + centerOffset, y}, reach)) {
    eng::GameObject& o = c->gameObject();
    auto* other = o.getComponent<Interactable>();
    if (!other || other == this || &o == dragged || !c->enabled()) continue;
    if (auto* character = dynamic_cast<CharacterManager*>(other); character && character->isInCharacterBar) continue;
    // What the object carries falls with it and is no obstacle.
    if (isUnder(o, gameObject())) continue;
    eng::Bounds b = c->bounds();
    if (std::abs(b.center.y - y) < b.extents.y + half.y) lying.push_back(b);
  }
  auto clashWith = [&](float cx) -> const eng::Bounds* {
    for (const eng::Bounds& b : lying)
      if (std::abs(b.center.x - cx) < b.extents.x + half.x) return &b;
    return nullptr;
  };
  // Step beside whatever is there, to the nearer side that stays in view, a few times at most.
  float cx = free.clamp(x + centerOffset);
  // Stepping clear of one box can run into the next, even back and forth, so the number of steps
  // is limited. If neither side fits the view, the object lands overlapping.
  for (int step = 0; step < 8; ++step) {
    const eng::Bounds* b = clashWith(cx);
    if (!b) break;
    // With a half width of 0.5, a box from 1 to 3 and a gap g, the candidates are 0.5 - g and 3.5
    // + g. From cx 1.8 the left one is nearer and is taken if it is in view.
    float left = b->min().x - half.x - world::kLandingGap, right = b->max().x + half.x + world::kLandingGap;
    bool leftFits = left >= lo, rightFits = right <= hi;
    if (leftFits && (!rightFits || cx - left <= right - cx))
      cx = left;
    else if (rightFits)
      cx = right;
    else
      break;
  }
  return cx - centerOffset;
}

// The object can drift sideways during the fall, to the x from clearLandingX, and keeps its z. The
// lock is not handled here: the caller's landed callback has to release it.
void Interactable::fallOnto(eng::GameObject& ground, std::function<void()> landed) {
  eng::Vec3 here = gameObject().position();
  float y = ground.position().y;
  eng::Tween::move(gameObject(), {clearLandingX(here.x, y), y, here.z}, world::kFallSeconds)
      .onComplete(std::move(landed));
}

// True means it may already stand on ground: if some lies within the probe radius it is sorted in
// place. False starts with the fall.
void Interactable::DetectNearestGround(bool onGround) {
  if (onGround) {
    eng::Log::info("over Ground");
    for (eng::Collider* c : probe(world::kProbeRadius))
      if (c->gameObject().compareTag(world::kGroundTag)) {
        ChangeMySortingOrderAccordingToWorld();
        lock(false);
        return;
      }
  }
  eng::Log::info("Raycasting Ground");
  eng::GameObject* ground = nearestGroundBelow();
  // With no ground anywhere below there is nowhere to fall to: the object goes back to its start.
  if (!ground) return ResetMe();
  eng::Handle<Interactable> self(this);
  fallOnto(*ground, [self] {
    // Released before the handle is checked, so an item destroyed during the fall does not leave
    // the lock set.
    lock(false);
    if (self) self->ChangeMySortingOrderAccordingToWorld();
  });
}

// ---- reset

void Interactable::ResetMe() {
  // Raised before anything changes, so listeners hear of the reset while the object is still where
  // it was, and also when it is about to be deleted.
  OnReset.raise();
  if (deleteOnReset) {
    eng::destroy(&gameObject());
    lock(false);
    return;
  }
  eng::GameObject& me = gameObject();
  eng::GameObject* start = initParent.get();
  // Another object has taken the place this one started in.
  bool placeTaken = false;
  // Matters just for items that began as placed: any other child now under the starting parent
  // counts as having taken the place.
  if (initChildOfPAO && start)
    for (const auto& child : start->children()) placeTaken |= child.get() != &me;
  // The local values below were recorded under this parent, so it is attached first.
  me.setParent(start, false);
  me.setLocalScale(originalScale);
  me.setLocalPosition(originalPosition);
  me.setRotation(originalRotation);
  // Interactables still hanging under this one go back to their own starting places too, instead
  // of travelling along with it.
  for (Interactable* inner : me.getComponentsInChildren<Interactable>(false))
    if (inner != this) inner->ResetMe();
  isAllowToDrag = initAllowToDrag;
  ChildOfPAO = initChildOfPAO;
  if (setMySpriteOnReset)
    if (eng::SpriteRenderer* r = ownRenderer()) r->sprite = initSprite;
  if (auto* c = me.getComponent<eng::Collider>()) c->setEnabled(true);
  // The sprite of a piece of clothing may have changed since the start, so its box is measured
  // again after the sprite is restored.
  if (dynamic_cast<ClothAttacherObjects*>(this)) refitCollider();
  if (placeTaken) {
    // Let go of the shared parent and made free and draggable, so that the new drop treats it as
    // an unplaced item.
    me.setParent(nullptr);
    ChildOfPAO = false;
    isAllowToDrag = true;
    // Dropped anew from its starting place. A drop that fails again stays there instead of resetting forever.
    if (!redroppingFromReset_) {
      redroppingFromReset_ = true;
      InteractedWith();
      redroppingFromReset_ = false;
    }
  } else if (isAlreadyOnGround) {
    // Items that start on the ground are sorted anew among their neighbours; the others return to
    // the order recorded in onStart.
    ChangeMySortingOrderAccordingToWorld();
  } else {
    ChangeMySortingOrderAccordingToPlace(initSortingOrder, world::kDefaultLayer);
  }
  lock(false);
}

}  // namespace vet
