#pragma once
// CameraController: pans the camera sideways by dragging on the world, keeping the background under the
// finger and never showing beyond its left or right edge. `stop` (the pan lock) freezes the pan while an
// object is held or another world gesture runs; it is tested on every move.
#include "engine/api/Core.h"
#include "game/foundation/Published.h"

namespace vet {

class CameraController : public eng::Component, public Published<CameraController> {
 public:
  static bool stop;

  float minimum_CameraX = 0, maximum_CameraX = 0;
  bool onTouchMove = false;

  void onCreate() override;
  void onStart() override;
  void onUpdate() override;

  void SetCameraRelatedSettings();
  void OnSceneChange();

 private:
  eng::Handle<eng::GameObject> background_;
  eng::Vec2 startPointer_;
  eng::Vec3 startCamera_;
};

}  // namespace vet
