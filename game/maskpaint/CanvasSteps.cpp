/*
 * Keeps one published steps pointer and hands it out only while its owner's handle is still live.
 */
#include "game/maskpaint/CanvasSteps.h"

namespace vet {

eng::Handle<eng::Component> CanvasSteps::owner_;
CanvasSteps* CanvasSteps::steps_ = nullptr;

CanvasSteps* CanvasSteps::Current() { return owner_ ? steps_ : nullptr; }

void CanvasSteps::Publish(eng::Component& owner, CanvasSteps& steps) {
  owner_ = &owner;
  steps_ = &steps;
}

}  // namespace vet
