#pragma once
// TapAnswer: what an object of a world scene does when the child taps it (presses it and lets go within
// kTapTravel pixels of the press, so a pan or a drag is no tap): a wiggle, a squash, a hop, a burst of
// particles and a sound. Each motion is as strong as its own field (0: not that one); they play together on
// `target` (default: this object) over kSeconds around the pose it had when the answer began, and end exactly
// on that pose. A tap during an answer starts it again from the same pose, so taps never make it drift.
//
// An object the item mover carries (an Interactable) answers when the mover picked it up and let it go in
// place; use the wiggle and the squash on it only: they turn and scale, which no landing moves. Any other
// object answers the engine's press routing (the topmost collider under the finger): the shelf for the parts
// of it no toy covers, the room's background for the walls. A press while a pop-up or a mini game owns the
// input, or while the item mover holds another object, is no tap; one on a UI control over the object is the
// control's and never arrives here (neither the press routing nor the item mover passes it on).
//
// A UI element (the menus' title animals) answers through a button bound to Answer; its hop is in canvas units,
// and it does not turn (UI elements do not rotate).
#include <vector>

#include "engine/api/Anim.h"
#include "engine/api/Core.h"
#include "engine/api/Tween.h"
#include "game/world/Interactable.h"

namespace vet {

class TapAnswer : public eng::Component {
 public:
  static constexpr float kTapTravel = 24;   // screen pixels between press and release
  static constexpr float kSeconds = 0.45f;  // one answer
  static constexpr int kWiggles = 2;        // swings of a wiggle

  eng::Handle<eng::GameObject> target;
  float wiggleDegrees = 0;  // the first swing's angle; later swings die down
  float squash = 0;         // share of the size by which it gets wider and lower at the deepest
  float hopHeight = 0;      // up at the top of the hop: world units (canvas units for a UI element)
  eng::Handle<eng::ParticleSystem> burst;  // played once per tap: a light, sparkles
  bool burstAtFinger = false;              // the burst first moves to the tapped point (walls, windows)
  std::vector<Clip> sounds;                // one of them per tap

  void onEnable() override;
  void onPointerDown(const eng::PointerEvent& event) override;
  void onPointerUp(const eng::PointerEvent& event) override;
  void onDisable() override;

  // Plays the answer now (also the tap's operation for other components and scripts).
  void Answer();
  bool answering() const { return motion_.active(); }

 private:
  struct Pose {
    eng::Vec3 position, scale;
    float rotation = 0;
  };
  eng::GameObject& moved() const { return target ? *target : gameObject(); }
  void show(float t) const;
  void pressed(eng::Vec2 screen);
  void lifted(eng::Vec2 screen);
  void pickedUp();
  void letGo();

  Pose base_;
  eng::TweenRef motion_;
  eng::Vec2 pressedAt_;
  bool pressed_ = false;
  eng::Handle<Interactable> carried_;  // set: the item mover's pick-up and release are the press and the lift
};

}  // namespace vet
