#pragma once
// Input: touches, the primary pointer and the back key, from SDL events (window) or from play scripts and
// tests (inject*). Screen positions are pixels with the origin at the bottom-left (see Camera.h).
//
// Sources. In a window the mouse (left button) is the primary pointer and, when the machine has no touch
// device, also touch 0. Real touch events keep their finger ids (their normalised coordinates become pixels);
// the first finger down is also the primary pointer until it lifts (SDL's mouse made from fingers is not used:
// once it lost a release it ignored every later press). A finger that goes down while a finger SDL no longer
// lists is still held here (its lift was lost, e.g. by a window that lost focus mid-touch) first lifts that one,
// so no lost lift can hold the primary pointer or, with multi-touch off, shut out every later finger. Escape
// and the Android back key are Key::Escape. Injected fingers work in both modes: finger 0 is the primary
// pointer.
//
// Frames. Events, SDL's and injected ones alike, are applied in arrival order at the next pollEvents(). A
// pointer changes state at most once a frame: when a finger that went down this frame is lifted again before
// the poll (a down and an up injected together), the up and everything after it wait for the next frame, so a
// quick tap still gives one frame pressed and one released, exactly like a slow one. Several moves in a frame
// leave the last position. primaryHeld() is true from the press frame on and false in the release frame.
// Keys follow the same rule: a key released before the poll that saw it go down is released a frame later.
//
// Touch phases: Began in the frame a finger goes down, Ended in the frame it lifts (the touch is listed that
// frame and gone the next), otherwise Moved when its position changed since the last frame, else Stationary.
// Canceled is never produced: SDL's desktop and Android events end every touch with a finger-up.
//
// Multi-touch off: only the first finger is reported. A finger that goes down while another one is down is
// ignored, in touches and as the primary pointer, until it lifts.
//
// Pointer hooks (Component::onPointerDown/Drag/Up), frame step 3, after the platform overlay and the UI have had
// their turn (the engine's press routing): a press the overlay or a UI element takes (pressTaken()) reaches no
// collider, so neither its drag nor its release does; otherwise:
//   - press: the primary pointer went down this frame. Candidates are the objects whose collider contains the
//     pointer's world point (Camera::main()->screenToWorld, PhysicsWorld::overlapPoint); disabled colliders
//     and inactive objects are no candidates. The topmost candidate takes the press: the highest sorting rank
//     among the enabled Renderables on the object itself (sorting layer first, in the project's layer order,
//     then sorting order; an object with none on itself uses those of its active descendants, and an object
//     with none at all ranks below every object that has one). Ties go to the later object in scene order
//     (depth-first over the running scenes), the one drawn on top. onPointerDown goes to every enabled
//     component of that object.
//   - drag: every following frame while the primary pointer stays down, onPointerDrag (not in the press frame).
//   - release: in the frame the pointer lifts, wherever it is, onPointerUp.
//   Drag and release go to the pressed object's enabled components of that moment, only while the object is
//   alive and active: a component or object destroyed mid-drag gets nothing more.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

struct EngineConfig;
class Component;
class GameObject;

struct PointerEvent {
  int pointerId = 0;
  Vec2 position;  // screen pixels
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 deltaPosition;
};

enum class Key { Escape };

class Input {
 public:
  // The objects whose enabled collider lies under a screen point; the default asks the physics world at the
  // main camera's world point. Tests may replace it.
  using PointerQuery = std::function<std::vector<GameObject*>(Vec2 screen)>;

  explicit Input(const EngineConfig& config);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // ---- queries, for components (through Engine::get().input() or the statics below)
  const std::vector<Touch>& touches() const { return touches_; }
  bool primaryDown() const { return primaryDown_; }  // pressed this frame
  bool primaryHeld() const { return primaryHeld_; }
  bool primaryUp() const { return primaryUp_; }      // released this frame
  Vec2 primaryPosition() const { return primaryPosition_; }
  bool keyDown(Key key) const;  // went down this frame
  bool keyHeld(Key key) const;  // is down now
  // The press of `key` now down belongs to someone before the components (the platform overlay closing an
  // advert): keyDown and keyHeld read false for it until the key lifts.
  void takeKey(Key key);
  bool multiTouch() const { return multiTouch_; }
  void setMultiTouch(bool on) { multiTouch_ = on; }
  bool cursorVisible() const { return cursorVisible_; }
  void setCursorVisible(bool visible);

  static Input& get();

  // ---- injection (play scripts, tests): applied at the next pollEvents(), in call order
  void injectFinger(int fingerId, bool down, Vec2 screen);  // id 0 is the primary pointer
  void injectKey(Key key, bool down);

  // ---- frame
  // Step 1: takes this frame's events. False when the window was asked to close.
  bool pollEvents();
  // Step 3, after the overlay and the UI: press, drag and release on colliders. `pressTaken`: this frame's press
  // went to the platform overlay or a UI element (read only in the frame the primary pointer goes down).
  void dispatchColliders(bool pressTaken);
  // The primary pointer's latest press went to the platform overlay or a UI element, not to the world: no
  // collider had it, and a component that reads the pointer itself (a tap on a picture) leaves it alone too.
  bool pressTaken() const { return pressTaken_; }

  GameObject* pressedObject() const { return pressed_.get(); }

  // An empty query restores the physics one.
  void setPointerQuery(PointerQuery query);

 private:
  // One pointer change: a finger and/or the primary pointer going down, moving or up, or a key.
  struct Pending {
    std::optional<int> finger;  // touch id, when the change is a touch
    bool primary = false;       // the change also drives the primary pointer
    bool down = false;          // state after the change
    bool moveOnly = false;      // a motion: changes the position only, never the state
    Vec2 position;
    bool isKey = false;
  };
  struct Finger {
    int id = 0;
    bool down = false;
    bool began = false, ended = false;
    Vec2 position, lastPosition;
  };
  struct Pointer {
    bool down = false;
    bool began = false, ended = false;
    Vec2 position;
  };

  void startFrame();
  void readSdlEvents(bool& quit);
  // Before `arriving` goes down on `device`: queues the lift of every finger held here that SDL no longer lists.
  void liftLostFingers(std::int64_t device, int arriving);
  // Applies queued changes in order; stops at a change that would flip a pointer a second time this frame.
  void applyPending();
  bool conflicts(const Pending& change) const;
  void applyFinger(const Pending& change, bool& primaryAllowed);
  void applyPrimary(const Pending& change);
  void applyKey(const Pending& change);
  void publish();
  void applyCursor();
  Finger* finger(int id);
  bool fingerIgnored(int id) const;

  GameObject* topmostUnder(Vec2 screen) const;
  std::vector<GameObject*> collidersUnder(Vec2 screen) const;
  void sendToComponents(GameObject& object, void (Component::*hook)(const PointerEvent&));

  bool headless_;
  bool multiTouch_ = true;
  bool cursorVisible_ = true;
  bool cursorApplied_ = false;
  bool primaryDown_ = false, primaryHeld_ = false, primaryUp_ = false;
  Vec2 primaryPosition_;
  bool escapeDown_ = false, escapeHeld_ = false, escapeTaken_ = false;
  std::vector<Touch> touches_;
  std::vector<Pending> pending_;
  std::vector<Finger> fingers_;   // in the order they went down
  std::vector<int> ignoredFingers_;  // multi-touch off: fingers down after the first, until they lift
  std::optional<int> primaryFinger_;  // the finger that is the primary pointer, from its down to its up
  Pointer primary_;
  PointerQuery query_;
  Handle<GameObject> pressed_;  // object whose collider took the primary press
  bool pressTaken_ = false;
};

}  // namespace eng
