#pragma once
// AttacherObjects: an object tied to a fixed point by a drawn thread (a balloon on a string, a pet on a
// leash). A copy of ThreadTemplate (a line) is made when the component is first enabled and stretched every
// frame from startingStaticPoint to endingMovingPoint, a point on the object. Dropped into an area it stays
// there (on the nearest free point when the area has points); anywhere else it glides back in 0.25 s.
#include <memory>

#include "engine/api/Content.h"
#include "engine/api/Render.h"
#include "game/world/Interactable.h"

namespace vet {

class AttacherObjects : public Interactable {
 public:
  eng::Handle<eng::GameObject> startingStaticPoint;
  eng::Handle<eng::GameObject> endingMovingPoint;
  std::shared_ptr<eng::Prefab> ThreadTemplate;  // must carry a LineRenderer
  std::shared_ptr<eng::Texture> threadMaterial;
  eng::Color threadColor{1, 1, 1, 1};
  float threadWidth = 0.05f;
  eng::Vec3 initialPosition;

  void onEnable() override;
  void onStart() override;
  void onUpdate() override;
  void InteractedWith() override;
  void ResetAttacherObject();

  eng::LineRenderer* thread() const { return thread_.get(); }

 private:
  eng::Handle<eng::LineRenderer> thread_;
};

}  // namespace vet
