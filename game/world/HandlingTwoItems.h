#pragma once
// HandlingTwoItems: one of the two parts of a draggable holder (a cup on its saucer, a pen in its cap). Scene
// controls mark a part as taken into the hands (SetInHands: its collider comes on) and put both parts back
// (BackToInitial: both glide home in 0.8 s, and the holder can be dragged again).
#include "engine/api/Core.h"
#include "engine/api/Physics.h"

namespace vet {

class HandlingTwoItems : public eng::Component {
 public:
  static constexpr float kHomeSeconds = 0.8f;

  eng::Handle<HandlingTwoItems> MySecondBrother;

  void onStart() override;
  void SetInHands();
  void BackToInitial();
  void CallFromBrother();
  int GetHighestSortingOrder() const;

 private:
  void goHome();

  eng::Handle<eng::BoxCollider> box_;
  eng::Handle<eng::GameObject> startParent_;
  eng::Vec3 startLocal_;
};

}  // namespace vet
