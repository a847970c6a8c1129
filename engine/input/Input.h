#pragma once
// Input: touches, the primary pointer and the back key, from SDL events (window) or from play scripts and
// tests (inject*). Screen positions are pixels with the origin at the bottom-left (see Camera.h).
//
// The mouse is the primary pointer and, when the machine has no touch device, also touch 0. Real touch
// events keep their finger ids. With multi-touch off only the first finger down is reported.
// Pointer hooks (Component::onPointerDown/Drag/Up) follow the primary pointer: the press goes to the topmost
// collider under it (highest sorting order among the object's renderers; ties: the later object in scene
// order, i.e. the one drawn on top), drag is sent every frame while it stays down, release when it lifts,
// wherever it is.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

struct EngineConfig;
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
  explicit Input(const EngineConfig& config);
  ~Input();

  // ---- queries, for components (through Engine::get().input() or the statics below)
  const std::vector<Touch>& touches() const { return touches_; }
  bool primaryDown() const { return primaryDown_; }  // pressed this frame
  bool primaryHeld() const { return primaryHeld_; }
  bool primaryUp() const { return primaryUp_; }      // released this frame
  Vec2 primaryPosition() const { return primaryPosition_; }
  bool keyDown(Key key) const;  // went down this frame
  bool keyHeld(Key key) const;  // is down now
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
  // Step 3: UI first, then press, drag and release on colliders.
  void dispatchPointers();

  GameObject* pressedObject() const { return pressed_.get(); }

 private:
  struct Pending;
  bool headless_;
  bool multiTouch_ = true;
  bool cursorVisible_ = true;
  bool primaryDown_ = false, primaryHeld_ = false, primaryUp_ = false;
  Vec2 primaryPosition_;
  bool escapeDown_ = false, escapeHeld_ = false;
  std::vector<Touch> touches_;
  std::vector<Pending>* pending_;
  Handle<GameObject> pressed_;  // object whose collider took the primary press
};

}  // namespace eng
