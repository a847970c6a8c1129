#pragma once
// FlipImage: a card that keeps turning over. A turn goes in kSteps steps of kStepDegrees, one every
// kStepSeconds, the picture swapping at 90 degrees (the back for the face, then the face for the back); it is
// drawn as the card's width following the cosine of the angle. A step lasts a thirtieth of a second, so a turn
// takes about 0.6 s at any frame rate (a step per frame would turn the card faster than three times a second
// on a 60 Hz screen, and twice that on a 120 Hz one).
#include <memory>

#include "engine/api/Core.h"
#include "engine/api/Render.h"

namespace vet {

class FlipImage : public eng::Component {
 public:
  static constexpr int kStepDegrees = 10;
  static constexpr float kStepSeconds = 1.0f / 30;

  std::shared_ptr<eng::Sprite> faceSprite, backSprite;

  void onStart() override;

  bool facedUp() const { return facedUp_; }
  int angle() const { return angle_; }

 private:
  eng::Sequence turn();
  void show(int angle);

  bool facedUp_ = false;
  int angle_ = 0;
  float width_ = 1;
};

}  // namespace vet
