#pragma once
// ForPaperCollision: a drawing sheet. Rubbing the pencil ("Pencile") over it fades its picture in at
// kDrawRate a second; rubbing the eraser ("Eraser") fades it out at kEraseRate, and once it is gone the sheet
// picks a new random picture of myChangingImages (which shows when the pencil draws again).
#include <memory>
#include <vector>

#include "engine/api/Core.h"
#include "engine/api/Render.h"

namespace vet {

class ForPaperCollision : public eng::Component {
 public:
  static constexpr float kDrawRate = 0.25f;
  static constexpr float kEraseRate = 0.5f;

  std::vector<std::shared_ptr<eng::Sprite>> myChangingImages;

  void onStart() override;
  void onTriggerStay(const eng::Contact& contact) override;
  void onCollisionStay(const eng::Contact& contact) override { onTriggerStay(contact); }

 private:
  void pickPicture();
};

}  // namespace vet
