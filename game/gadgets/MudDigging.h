#pragma once
// MudDigging: a garden bed (tagged "MudArea"). The child digs it with the shovel, sows it from a seed bag,
// covers it with the shovel again and waters it until the flower has grown. One of its three placing areas is
// enabled at a time and decides which tool it takes next: DigArea (shovel), SeedArea (seed bag), AfterDigArea
// (shovel again), then none. Its children, by index: 0 the flower, 1 the covered mound (shown by covering),
// 2 the untouched soil (hidden by the first dig), 3 the dug-out dirt (shown by the dig, hidden by covering).
#include <memory>
#include <vector>

#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "engine/api/Render.h"

namespace vet {

class MudDigging : public eng::Component {
 public:
  static constexpr const char* kTag = "MudArea";
  static constexpr float kGrowRate = 0.1f;  // flower scale a second while watered
  enum Child { kFlower = 0, kMound = 1, kSoil = 2, kDirt = 3 };

  bool isDigged = false, isSeeded = false, isReady = false;
  eng::Handle<eng::Collider> DigArea, SeedArea, AfterDigArea;
  eng::Handle<eng::GameObject> Flower;
  std::vector<std::shared_ptr<eng::Sprite>> FlowerImage;

  void FlowerGrowing();
  // Shows or hides child `which` of the bed, when it has one.
  void showChild(Child which, bool on) const;
  bool grown() const;
};

}  // namespace vet
