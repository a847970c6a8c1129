#pragma once
// ActionHandler: the callbacks of an object that TouchController can select. Code registers them; an empty
// one is skipped. The drag callback runs once a frame while the pointer is held, only when isDragable.
#include <functional>

#include "engine/api/Core.h"

namespace vet {

class ActionHandler : public eng::Component {
 public:
  bool isDragable = false;
  std::function<void()> PressAction;
  std::function<void()> DragAction;
  std::function<void()> ReleaseAction;
};

}  // namespace vet
