/*
 * Queues SDL events and injected changes together, replays the queue once a frame into finger,
 * primary-pointer and key state, and publishes touches and pointer flags as a snapshot for the
 * query methods. pollEvents() drives this: it clears the one-frame flags, reads events, applies
 * the queue until a change has to wait, then publishes. dispatchColliders() has to follow it,
 * because it turns the published flags into hooks on the object remembered in pressed_. Changes
 * that had to wait stay at the front of the queue, ahead of anything newer.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/core/EngineConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Running.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"

namespace eng {
namespace {

// Sorting layer position, then sorting order: bigger draws later, on top.
using SortingRank = std::pair<int, int>;

// Pairs compare layer first, so rank (2, 0) beats (1, 50). The result is empty when no renderer in
// the list is active and enabled, which lets sortingRank() fall through to the children.
std::optional<SortingRank> highestRank(const std::vector<Renderable*>& renderables) {
  std::optional<SortingRank> best;
  for (const Renderable* r : renderables) {
    if (!r->isActiveAndEnabled()) continue;
    SortingRank rank{Layers::sortingLayer(r->sortingLayerName), r->sortingOrder};
    if (!best || rank > *best) best = rank;
  }
  return best;
}

// The object's own renderers decide; an object that draws only through its children uses theirs.
std::optional<SortingRank> sortingRank(const GameObject& object) {
  if (auto own = highestRank(object.getComponents<Renderable>())) return own;
  return highestRank(object.getComponentsInChildren<Renderable>());
}

// Depth-first position of each object over the running scenes.
std::map<const GameObject*, std::size_t> sceneOrder() {
  // Walks every object of the running scenes, so topmostUnder() builds it only when at least two
  // candidates compete. Without a scene manager the map is empty.
  std::map<const GameObject*, std::size_t> order;
  std::size_t next = 0;
  const SceneManager* scenes = Running<SceneManager>::get();
  if (!scenes) return order;
  for (Scene* scene : scenes->running())
    for (GameObject* o : scene->allObjects()) order[o] = next++;
  return order;
}

// SDL's window coordinates (top-left, y down, window points) to screen pixels (bottom-left, y up).
Vec2 windowToScreen(std::uint32_t windowId, float x, float y) {
  float sw = static_cast<float>(Camera::screenWidth());
  float sh = static_cast<float>(Camera::screenHeight());
  int ww = 0, wh = 0;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &ww, &wh);
  // Window points and pixels can differ: with a 1600x1200 screen in an 800x600 window, (100, 50)
  // becomes (200, 1100). An unknown window or a zero size keeps the scale at 1, which also avoids
  // dividing by zero.
  float sx = ww > 0 ? sw / static_cast<float>(ww) : 1.0f;
  float sy = wh > 0 ? sh / static_cast<float>(wh) : 1.0f;
  return {x * sx, sh - y * sy};
}

}  // namespace

Input::Input(const EngineConfig& config) : headless_(config.headless) {
  // Headless input makes no SDL calls: the cursor and event steps test the same flag, so injected
  // changes are its only source.
  if (headless_) return;
  // We make touch 0 from the mouse ourselves; SDL's fake touches would double it. SDL's mouse made from the
  // first finger stays on: on a touch device it is the primary pointer. Android's back key arrives as a key.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

Input::~Input() = default;

Input& Input::get() {
  Input* running = Running<Input>::get();
  if (!running) throw std::logic_error("no input");
  return *running;
}

bool Input::keyDown(Key key) const {
  switch (key) {
    case Key::Escape: return escapeDown_ && !escapeTaken_;
  }
  return false;
}

bool Input::keyHeld(Key key) const {
  switch (key) {
    case Key::Escape: return escapeHeld_ && !escapeTaken_;
  }
  return false;
}

void Input::takeKey(Key key) {
  switch (key) {
    // Copies the held state instead of setting true, so a call while the key is up takes nothing
    // and the next press still reaches the components.
    case Key::Escape: escapeTaken_ = escapeHeld_; break;
  }
}

void Input::setCursorVisible(bool visible) {
  cursorVisible_ = visible;
  // Marks the request as outstanding, so that pollEvents() retries it if video is not initialised
  // yet.
  cursorApplied_ = false;
  applyCursor();
}

void Input::applyCursor() {
  if (headless_ || cursorApplied_) return;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;  // no window yet: applied at a later poll
  SDL_ShowCursor(cursorVisible_ ? SDL_ENABLE : SDL_DISABLE);
  cursorApplied_ = true;
}

void Input::setPointerQuery(PointerQuery query) { query_ = std::move(query); }

// ---- injection

void Input::injectFinger(int fingerId, bool down, Vec2 screen) {
  // moveOnly stays false, so a move is injected as another down: finger 0 down at (10, 10), then
  // down at (30, 10) a frame later, reports Moved with a delta of (20, 0).
  Pending change;
  change.finger = fingerId;
  change.primary = fingerId == 0;
  change.down = down;
  change.position = screen;
  pending_.push_back(change);
}

void Input::injectKey(Key, bool down) {
  // The key itself is not stored, which works only while Key has a single value; a second one
  // needs a field in Pending and a test in applyKey().
  Pending change;
  change.isKey = true;
  change.down = down;
  pending_.push_back(change);
}

// ---- frame

bool Input::pollEvents() {
  // Has to come first: conflicts() reads the began and ended flags as facts about this frame, and
  // stale ones would hold back changes that may now apply.
  startFrame();
  bool quit = false;
  if (!headless_) {
    applyCursor();
    readSdlEvents(quit);
  }
  applyPending();
  publish();
  return !quit;
}

void Input::startFrame() {
  // An ended finger stays through one publish() and goes here, which frees its id for a new down
  // that was waiting in the queue.
  std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
  for (Finger& f : fingers_) {
    f.began = false;
    f.lastPosition = f.position;
  }
  primary_.began = primary_.ended = false;
  escapeDown_ = false;
}

void Input::readSdlEvents(bool& quit) {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  const bool touchDevice = SDL_GetNumTouchDevices() > 0;
  // The mouse is touch 0 only on machines without touch; mouse events SDL made from a finger never are.
  auto mouseFinger = [touchDevice](std::uint32_t which) -> std::optional<int> {
    if (touchDevice || which == SDL_TOUCH_MOUSEID) return std::nullopt;
    return 0;
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    Pending change;
    switch (e.type) {
      case SDL_QUIT:
        quit = true;
        // Reading goes on after a quit request, so events behind it are still queued and applied
        // in this poll.
        continue;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A repeat read in the same poll as its press would count as a conflict and hold back
        // everything queued behind it.
        if (e.key.repeat) continue;
        if (e.key.keysym.sym != SDLK_ESCAPE && e.key.keysym.sym != SDLK_AC_BACK) continue;
        change.isKey = true;
        change.down = e.type == SDL_KEYDOWN;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) continue;
        // Empty on a touch device: the click then drives the primary pointer without showing up in
        // touches().
        change.finger = mouseFinger(e.button.which);
        change.primary = true;
        change.down = e.type == SDL_MOUSEBUTTONDOWN;
        change.position = windowToScreen(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) continue;
        change.finger = mouseFinger(e.motion.which);
        change.primary = true;
        change.moveOnly = true;
        change.position = windowToScreen(e.motion.windowID, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        float sw = static_cast<float>(Camera::screenWidth());
        float sh = static_cast<float>(Camera::screenHeight());
        const int id = static_cast<int>(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) {
          // Runs before the new down is queued, so the lost lifts are applied first, and it may
          // free primaryFinger_ for the arriving finger to claim on the next line.
          liftLostFingers(e.tfinger.touchId, id);
          if (!primaryFinger_) primaryFinger_ = id;
        }
        change.finger = id;
        // Read before the reset below, so the finger's own lift still releases the primary
        // pointer.
        change.primary = primaryFinger_ == id;
        if (e.type == SDL_FINGERUP && change.primary) primaryFinger_.reset();
        change.down = e.type != SDL_FINGERUP;
        change.moveOnly = e.type == SDL_FINGERMOTION;
        // SDL gives finger positions as fractions from the top-left: (0.25, 0.25) on a 1000x800
        // screen becomes (250, 600).
        change.position = {e.tfinger.x * sw, sh - e.tfinger.y * sh};
        break;
      }
      default:
        continue;
    }
    pending_.push_back(change);
  }
}

void Input::liftLostFingers(std::int64_t device, int arriving) {
  // SDL 2.26 crashes when asked for the fingers of a device it does not know: an unknown device lists none.
  bool known = false;
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) known = known || SDL_GetTouchDevice(i) == device;
  auto listed = [device, known](int id) {
    if (!known) return false;
    for (int i = 0; i < SDL_GetNumTouchFingers(device); ++i)
      if (const SDL_Finger* f = SDL_GetTouchFinger(device, i); f && static_cast<int>(f->id) == id) return true;
    return false;
  };
  auto lift = [this](int id, Vec2 at) {
    // down and moveOnly keep their false defaults, which makes this change a release.
    Pending up;
    up.finger = id;
    up.primary = primaryFinger_ == id;
    up.position = at;
    pending_.push_back(up);
    if (up.primary) primaryFinger_.reset();
  };
  for (const Finger& f : fingers_)
    if (f.down && f.id != arriving && !listed(f.id)) lift(f.id, f.position);
  // Ignored fingers have no stored position, so the primary pointer's fills the field;
  // applyFinger() discards it while the finger is ignored.
  for (int id : ignoredFingers_)
    if (id != arriving && !listed(id)) lift(id, primary_.position);
  // Catches a primary finger whose down is still queued and so is in neither list yet. If a loop
  // above already lifted it, primaryFinger_ is empty and no second lift is queued.
  if (primaryFinger_ && *primaryFinger_ != arriving && !listed(*primaryFinger_)) lift(*primaryFinger_, primary_.position);
}

void Input::applyPending() {
  std::size_t applied = 0;
  for (; applied < pending_.size(); ++applied) {
    const Pending& change = pending_[applied];
    // Stops at the first conflict, even for changes of other fingers, to keep arrival order. A
    // queue of down, up, down for one finger takes three polls. startFrame() clears the flags
    // tested here, so the front change always applies at the next poll.
    if (conflicts(change)) break;
    if (change.isKey) {
      applyKey(change);
      continue;
    }
    // The finger goes first because applyFinger() can veto the primary part when multi-touch is
    // off and this finger is ignored.
    bool primaryAllowed = true;
    if (change.finger) applyFinger(change, primaryAllowed);
    if (change.primary && primaryAllowed) applyPrimary(change);
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(applied));
}

bool Input::conflicts(const Pending& change) const {
  if (change.isKey) return escapeDown_;  // a key that went down this frame keeps its state until the next
  if (change.moveOnly) return false;
  // Only a reversal within the frame conflicts: up after a press, or down after a release. A
  // repeated down while held passes and just updates the position.
  if (change.primary && ((primary_.began && !change.down) || (primary_.ended && change.down))) return true;
  if (change.finger) {
    // Fingers that do not drive the primary pointer need their own test.
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == *change.finger; });
    if (it != fingers_.end() && ((it->began && !change.down) || (it->ended && change.down))) return true;
  }
  return false;
}

void Input::applyFinger(const Pending& change, bool& primaryAllowed) {
  const int id = *change.finger;
  if (fingerIgnored(id)) {
    primaryAllowed = false;
    if (!change.down && !change.moveOnly) std::erase(ignoredFingers_, id);
    return;
  }
  Finger* f = finger(id);
  if (!f) {
    if (!change.down || change.moveOnly) return;  // a finger that is not down: nothing to report
    // Tests down, not mere presence, so a finger that lifted earlier in this frame does not block
    // a new one.
    bool anotherDown = std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& o) { return o.down; });
    if (!multiTouch_ && anotherDown) {
      ignoredFingers_.push_back(id);
      primaryAllowed = false;
      return;
    }
    fingers_.push_back({id, true, true, false, change.position, change.position});
    return;
  }
  if (!f->down) return;  // ended this frame; later changes wait (see conflicts)
  // Set for a lift too, so an Ended touch can still carry a non-zero delta.
  f->position = change.position;
  if (!change.down && !change.moveOnly) {
    f->down = false;
    f->ended = true;
  }
}

void Input::applyPrimary(const Pending& change) {
  // Set before the early return, so the position follows a hovering mouse with no button down.
  primary_.position = change.position;
  if (change.moveOnly) return;
  if (change.down && !primary_.down) {
    primary_.down = true;
    primary_.began = true;
  } else if (!change.down && primary_.down) {
    primary_.down = false;
    primary_.ended = true;
  }
}

void Input::applyKey(const Pending& change) {
  if (change.down && !escapeHeld_) escapeDown_ = true;
  escapeHeld_ = change.down;
  // A take lasts for one press: the release clears it, so the next press is visible again.
  if (!change.down) escapeTaken_ = false;
}

void Input::publish() {
  touches_.clear();
  for (const Finger& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    // A finger that goes down at (10, 10) and moves to (14, 10) in one frame is Began at (14, 10)
    // with zero delta; startFrame() then makes (14, 10) the base for the next delta.
    t.deltaPosition = f.began ? Vec2{} : f.position - f.lastPosition;
    if (f.began) t.phase = TouchPhase::Began;
    else if (f.ended) t.phase = TouchPhase::Ended;
    else if (!(f.position == f.lastPosition)) t.phase = TouchPhase::Moved;
    else t.phase = TouchPhase::Stationary;
    touches_.push_back(t);
  }
  primaryDown_ = primary_.began;
  primaryHeld_ = primary_.down;
  primaryUp_ = primary_.ended;
  primaryPosition_ = primary_.position;
}

// The pointer goes into fingers_, so it must not be kept across an insertion or erasure there.
Input::Finger* Input::finger(int id) {
  auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
  return it == fingers_.end() ? nullptr : &*it;
}

bool Input::fingerIgnored(int id) const {
  return std::find(ignoredFingers_.begin(), ignoredFingers_.end(), id) != ignoredFingers_.end();
}

// ---- pointer hooks

void Input::dispatchColliders(bool pressTaken) {
  if (primaryDown_) {
    // Dropped before the early return, so a taken press leaves no earlier target to receive its
    // drag or release.
    pressed_.reset();
    pressTaken_ = pressTaken;
    if (pressTaken) return;
    if (GameObject* target = topmostUnder(primaryPosition_)) {
      // Stored before the hooks run, so pressedObject() already names the target inside
      // onPointerDown.
      pressed_ = target;
      sendToComponents(*target, &Component::onPointerDown);
    }
    return;
  }
  GameObject* held = pressed_.get();
  if (!held) return;
  if (primaryUp_) {
    // Cleared even when the object is inactive, which then loses the press without an onPointerUp.
    // During a drag, inactivity only skips the hook and the press is kept.
    pressed_.reset();
    if (held->activeInHierarchy()) sendToComponents(*held, &Component::onPointerUp);
  } else if (primaryHeld_ && held->activeInHierarchy()) {
    sendToComponents(*held, &Component::onPointerDrag);
  }
}

std::vector<GameObject*> Input::collidersUnder(Vec2 screen) const {
  std::vector<GameObject*> out;
  Camera* camera = Camera::main();
  const PhysicsWorld* physics = Running<PhysicsWorld>::get();
  // Without a main camera or a physics world nothing can be hit, and the press finds no target.
  if (!camera || !physics) return out;
  Vec3 world = camera->screenToWorld(Vec3(screen.x, screen.y, 0));
  for (Collider* c : physics->overlapPoint(world.xy()))
    if (c && c->isActiveAndEnabled()) out.push_back(&c->gameObject());
  return out;
}

GameObject* Input::topmostUnder(Vec2 screen) const {
  std::vector<GameObject*> candidates = query_ ? query_(screen) : collidersUnder(screen);
  // Applied to a replaced query's results as well, so the ranking below can dereference each
  // candidate.
  std::erase_if(candidates, [](GameObject* o) { return !o || !o->activeInHierarchy() || o->destroyPending(); });
  if (candidates.empty()) return nullptr;
  if (candidates.size() == 1) return candidates.front();

  std::map<const GameObject*, std::size_t> order = sceneOrder();
  auto position = [&order](const GameObject* o) {
    auto it = order.find(o);
    return it == order.end() ? std::size_t{0} : it->second;
  };
  // An object without renderers ranks below every drawn one: (0, ...) against (1, layer, order).
  auto rankOf = [](const GameObject& o) {
    std::optional<SortingRank> r = sortingRank(o);
    return r ? std::tuple{1, r->first, r->second} : std::tuple{0, 0, 0};
  };
  GameObject* best = nullptr;
  std::tuple<int, int, int> bestRank{0, 0, 0};
  for (GameObject* o : candidates) {
    auto rank = rankOf(*o);
    // Rank (1, 2, 0) beats (1, 1, 9); with equal ranks, scene position 8 beats 5. An object listed
    // twice, once per collider, ties with itself and changes nothing.
    bool above = !best || rank > bestRank || (rank == bestRank && position(o) > position(best));
    if (above) {
      best = o;
      bestRank = rank;
    }
  }
  return best;
}

void Input::sendToComponents(GameObject& object, void (Component::*hook)(const PointerEvent&)) {
  PointerEvent event{0, primaryPosition_};
  // Works from a copied list of handles, because a hook may add, disable or destroy components;
  // each one is looked up and tested again just before its call.
  std::vector<Handle<Component>> targets;
  for (auto& c : object.components()) targets.emplace_back(c.get());
  for (auto& h : targets) {
    Component* c = h.get();
    if (c && c->isActiveAndEnabled()) (c->*hook)(event);
  }
}

}  // namespace eng
