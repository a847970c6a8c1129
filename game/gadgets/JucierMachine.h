#pragma once
// JucierMachine: the kitchen juicer. With a fruit on its fruit point (JucierChild), the jug on its stand
// point (myChild) and the jug empty, a press on the machine's button (its box collider) juices for
// kJuiceSeconds: the lid (Cap) closes and ignores taps, the jug is held, the juice of the fruit's colour
// fades in at a full jug's height, then the fruit goes back where it came from and the jug can be carried.
//
// Pouring: while a finger holds the jug, its spout trigger (JUGCollider, with CollisionForJuiceMachine) is
// on; over a glass the jug tilts (StartFilling) and the juice runs from the jug into the glass at
// FillingGlass::kFlow a second. The juice in the jug is juiceLayer, a sliced sprite whose height is the
// amount (kFull when full). Lifting the finger switches the spout off, which ends the pour.
//
// Fruit kinds by tag, the index into the three per-kind lists: Apple 0, Banana 1, Orange 2, Melon 3; a fruit
// with another tag keeps the previous kind.
#include <vector>

#include "engine/api/Anim.h"
#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "engine/api/Render.h"
#include "game/world/Interactable.h"

namespace vet {

class LockerObject;

class JucierMachine : public eng::Component {
 public:
  static constexpr float kFull = 0.54f;
  static constexpr float kJuiceSeconds = 2.0f;
  static constexpr float kTiltSeconds = 0.2f;
  static constexpr float kUprightSeconds = 0.1f;
  static constexpr float kPourAngle = -89.f;
  static constexpr float kFlow = 0.1f;  // out of the jug, a second

  eng::Handle<eng::GameObject> myChild;
  eng::Handle<eng::GameObject> JucierChild;
  eng::Handle<eng::SpriteRenderer> button;
  eng::Handle<LockerObject> Cap;
  eng::Handle<eng::GameObject> juiceLayer;
  eng::Handle<eng::GameObject> JUG;
  eng::Handle<eng::GameObject> JUGCollider;
  std::vector<std::shared_ptr<eng::Sprite>> jucieLayeimages;
  std::vector<std::shared_ptr<eng::Sprite>> jucieGlassLayerimages;
  std::vector<eng::Color> ParticleColor;
  int setLayer = 0;
  bool isEmpty = true;
  eng::Handle<eng::ParticleSystem> pouring;
  Clip JucierSound;

  // The fruit kind of a tag, or -1.
  static int KindOf(const std::string& tag);

  void onStart() override;
  void onUpdate() override;

  void StartFilling();
  void StopFilling();
  void EmptyMe();

  bool juicing() const { return juicing_; }
  eng::SpriteRenderer* juice() const;

 private:
  void startJuicing();
  void juiced();

  eng::Handle<eng::Collider> myCollider;
  bool juicing_ = false;
  bool tilted_ = false;
  unsigned pour_ = 0;  // bumped by every start and stop: a tilt that ends after a stop does not pour
};

}  // namespace vet
