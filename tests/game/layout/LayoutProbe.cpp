/*
 * Watches the running game look by look and records what a child could not reach or see properly.
 * Each call of look() turns whatever can be pressed into pixel rectangles, keeps those that have
 * come to rest, and holds them against the screen, the safe area, the banner and one another;
 * further passes then judge the hinted target, loose toys, the open bar, toys at their start and
 * scenery. The tracks, toy records and first view live on between looks, so one look alone finds
 * little: an item that must rest is judged at its third look at the earliest. Rectangles have y
 * counted from the bottom.
 */
#include "LayoutProbe.h"

#include <cmath>
#include <limits>
#include <optional>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/platform/AdsSdk.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformOverlay.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/IdleHint.h"
#include "game/foundation/TapOperation.h"
#include "game/world/Interactable.h"
#include "game/world/ItemMover.h"
#include "game/world/ObjectGenerator.h"
#include "game/world/TapAnswer.h"
#include "game/vettools/AllToolDrag.h"
#include "game/world/CameraController.h"
#include "game/world/CharacterBarController.h"
#include "game/world/CharacterManager.h"

namespace layouttest {
namespace {

constexpr float kSlack = 1;  // pixels of rounding forgiven at every edge
constexpr float kTravel = 0.3f;  // world units a toy moves between two looks that make it a loose toy
constexpr float kGestureStrip = 0.08f;  // the bottom share of the screen kept free of anything to reach

// Gives the first enabled collider and ignores further ones; null means that nothing can press the
// object, and the callers then skip it.
const eng::Collider* enabledCollider(const eng::GameObject& o) {
  for (const eng::Collider* c : o.getComponents<eng::Collider>())
    if (c->enabled()) return c;
  return nullptr;
}

// Projects two opposite corners and sorts them again, so x0 <= x1 and y0 <= y1 hold whichever way
// the projection runs. Two corners are enough only while the camera is not rolled.
Rect onScreen(const eng::Camera& camera, eng::Vec2 lo, eng::Vec2 hi) {
  eng::Vec3 a = camera.worldToScreen(eng::Vec3(lo)), b = camera.worldToScreen(eng::Vec3(hi));
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Rounds to whole pixels for reading: {0.4, 10.5, 99.6, 20} becomes "x 0..100, y 11..20". The
// checks themselves use the unrounded values.
std::string describe(const Rect& r) {
  std::ostringstream s;
  s << "x " << std::lround(r.x0) << ".." << std::lround(r.x1) << ", y " << std::lround(r.y0) << ".."
    << std::lround(r.y1);
  return s.str();
}

// What a tool shows of itself: its visible pictures, but for a hose's trail, which runs off the edge on purpose.
std::optional<std::pair<eng::Vec2, eng::Vec2>> artBounds(const eng::GameObject& tool) {
  std::optional<std::pair<eng::Vec2, eng::Vec2>> all;
  // A lambda cannot call itself by name, so it is handed in as its own argument.
  auto visit = [&all](const eng::GameObject& o, auto&& self) -> void {
    // Returning here drops the children too, so a switched-off part hides all that hangs below it.
    // A picture that is merely disabled or transparent does not.
    if (!o.activeSelf() || o.name() == "HoseTrail") return;
    if (const auto* art = o.getComponent<eng::SpriteRenderer>(); art && art->enabled() && art->color.a > 0.01f) {
      const eng::Bounds b = art->bounds();
      // Starts from the first picture and not from zero: pictures at x 2..3 and 5..6 give 2..6,
      // where a zero start would give 0..6.
      if (!all) all = {b.min(), b.max()};
      all->first = {std::min(all->first.x, b.min().x), std::min(all->first.y, b.min().y)};
      all->second = {std::max(all->second.x, b.max().x), std::max(all->second.y, b.max().y)};
    }
    for (const auto& child : o.children()) self(*child, self);
  };
  visit(tool, visit);
  return all;
}

}  // namespace

// Gathers candidates without judging them. With no main camera only the UI buttons are listed,
// since world objects cannot be projected.
void LayoutProbe::collect(std::vector<Item>& items) const {
  eng::UiSystem& ui = engine_.ui();
  // A button under a pop-up's shade is not there for the child.
  for (const eng::UiSystem::ReachableButton& b : ui.reachableButtons())
    items.push_back({b.button->gameObject().path(), {b.rect.x, b.rect.y, b.rect.x + b.rect.w, b.rect.y + b.rect.h},
                     Item::Kind::UiButton});

  const eng::Camera* camera = eng::Camera::main();
  if (!camera) return;
  const bool pans = camera->gameObject().getComponent<vet::CameraController>() != nullptr;
  for (eng::Scene* scene : engine_.scenes().running())
    for (eng::GameObject* o : scene->allObjects()) {
      if (o->destroyPending() || !o->activeInHierarchy()) continue;
      const eng::Collider* c = enabledCollider(*o);
      if (!c) continue;
      const eng::Bounds b = c->bounds();
      if (const auto* tap = o->getComponent<vet::TapOperation>(); tap && tap->enabled()) {
        Rect r = onScreen(*camera, b.min(), b.max());
        // Under a pop-up's shade (a UI picture that is not a button) the tap never reaches it.
        const eng::Graphic* top = ui.hit(r.centre());
        // Only the centre is probed. A UI button on top does not drop the object, because that
        // pair is just what the overlap check in look() has to report.
        if (top && !eng::UiSystem::buttonOf(*top)) continue;
        items.push_back({o->path(), r, Item::Kind::WorldButton, pans});
      }
      if (const auto* tool = o->getComponent<vet::AllToolDrag>(); tool && tool->enabled()) {
        // Judges a tool where it returns to, even while it is being carried: at x 7 with a start
        // at x 4 the shift is -3, and a box of 6.5..7.5 counts as 3.5..4.5.
        const eng::Vec2 shift = (tool->startPosition - o->position()).xy();
        items.push_back({o->path(), onScreen(*camera, b.min() + shift, b.max() + shift), Item::Kind::Tool});
        // The picture can reach further than the collider, so it is an item of its own, with its
        // own name and track.
        if (auto art = artBounds(*o))
          items.push_back({o->path() + " (drawn)", onScreen(*camera, art->first + shift, art->second + shift),
                           Item::Kind::Tool});
      }
    }
}

// True once an item's centre has held still and its size has stopped shrinking for two looks after
// the one that set its record; the rectangle is then replaced by the smallest seen. A button that
// pulses between 100 and 104 pixels is thus judged at 100. Call it once per item and look, as
// every call counts as a look.
bool LayoutProbe::resting(Item& item) {
  // The kind is part of the key because one object can be both a button and a tool, each with a
  // rectangle of its own.
  const std::string key = std::to_string(static_cast<int>(item.kind)) + item.path;
  auto area = [](const Rect& r) { return (r.x1 - r.x0) * (r.y1 - r.y0); };
  auto [at, fresh] = tracks_.try_emplace(key, Track{item.rect.centre(), item.rect, 0});
  Track& t = at->second;
  if (fresh) return false;
  // Measured from the recorded centre, not from the last look, so slow drift adds up: at 0.2
  // pixels a look the third step reaches 0.6 and starts the count again.
  if ((t.centre - item.rect.centre()).length() >= 0.5f) {
    t = {item.rect.centre(), item.rect, 0};
    return false;
  }
  // The one square pixel keeps rounding noise from restarting the count.
  if (area(item.rect) < area(t.smallest) - 1) {
    t.smallest = item.rect;
    t.looksHeld = 0;
    return false;
  }
  if (++t.looksHeld < 2) return false;
  item.rect = t.smallest;
  return true;
}

// The scene, object, shape and kind of fault form the key, and an existing entry is kept. A fault
// seen in a hundred looks is one entry with the pixels of the first.
void LayoutProbe::fault(const std::string& scene, const Item& item, const std::string& what, const std::string& where) {
  const char* kind = item.kind == Item::Kind::Tool ? "tool resting place " : "";
  faults_.try_emplace("scene " + scene + ", object " + kind + item.path + ", shape " + shape_ + ": " + what, where);
}

// The hint may wait for something that collect() does not list, so its target is tested against
// the bottom strip separately.
void LayoutProbe::lookAtTheHintedTarget(const std::string& scene, float bottomLine) {
  const vet::IdleHint* hint = vet::IdleHint::instance.get();
  const eng::Camera* camera = eng::Camera::main();
  eng::GameObject* target = hint ? hint->waitingFor().get() : nullptr;
  if (!camera || !target || !target->activeInHierarchy()) return;
  const eng::Collider* c = enabledCollider(*target);
  if (!c) return;
  Item item{target->path(), onScreen(*camera, c->bounds().min(), c->bounds().max()), Item::Kind::WorldButton};
  // The added words give it a track of its own; sharing one with the same object from collect()
  // would count two looks in one.
  item.path += " (hinted target)";
  if (resting(item) && item.rect.centre().y < bottomLine)
    fault(scene, item, "in the bottom 8 % of the screen", describe(item.rect));
}

void LayoutProbe::lookAtLooseToys(const std::string& scene) {
  const eng::Camera* camera = eng::Camera::main();
  if (!camera) return;
  const eng::Vec2 view = camera->gameObject().position().xy();
  // A pan moves every toy on the screen without moving it in the world. Such a look judges
  // nothing, but a loose toy stays loose and its turn comes once the view holds still.
  const bool panned = (view - camera_).length() > 1e-4f;
  camera_ = view;
  const int w = engine_.renderer().width(), h = engine_.renderer().height();
  const Rect screen{0, 0, static_cast<float>(w), static_cast<float>(h)};
  const eng::GameObject* held = engine_.input().pressedObject();
  for (eng::Scene* running : engine_.scenes().running())
    for (eng::GameObject* o : running->allObjects()) {
      const auto* toy = o->getComponent<vet::Interactable>();
      if (!toy || o->destroyPending() || !o->activeInHierarchy()) continue;
      bool inHand = false;
      // Climbs the parents, so a toy riding on a held object counts as held too. With nothing
      // pressed, held is null and never matches.
      for (const eng::GameObject* up = o; up && !inHand; up = up->parent()) inHand = up == held;
      const eng::Vec2 at = o->position().xy();
      auto [it, fresh] = toys_.try_emplace(o->path(), Toy{at});
      Toy& t = it->second;
      if (fresh) continue;
      const bool moved = (at - t.at).length() > 1e-3f;
      // Both distances run from the previous look. A step of 0.2 restarts the stillness count but
      // does not make a toy loose.
      const bool travelled = (at - t.at).length() > kTravel;  // not a wiggle of what it lies on
      t.at = at;
      // Being carried wipes the mark, so a toy must travel by itself after the release to be
      // judged.
      if (inHand) t.loose = false;
      else if (travelled) t.loose = true;
      t.looksStill = moved ? 0 : t.looksStill + 1;
      // Seen at x 0, 1, 1, 1, a toy turns loose at the second look and is judged at the fourth.
      if (!t.loose || t.looksStill < 2 || panned) continue;
      // One judgement per journey; the toy has to travel again before the next.
      t.loose = false;
      const auto* art = o->getComponent<eng::SpriteRenderer>();
      if (!art) continue;
      Item item{o->path(), onScreen(*camera, art->bounds().min(), art->bounds().max()), Item::Kind::WorldButton};
      // A toy wholly out of view is passed over; only one that the edge cuts through is reported.
      const bool seen = item.rect.overlaps(screen, kSlack);
      if (seen && !item.rect.inside(screen, kSlack)) fault(scene, item, "comes to rest cut by the screen's edge", describe(item.rect));
    }
}

// Expects the list of resting items, so a button still sliding in is not held against anything.
// Each UI button that overlaps gives its own entry.
void LayoutProbe::faultUnderAButton(const std::string& scene, const Item& item, const std::vector<Item>& items) {
  for (const Item& button : items)
    if (button.kind == Item::Kind::UiButton && item.rect.overlaps(button.rect, kSlack))
      fault(scene, item, "lies under the button " + button.path,
            describe(item.rect) + "; the button: " + describe(button.rect));
}

// Runs only while the bar is open and not stopped; resting() then waits until each parked
// character has finished sliding in.
void LayoutProbe::lookAtTheOpenBar(const std::string& scene, const std::vector<Item>& items) {
  const vet::CharacterBarController* bar = vet::CharacterBarController::instance.get();
  const eng::Camera* camera = eng::Camera::main();
  if (!bar || !camera || !bar->isCharacterPanelOpen || bar->stop) return;
  for (const vet::CharacterManager* character : bar->parked()) {
    const eng::Collider* c = enabledCollider(character->gameObject());
    if (!c || !character->gameObject().activeInHierarchy()) continue;
    Item slot{character->gameObject().path() + " (in the open bar)",
              onScreen(*camera, c->bounds().min(), c->bounds().max()), Item::Kind::WorldButton};
    if (!resting(slot)) continue;
    faultUnderAButton(scene, slot, items);
  }
}

void LayoutProbe::lookAtToysWhereTheyStart(const std::string& scene, const std::vector<Item>& items) {
  const eng::Camera* camera = eng::Camera::main();
  if (!camera) return;
  eng::GameObject& view = camera->gameObject();
  // Another main camera object means another first view, so the starts noted under the old one are
  // dropped.
  if (firstView_.get() != &view) {
    firstView_ = &view;
    firstViewAt_ = view.position().xy();
    toyStarts_.clear();
  }
  if ((view.position().xy() - firstViewAt_).length() > 1e-4f) return;  // panned: the first view is over
  // Parked characters are left to lookAtTheOpenBar(), which knows whether the bar is open.
  std::set<const eng::GameObject*> inTheBar;
  if (const vet::CharacterBarController* bar = vet::CharacterBarController::instance.get())
    for (const vet::CharacterManager* character : bar->parked()) inTheBar.insert(&character->gameObject());
  for (eng::Scene* running : engine_.scenes().running())
    for (eng::GameObject* o : running->allObjects()) {
      // What a press picks up: a toy, or a box that hands one out.
      const auto* toy = o->getComponent<vet::Interactable>();
      const auto* box = o->getComponent<vet::ObjectGenerator>();
      const bool picked = (toy && toy->enabled() && toy->isAllowToDrag) || (box && box->enabled());
      if (!picked || o->destroyPending() || !o->activeInHierarchy() || inTheBar.count(o)) continue;
      const eng::Collider* c = enabledCollider(*o);
      if (!c) continue;
      const eng::Vec2 at = o->position().xy();
      // Inserts only at the first sight, so later looks get the place where the object was first
      // seen.
      const eng::Vec2 start = toyStarts_.try_emplace(o, at).first->second;
      const Rect rect = onScreen(*camera, c->bounds().min(), c->bounds().max());
      // Still where it started, so it is judged at once without waiting for rest. One that has
      // moved counts only if it now lies in a fixed place; anywhere else the child put it there.
      if ((at - start).length() <= 1e-3f) {
        faultUnderAButton(scene, {o->path() + " (where it starts)", rect, Item::Kind::WorldButton}, items);
      } else if (toy && toy->ChildOfPAO && !vet::ItemMover::stop) {
        // Moved into one of the scene's fixed places (the can under the tap), and settled there.
        Item placed{o->path() + " (in a place)", rect, Item::Kind::WorldButton};
        if (resting(placed)) faultUnderAButton(scene, placed, items);
      }
    }
}

void LayoutProbe::lookAtSceneryThatAnswers(const std::string& scene) {
  const eng::Camera* camera = eng::Camera::main();
  // With a camera that pans, scenery beyond the edge can be scrolled into view, so the whole pass
  // is skipped.
  if (!camera || camera->gameObject().getComponent<vet::CameraController>()) return;
  const Rect screen{0, 0, static_cast<float>(engine_.renderer().width()), static_cast<float>(engine_.renderer().height())};
  for (eng::Scene* running : engine_.scenes().running())
    for (eng::GameObject* o : running->allObjects()) {
      const auto* answer = o->getComponent<vet::TapAnswer>();
      const eng::Collider* c = answer && answer->enabled() && o->activeInHierarchy() ? enabledCollider(*o) : nullptr;
      if (!c) continue;
      Item item{o->path() + " (answers a tap)", onScreen(*camera, c->bounds().min(), c->bounds().max()),
                Item::Kind::WorldButton};
      if (resting(item) && !item.rect.inside(screen, kSlack))
        fault(scene, item, "partly off the screen", describe(item.rect));
    }
}

// One look, to be called again and again while the game runs. All running scenes are searched, but
// each entry carries the active scene's name, and without an active scene nothing is recorded.
void LayoutProbe::look() {
  const eng::Scene* active = engine_.scenes().active();
  if (!active) return;
  const std::string scene = active->name();
  scenes_.insert(scene);

  std::vector<Item> all, items;
  collect(all);
  // resting() also rewrites the rectangle to the smallest seen, so the copies in items are the
  // ones to judge.
  for (Item& item : all)
    if (resting(item)) items.push_back(item);

  const int w = engine_.renderer().width(), h = engine_.renderer().height();
  const eng::ScreenInsets inset = eng::Camera::safeArea();
  const Rect screen{0, 0, static_cast<float>(w), static_cast<float>(h)};
  const Rect safe{static_cast<float>(inset.left), static_cast<float>(inset.bottom), static_cast<float>(w - inset.right),
                  static_cast<float>(h - inset.top)};
  const bool banner = engine_.platform().ads().isBannerVisible();
  const eng::OverlayRect b = eng::PlatformOverlay::bannerRect(w, h, inset);
  const Rect bannerRect{b.x, b.y, b.x + b.w, b.y + b.h};

  // On a screen 1000 pixels high the strip is 80, and an item is in it when its centre lies below
  // that.
  const float bottomLine = kGestureStrip * static_cast<float>(h);
  for (const Item& item : items) {
    if (item.rect.centre().y < bottomLine) fault(scene, item, "in the bottom 8 % of the screen", describe(item.rect));
    Rect bounds = screen, inner = safe;
    if (item.pans) {
      // The room scrolls: only a world button wholly across the screen is judged from side to side.
      constexpr float kFar = std::numeric_limits<float>::max();
      if (item.rect.x1 < 0 || item.rect.x0 > screen.x1) continue;
      // Sticking out at a side, it is judged by height alone. On a screen 1000 wide, a button at
      // 950..1050 gets open sides, while one at 900..990 keeps the side limits and the insets.
      if (!item.rect.inside({0, -kFar, screen.x1, kFar}, kSlack)) bounds.x0 = inner.x0 = -kFar, bounds.x1 = inner.x1 = kFar;
    }
    // Off the screen implies outside the inset too, so only the graver of the two is recorded.
    if (!item.rect.inside(bounds, kSlack)) fault(scene, item, "partly off the screen", describe(item.rect));
    else if (!item.rect.inside(inner, kSlack)) fault(scene, item, "inside the safe-area inset", describe(item.rect));
    if (banner && item.rect.overlaps(bannerRect, kSlack)) fault(scene, item, "under the banner", describe(item.rect));
  }
  for (std::size_t i = 0; i < items.size(); ++i)
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      const Item &a = items[i], &c = items[j];
      // A tool's resting place may overlap a button or another tool without being reported.
      if (a.kind == Item::Kind::Tool || c.kind == Item::Kind::Tool) continue;
      if (a.rect.overlaps(c.rect, kSlack)) fault(scene, a, "overlaps the button " + c.path, describe(a.rect));
    }
  lookAtTheHintedTarget(scene, bottomLine);
  lookAtLooseToys(scene);
  lookAtTheOpenBar(scene, items);
  lookAtToysWhereTheyStart(scene, items);
  lookAtSceneryThatAnswers(scene);
}

}  // namespace layouttest
