#pragma once
// Input: touches, the primary pointer and keys, from SDL events or from a play script.
namespace eng {

struct EngineConfig;

// What a pointer hook receives.
struct PointerEvent {
  int pointerId = 0;
  float x = 0, y = 0;  // screen pixels
};

class Input {
 public:
  explicit Input(const EngineConfig& config);
  ~Input();
  // Frame step 1: takes this frame's events. False when the window was asked to close.
  bool pollEvents();
  // Frame step 3: press, drag and release on colliders and UI controls.
  void dispatchPointers();
};

}  // namespace eng
