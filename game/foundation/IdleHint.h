#pragma once
// IdleHint: no child stays stuck. A scene script tells it when a step waits for the child and what the next
// move is (drag a tool to a target, or tap a target); when nothing has happened for `IdleSeconds` of game
// time (the settings pop-up, which stops the game, stops the clock too), the tool (for a drag) or the target
// (for a tap) pulses and the hand shows the gesture: it glides from the tool to the target again and again,
// or taps the target. Any touch of the child hides it and starts the clock again; the next WaitFor... or
// Stop replaces the wait. The scenes' own hint objects are not touched.
//
// The hand hangs below its fingertip. When a point of its gesture lies so low in the view that the hand would
// leave the screen's bottom edge (a tool resting by the edge), the hand is turned over (kTurnedDegrees) for
// the whole gesture and comes from above, its fingertip still on the point.
//
// One IdleHint sits in each activity scene (its hand is a child sprite, hidden); without one the calls do
// nothing. Every scene script calls it through the static functions:
//   IdleHint::WaitForDrag(Knife, GumSawallowUpper);   // when the knife's step begins
//   IdleHint::WaitForTap(scar, Hand1);                // Hand1, the scene's own hint, already points there
//   IdleHint::Stop();                                 // the game is busy: nothing to hint
#include "engine/api/Core.h"
#include "engine/api/Tween.h"
#include "game/foundation/Published.h"

namespace vet {

class IdleHint : public eng::Component, public Published<IdleHint> {
 public:
  using Ref = eng::Handle<eng::GameObject>;

  Ref Hand;                           // the hand sprite; hidden while no hint shows
  eng::Vec3 HandTip{-0.11f, 0.67f, 0};  // from the hand's position to its fingertip, world units
  float IdleSeconds = 6;
  float Grow = 1.12f;                 // scale of the pulsing tool or target at the top of a pulse

  static constexpr float kGlideSeconds = 1.1f;  // the hand's glide from the tool to the target
  static constexpr float kRestSeconds = 0.8f;   // the pause before the next glide
  static constexpr float kPulseSeconds = 0.45f; // half a pulse
  static constexpr float kTurnedDegrees = 150;  // the turned hand points down and to the left

  // The step waits for `tool` (at its point `grip`, the tool itself by default) to be dragged to `target`.
  static void WaitForDrag(const Ref& tool, const Ref& target, const Ref& grip = {});
  // The step waits for a tap on `target`. While `sceneHint` is shown, the hand stays hidden (the scene's
  // own hint already points there) and only the target pulses.
  static void WaitForTap(const Ref& target, const Ref& sceneHint = {});
  static void Stop();

  // Whether the hint shows.
  bool showing() const { return showing_; }
  // The target of the move the step waits for (where a tool goes, or what to tap); empty while none waits.
  Ref waitingFor() const { return move_ == Move::None ? Ref() : target_; }

  void onStart() override;
  void onUpdate() override;
  void onDisable() override;

 private:
  enum class Move { None, Drag, Tap };

  void wait(Move move, const Ref& tool, const Ref& target, const Ref& grip, const Ref& sceneHint);
  void show();
  void hide();
  eng::Sequence gesture(int run);
  // Whether the hand, hanging below its fingertip at `point`, would leave the view's bottom edge.
  bool tooLow(eng::Vec3 point) const;

  Move move_ = Move::None;
  Ref tool_, target_, grip_, sceneHint_;
  float idle_ = 0;
  bool showing_ = false;
  int run_ = 0;  // counts the hints shown; a gesture of an earlier one ends
  eng::TweenRef pulse_;
  Ref pulsing_;
  eng::Vec3 pulseBase_;
};

}  // namespace vet
