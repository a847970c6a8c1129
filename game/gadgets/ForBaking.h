#pragma once
// ForBaking: the oven. Food on the shelf point (OvenPlacingArea) behind the closed door makes the oven ready:
// its box collider takes a tap. A tap bakes: the door ignores taps, the baking glow (Chicken) fades in at
// kBakeRate a second, then the food shows the baked picture and the door opens by itself. Opening the door or
// taking the food out leaves the ready state at once. A tap held on the oven holds the camera pan and the
// world-busy lock until the finger lifts.
#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "engine/api/Render.h"

namespace vet {

class LockerObject;

class ForBaking : public eng::Component {
 public:
  static constexpr float kBakeRate = 0.25f;  // glow alpha a second: 4 s of baking

  eng::Handle<eng::GameObject> OvenPlacingArea;
  std::shared_ptr<eng::Sprite> BakedChicken;
  eng::Handle<LockerObject> ovenDoor;
  eng::Handle<eng::SpriteRenderer> Chicken;

  void onStart() override;
  void onUpdate() override;

  bool ready() const { return hasChild; }
  bool baking() const { return startBaking; }

 private:
  void baked();

  eng::Handle<eng::Collider> myCollider;
  bool hasChild = false;
  bool isTapped = false;
  bool startBaking = false;
};

}  // namespace vet
