#pragma once
// TouchController: tap selection. When the primary pointer goes down (and the UI does not claim it) it picks
// the object under the pointer whose sprites reach the highest sorting order (strictly above 0; on equal
// orders the first one the physics query lists) and forwards press, drag and release to the ActionHandler
// callbacks the object carries. It reads the pointer itself; it does not use MainScript's events.
#include "engine/api/Core.h"
#include "game/foundation/Published.h"

namespace vet {

class TouchController : public eng::Component, public Published<TouchController> {
 public:
  static bool IsStop;  // while set the pointer is ignored; cleared when a controller's scene starts

  static constexpr float kPickRadius = 0.1f;

  void onCreate() override;
  void onStart() override;
  void onUpdate() override;

  // Largest sorting order among the sprites of the object and its descendants (inactive ones included), or -1.
  static int GetHighestSortingOrder(const eng::GameObject& object);
  // The selectable object under a world point, or nullptr.
  static eng::GameObject* SelectAt(eng::Vec3 world);

  eng::GameObject* selected() const { return selected_.get(); }

 private:
  eng::Handle<eng::GameObject> selected_;
};

}  // namespace vet
