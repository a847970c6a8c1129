#pragma once
// WaterCan: the watering can. Under the open garden tap it fills (IsFilling): the lower water layer rises to
// kLowerFull, then the upper one to kUpperFull, at kFlow a second. Over a bed its spout (CFW) tips it
// (WaterPlant): water pours (IsEmpty) and the bed's flower grows while there is water; the upper layer empties
// first. Lifting it off the bed stops the pour at once; letting go of it stops it kLetGoSeconds later.
// The two layers are sliced sprites whose heights are the water levels.
#include "engine/api/Anim.h"
#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "game/world/Interactable.h"

namespace vet {

class CollisionForWater;

class WaterCan : public eng::Component {
 public:
  static constexpr float kLowerFull = 0.66f;
  static constexpr float kUpperFull = 0.07f;
  static constexpr float kFlow = 0.1f;
  static constexpr float kTipSeconds = 0.5f;
  static constexpr float kTipAngle = 45.f;
  static constexpr float kLetGoSeconds = 0.5f;

  eng::Handle<eng::SpriteRenderer> LowerLayer, UpperLayer;
  eng::Handle<eng::GameObject> CanToRotate;
  bool IsFilling = false;
  bool IsEmpty = false;
  eng::Handle<eng::ParticleSystem> waterParticles;
  Clip WaterSound;
  eng::Handle<CollisionForWater> CFW;

  void onStart() override;
  void onDestroy() override;
  void onUpdate() override;

  void WaterPlant();
  void StopWatering();
  void ForTapUp();

  float water() const;

 private:
  eng::Sequence stopLater();
  void stopPouring();

  eng::Handle<Interactable> Can;
  unsigned tip_ = 0;  // bumped by every stop: a tip that ends after a stop does not pour
};

}  // namespace vet
