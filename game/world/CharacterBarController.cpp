/*
 * Runs the character strip of a world scene: slides it in and out, scrolls it, opens gaps in it
 * and parks characters dropped on it. The start code places the bar out of view, then records its
 * height and the camera's, and both slides aim at these stored heights. A touch that begins on the
 * bar stores the pointer and bar positions, its moves scroll the bar or shift parked characters,
 * and its end may park a dragged one. No separate list of parked characters is kept: who is
 * parked, and which points are free, is read from the points' children.
 */
#include "game/world/CharacterBarController.h"

#include <algorithm>
#include <cmath>

#include "engine/api/Anim.h"
#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Input.h"
#include "engine/api/Render.h"
#include "engine/api/Systems.h"
#include "engine/api/Tween.h"
#include "engine/api/Ui.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/MainScript.h"
#include "game/world/CameraController.h"
#include "game/world/CharacterManager.h"
#include "game/world/ItemMover.h"
#include "game/world/PlacingObjectData.h"

namespace vet {


// onStart connects the toggle button through the string "PanelButtonFunction", so the name
// registered here and the one used there have to stay equal.
ENG_COMPONENT(CharacterBarController) {
  t.field("arrayOfStandingPoints", &CharacterBarController::arrayOfStandingPoints);
  t.field("isAutoGetStandingPoints", &CharacterBarController::isAutoGetStandingPoints);
  t.field("CharacterScalingUpFactor", &CharacterBarController::CharacterScalingUpFactor);
  t.field("CharacterScalingDownFactor", &CharacterBarController::CharacterScalingDownFactor);
  t.field("MakeScalingUpFactor_CharacterScale", &CharacterBarController::MakeScalingUpFactor_CharacterScale);
  t.field("characterPanelTransform", &CharacterBarController::characterPanelTransform);
  t.field("ButtonYPositionWithHiddenPanel", &CharacterBarController::ButtonYPositionWithHiddenPanel);
  t.field("ButtonYPositionWithShowingPanel", &CharacterBarController::ButtonYPositionWithShowingPanel);
  t.field("isScrollingOff", &CharacterBarController::isScrollingOff);
  t.field("isStretchedToScreen", &CharacterBarController::isStretchedToScreen);
  t.op("PanelButtonFunction", &CharacterBarController::PanelButtonFunction);
  t.op("OpenPanel", &CharacterBarController::OpenPanel);
  t.op("ClosePanel", &CharacterBarController::ClosePanel);
}

namespace {

// Either flag is enough to block the bar, whether for the toggle button or for the start and end
// of a touch.
bool inputTaken() {
  const GameManager& game = GameManager::Instance();
  return game.ForUI || game.ForMiniGame;
}

// With no main camera the screen point is passed through unchanged. z is set to 0 so that later
// sums and bounds tests work in the plane of the scene.
eng::Vec3 toWorld(eng::Vec3 screen) {
  eng::Camera* camera = eng::Camera::main();
  eng::Vec3 w = camera ? camera->screenToWorld(screen) : screen;
  w.z = 0;
  return w;
}

eng::Vec3 pointerScreen() { return eng::system<eng::Input>().primaryPosition(); }

eng::GameObject* cameraObject() {
  eng::Camera* camera = eng::Camera::main();
  return camera ? &camera->gameObject() : nullptr;
}

// orthographicSize is half the view's height, so multiplying by width over height gives half its
// width: size 5 on a 1920 x 1080 screen gives about 8.9. The casts keep the ratio from being cut
// to a whole number.
float halfVisibleWidth() {
  eng::Camera* camera = eng::Camera::main();
  if (!camera) return 0;
  return camera->orthographicSize * static_cast<float>(eng::Camera::screenWidth()) /
         static_cast<float>(eng::Camera::screenHeight());
}

}  // namespace

void CharacterBarController::onCreate() { publish(); }

// ClosePanel deactivates the bar's object at the end of its slide and OpenPanel activates it
// again, so the touch feed is followed and dropped once per opening.
void CharacterBarController::onEnable() {
  touches_.follow(this, &CharacterBarController::OnTouchBegin, &CharacterBarController::OnTouchMoved,
                  &CharacterBarController::OnTouchEnded);
}

// A drag cut short by the bar going inactive gets no end call here, so the scroll flag is cleared
// by hand. Otherwise the next opening could start in the middle of an old scroll.
void CharacterBarController::onDisable() {
  touches_.drop();
  scrolling_ = false;
}

// Looks at the direct children of each point and skips empty handles. The list is built anew on
// each call, so callers can move characters between points without keeping anything in step.
std::vector<CharacterManager*> CharacterBarController::parked() const {
  std::vector<CharacterManager*> out;
  for (const auto& point : arrayOfStandingPoints)
    if (point)
      for (const auto& child : point->children())
        if (auto* c = child->getComponent<CharacterManager>()) out.push_back(c);
  return out;
}

// Without a renderer the answer is false, so touches that come before onStart has found one do
// nothing.
bool CharacterBarController::contains(eng::Vec3 world) const {
  return myBarRenderer && myBarRenderer->bounds().contains(world.xy());
}

// The order matters. The bar has to be placed before its height is recorded as the closed one, the
// scroll range has to exist before the bar is moved clear of the button, and the points have to be
// collected before parked() can find anybody. ClosePanel comes last because it needs the recorded
// heights and the characters.
void CharacterBarController::onStart() {
  if (!myBarRenderer) myBarRenderer = gameObject().getComponent<eng::SpriteRenderer>();
  SetPanelRelatedSettings();
  CalculatePositionsData();
  if (isAutoGetStandingPoints) {
    arrayOfStandingPoints.clear();
    for (const auto& child : gameObject().children()) arrayOfStandingPoints.emplace_back(child.get());
  }
  StartClearOfButton();
  for (CharacterManager* c : parked()) {
    c->isInCharacterBar = true;
    if (MakeScalingUpFactor_CharacterScale) c->originalScale = {CharacterScalingUpFactor, CharacterScalingUpFactor, 1};
  }
  for (auto* r : gameObject().getComponentsInChildren<eng::SpriteRenderer>(false))
    r->sortingLayerName = world::kCharacterLayer;
  if (characterPanelTransform)
    if (auto* button = characterPanelTransform->getComponent<eng::Button>())
      button->addClick(*this, "PanelButtonFunction");
  for (auto* area : gameObject().getComponentsInChildren<PlacingObjectData>(true)) area->setColliderEnabled(false);
  ClosePanel();
}

// Worked through with the camera at y 0, half height 5 and a bar 2 high: the bar's centre goes to
// -8, so it spans -9 to -7, below the view's edge at -5. Opened, it spans -7 to -5 while the
// view's bottom edge has gone down to -7.
void CharacterBarController::SetPanelRelatedSettings() {
  if (!myBarRenderer) return;
  eng::GameObject* cam = cameraObject();
  float camY = cam ? cam->position().y : 0;
  panelHeight_ = myBarRenderer->bounds().size().y;
  eng::Vec3 p = gameObject().position();
  // Opening raises the bar by its height while the camera goes down by as much, so the open bar sits on the
  // strip the camera uncovers below the scene: its bottom on the lowered view's bottom edge, its top on the
  // edge the closed view had. Laid out for the camera's real half height, it covers nothing of the scene.
  float viewHalfHeight = eng::Camera::main() ? eng::Camera::main()->orthographicSize : MainScript::maxHeightFromCenter;
  gameObject().setPosition({p.x, camY - viewHalfHeight - 1.5f * panelHeight_, p.z});
  float h = halfVisibleWidth();
  float w = myBarRenderer->bounds().size().x;
  float x = gameObject().localPosition().x;
  // The bar can move until one of its ends meets the same side of the view. With x 0, width 24 and
  // half view 8 the range is -4 to 4: at 4 the bar's left end is at 4 - 12 = -8, the view's left
  // edge. A bar 12 wide gives 2 and -2, and a minimum above 0 marks it as too narrow.
  scrollMin_ = x - w / 2 + h;
  scrollMax_ = x + w / 2 - h;
  bool widen = isScrollingOff || (isStretchedToScreen && scrollMin_ > 0);
  if (widen) {
    // Both flags are cleared before the method calls itself, so the second pass cannot widen again
    // and the recursion ends there.
    isScrollingOff = false;
    isStretchedToScreen = false;
    // The drawn size before the switch: a sliced renderer's drawn size is its own `size`, not yet set.
    eng::Vec2 drawn = myBarRenderer->drawnSize();
    myBarRenderer->drawMode = eng::SpriteRenderer::DrawMode::Sliced;
    // For an unscaled bar at x 0 this gives the view's width in either direction: 12 wide with a
    // minimum of 2 becomes 16, and 24 wide with a minimum of -4 also becomes 16. The second pass
    // then works out the place and range from the new size.
    myBarRenderer->size = {drawn.x + 2 * scrollMin_, drawn.y};
    SetPanelRelatedSettings();
  }
}

void CharacterBarController::StartClearOfButton() {
  eng::Camera* camera = eng::Camera::main();
  // The width of a slot is taken from the distance between the first two points, so with fewer
  // than two there is nothing to measure.
  if (!camera || !characterPanelTransform || arrayOfStandingPoints.size() < 2) return;
  const eng::GameObject *first = arrayOfStandingPoints[0].get(), *second = arrayOfStandingPoints[1].get();
  const auto* button = characterPanelTransform->getComponent<eng::RectTransform>();
  if (!first || !second || !button) return;
  // Across the view from its centre (the bar's holder follows the camera, so the bar's local x is its place
  // in the view): the button's right edge and the left edge of the first point's slot, which reaches half
  // way to the next point.
  const eng::ScreenRect r = button->screenRect();
  const float buttonRight = camera->screenToWorld({r.x + r.w, r.y, 0}).x - camera->gameObject().position().x;
  const float slotHalf = std::abs(second->position().x - first->position().x) / 2;
  const float slotLeft = gameObject().localPosition().x + (first->position().x - gameObject().position().x) - slotHalf;
  // With the button's right edge at -4, the first point at -6 and the next at -4, the slot starts
  // at -7 and the bar has to move 3. If the scroll range leaves just 2, it moves 2. A result of 0
  // or less means the slot is clear or there is no room to scroll.
  const float scroll = std::min(buttonRight - slotLeft, scrollMax_ - gameObject().localPosition().x);
  if (scroll <= 0) return;
  eng::Vec3 local = gameObject().localPosition();
  gameObject().setLocalPosition({local.x + scroll, local.y, local.z});
}

// Both slides use these two heights as fixed targets, not as steps from the current place, so
// repeated toggling cannot make the bar or camera drift. Call it with the bar placed and the
// camera at its resting height.
void CharacterBarController::CalculatePositionsData() {
  closedY_ = gameObject().localPosition().y;
  eng::GameObject* cam = cameraObject();
  cameraStartY_ = cam ? cam->position().y : 0;
}

void CharacterBarController::setButtonClickable(bool on) const {
  if (!characterPanelTransform) return;
  if (auto* button = characterPanelTransform->getComponent<eng::Button>()) button->interactable = on;
}

void CharacterBarController::PanelButtonFunction() {
  if (inputTaken()) return;
  // A character still being dragged is let go first, so one held over the bar is parked before the
  // slide begins. This has to come before the toggle, as OnTouchEnded releases the camera's pan
  // lock and the slide takes it again.
  if (ItemMover::selectedItem) OnTouchEnded();
  if (stop)
    OpenPanel();
  else
    ClosePanel();
}

void CharacterBarController::OpenPanel() {
  setButtonClickable(false);
  CameraController::stop = true;
  // The bar was deactivated at the end of the last closing, so it has to be active again before it
  // is seen sliding in.
  gameObject().setActive(true);
  ScaleUpCharacter();
  if (characterPanelTransform)
    eng::Tween::moveLocalY(*characterPanelTransform, ButtonYPositionWithShowingPanel, kSlideSeconds);
  eng::Tween::moveLocalY(gameObject(), closedY_ + panelHeight_, kSlideSeconds);
  eng::GameObject* cam = cameraObject();
  if (!cam) return;
  eng::Handle<CharacterBarController> self(this);
  eng::Tween::moveY(*cam, cameraStartY_ - panelHeight_, kSlideSeconds).onComplete([self] {
    // The pan lock is static and outlives the bar, so it is released even when the bar was
    // destroyed during the slide. The rest touches members and needs the handle to be alive.
    CameraController::stop = false;
    if (!self) return;
    // Touches on the bar and picking up its characters are allowed from here, after the slide,
    // because during it the bar and the camera are both moving.
    self->stop = false;
    self->setButtonClickable(true);
    self->isCharacterPanelOpen = true;
    for (CharacterManager* c : self->parked()) {
      c->isAllowToDrag = true;
      if (auto* col = c->gameObject().getComponent<eng::Collider>()) col->setEnabled(true);
    }
  });
}

void CharacterBarController::ClosePanel() {
  setButtonClickable(false);
  CameraController::stop = true;
  // Unlike opening, closing takes effect at once: touches, dragging and the characters' colliders
  // go off before anything moves, so nobody can be picked up from a bar on its way out.
  stop = true;
  for (CharacterManager* c : parked()) {
    c->isAllowToDrag = false;
    if (auto* col = c->gameObject().getComponent<eng::Collider>()) col->setEnabled(false);
  }
  ScaleDownCharacter();
  if (characterPanelTransform)
    eng::Tween::moveLocalY(*characterPanelTransform, ButtonYPositionWithHiddenPanel, kSlideSeconds);
  eng::Tween::moveLocalY(gameObject(), closedY_, kSlideSeconds);
  eng::GameObject* cam = cameraObject();
  eng::Handle<CharacterBarController> self(this);
  // Deactivating the bar waits for the end of the slide, since it would otherwise vanish at once.
  // The same steps run directly when there is no camera whose movement could end.
  auto closed = [self] {
    CameraController::stop = false;
    if (!self) return;
    self->gameObject().setActive(false);
    self->setButtonClickable(true);
    self->isCharacterPanelOpen = false;
  };
  if (cam)
    eng::Tween::moveY(*cam, cameraStartY_, kSlideSeconds).onComplete(closed);
  else
    closed();
}

// Besides the size, this switches the places on a character: its own placing area and its hands
// are on in the open bar and off in the closed one.
void CharacterBarController::scaleParked(float factor, bool up) {
  for (CharacterManager* c : parked()) {
    eng::Tween::scale(c->gameObject(), factor, kSlideSeconds);
    if (auto* own = c->gameObject().getComponent<PlacingObjectData>()) own->setEnabled(up);
    for (auto& hand : c->arrayOfHands)
      if (hand) hand->setActive(up);
  }
}

void CharacterBarController::ScaleUpCharacter() { scaleParked(CharacterScalingUpFactor, true); }
void CharacterBarController::ScaleDownCharacter() { scaleParked(CharacterScalingDownFactor, false); }

// Occupied points count too, because makeRoomFor needs the place the finger is over and not a free
// one. An empty list gives 0, so the result is no proof that a point exists.
int CharacterBarController::FindTheNearestChildPoint(const eng::GameObject& object) const {
  int result = 0;
  float best = 0;
  for (std::size_t i = 0; i < arrayOfStandingPoints.size(); ++i) {
    if (!arrayOfStandingPoints[i]) continue;
    float d = eng::Vec3::distance(object.position(), arrayOfStandingPoints[i]->position());
    if (i == 0 || d < best) {
      best = d;
      result = static_cast<int>(i);
    }
  }
  return result;
}

int CharacterBarController::FindTheNearestChild_WithoutParent(const eng::GameObject& object) const {
  // A missing or occupied point scores 100, and a point has to score below that to be chosen. With
  // scores of 100, 3 and 2 the result goes from -1 to 1 and then to 2. A free point 100 or more
  // away is passed over as well, and of equal distances the first wins.
  constexpr float kTaken = 100;
  auto score = [&](const eng::Handle<eng::GameObject>& point) {
    if (!point || point->childCount() > 0) return kTaken;
    return eng::Vec3::distance(object.position(), point->position());
  };
  if (arrayOfStandingPoints.empty()) return -1;
  float best = score(arrayOfStandingPoints[0]);
  int result = best == kTaken ? -1 : 0;
  for (std::size_t i = 1; i < arrayOfStandingPoints.size(); ++i) {
    float s = score(arrayOfStandingPoints[i]);
    if (s < best) {
      best = s;
      result = static_cast<int>(i);
    }
  }
  return result;
}

void CharacterBarController::OnTouchBegin(eng::Vec3 position) {
  eng::Vec3 world = toWorld(position);
  if (stop || !contains(world) || inputTaken()) return;
  // Holds the camera still while the finger scrolls the bar; OnTouchEnded lets it go again.
  CameraController::stop = true;
  scrollStartPointer_ = pointerScreen();
  scrollStartBar_ = gameObject().localPosition();
  scrolling_ = true;
}

// Moves the characters between the nearest point and the first free one along by one place,
// towards the free one. With the finger at point 1 and point 3 free, 1 goes to 2 and 2 goes to 3,
// which leaves 1 empty. On the next move point 1 is both nearest and free, so nothing shifts. A
// full bar is left as it is.
void CharacterBarController::makeRoomFor(const eng::GameObject& dragged) {
  int a = FindTheNearestChildPoint(dragged);
  int free = -1;
  for (std::size_t k = 0; k < arrayOfStandingPoints.size() && free < 0; ++k)
    if (arrayOfStandingPoints[k] && arrayOfStandingPoints[k]->childCount() == 0) free = static_cast<int>(k);
  if (free < 0) return;
  auto shift = [&](int from, int to) {
    eng::GameObject* point = arrayOfStandingPoints[static_cast<std::size_t>(from)].get();
    eng::GameObject* target = arrayOfStandingPoints[static_cast<std::size_t>(to)].get();
    if (!point || !target || point->childCount() == 0) return;
    // In the middle of a run the target of one shift is the source of the next and briefly has two
    // children. The loop relies on the first child being the one that stood there before.
    eng::GameObject* character = point->child(0);
    if (!character->getComponent<CharacterManager>()) return;
    character->setParent(target);
    eng::Tween::moveLocalX(*character, 0, kShiftSeconds);
  };
  if (a < free)
    for (int k = a; k < free; ++k) shift(k, k + 1);
  else
    for (int k = a; k > free; --k) shift(k, k - 1);
}

void CharacterBarController::OnTouchMoved() {
  if (stop || !scrolling_) return;
  eng::Vec3 now = toWorld(pointerScreen());
  // While something is being dragged the bar does not scroll, even if the dragged object is not a
  // character or is away from the bar.
  if (eng::GameObject* dragged = ItemMover::selectedItem.get()) {
    if (dragged->compareTag(world::kCharacterTag) && contains(dragged->position())) makeRoomFor(*dragged);
    return;
  }
  if (!contains(now)) return;
  // Measured from where the touch began, not from the last move, so errors do not add up. With the
  // bar at 1 and the finger going from 2 to 4.5, x becomes 3.5, or 3 if the range ends there.
  float x = scrollStartBar_.x + (now - toWorld(scrollStartPointer_)).x;
  // std::clamp needs its lower bound not to exceed the upper one. For a bar narrower than the
  // view, with a range of 2 to -2, the inner max turns both bounds into 2 and the bar stays put.
  x = std::clamp(x, scrollMin_, std::max(scrollMin_, scrollMax_));
  eng::Vec3 local = gameObject().localPosition();
  gameObject().setLocalPosition({x, local.y, local.z});
}

// Also called by PanelButtonFunction. The scroll flag is cleared before the first return, so a
// scroll ends even while other input has taken over.
void CharacterBarController::OnTouchEnded() {
  scrolling_ = false;
  if (inputTaken()) return;
  CameraController::stop = false;
  eng::GameObject* dragged = ItemMover::selectedItem.get();
  if (!dragged || !dragged->compareTag(world::kCharacterTag) || !contains(dragged->position())) return;
  // Cleared before parking, so the character no longer counts as carried when its size is set;
  // CharacterManager::onUpdate resizes the selected item.
  ItemMover::selectedItem.reset();
  if (auto* character = dragged->getComponent<CharacterManager>()) park(*character);
  ItemMover::stop = false;
}

void CharacterBarController::park(CharacterManager& character) {
  int k = FindTheNearestChild_WithoutParent(character.gameObject());
  // With no free point the character goes back to where it was picked up. ResetMyCharacter may
  // search the bar again, but finds it just as full.
  if (k < 0) return character.ResetMyCharacter();
  eng::GameObject& o = character.gameObject();
  for (auto* r : o.getComponentsInChildren<eng::SpriteRenderer>(false)) r->sortingLayerName = world::kCharacterLayer;
  o.setParent(arrayOfStandingPoints[static_cast<std::size_t>(k)].get(), false);
  o.setLocalPosition({0, 0, 0});
  o.setLocalScale({CharacterScalingUpFactor, CharacterScalingUpFactor, 1});
  character.isInCharacterBar = true;
  if (auto* animator = o.getComponent<eng::Animator>(); animator && !animator->clips.empty())
    animator->play(animator->clips.front()->name);
  character.StopLoopSound();
  for (std::size_t hand = 0; hand < character.arrayOfHands.size(); ++hand) {
    // Items in the hands go back to their own places before the hand's collider is switched off,
    // so a parked character carries nothing.
    if (eng::GameObject* item = character.heldItem(hand))
      if (auto* held = item->getComponent<Interactable>()) {
        held->StopLoopSound();
        held->ResetMe();
      }
    if (eng::GameObject* h = character.arrayOfHands[hand].get())
      if (auto* box = h->getComponent<eng::BoxCollider>()) box->setEnabled(false);
  }
  if (auto* own = o.getComponent<PlacingObjectData>()) own->setEnabled(false);
  for (auto* area : o.getComponentsInChildren<PlacingObjectData>(false))
    for (const auto& point : area->arrayOfPoints) {
      // The items are gathered first because a reset changes the point's children, which must not
      // happen while they are being walked through.
      std::vector<Interactable*> items;
      if (point)
        for (const auto& child : point->children())
          if (auto* item = child->getComponent<Interactable>()) items.push_back(item);
      for (Interactable* item : items) item->ResetMe();  // a reset takes the item off the point
    }
  // The collider stays on so that the character can be picked up again from the open bar;
  // ClosePanel switches it off.
  if (auto* col = o.getComponent<eng::Collider>()) col->setEnabled(true);
}

}  // namespace vet
