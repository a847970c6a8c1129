#pragma once
// ObjectGenerator: a dispenser (a toy box, a fruit basket). Each press on its collider hands out the next
// object of its pool: put at instantiationPoint and dropped into the world, or, with isObjectPickWhenClick,
// put under the finger and picked up at once. With isGenerateInfinite the pool starts again from the first
// object (taken back from wherever it is); without, the dispenser then hands out its own spare children.
#include <vector>

#include "engine/api/Audio.h"
#include "engine/api/Core.h"

namespace vet {

class ObjectGenerator : public eng::Component {
 public:
  std::vector<eng::Handle<eng::GameObject>> arrayOfObjectsHolding;
  int currentIndexToActive = 0;
  bool isGenerateInfinite = true;
  bool isObjectToHideAutoAtStart = false;
  eng::Handle<eng::GameObject> instantiationPoint;
  bool isObjectPickWhenClick = false;
  std::shared_ptr<eng::AudioClip> tappingSound;

  void onStart() override;
  void onPointerDown(const eng::PointerEvent& event) override;
  void onPointerUp(const eng::PointerEvent& event) override;

 private:
  void handOutSpare();
};

}  // namespace vet
