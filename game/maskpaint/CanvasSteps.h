#pragma once
// CanvasSteps: what a finished mask canvas moves on in the scene that runs it. The horse care scene's
// controller derives from it and publishes itself when its scene starts:
//
//   class HorseWorkingScript : public eng::Component, public CanvasSteps { ... };
//   void HorseWorkingScript::onStart() { CanvasSteps::Publish(*this, *this); ... }
//
// The published steps stay current until their owner is destroyed (a new scene never sees the last one's).
// Without published steps a finished canvas changes nothing outside itself and logs that.
#include "engine/api/Core.h"

namespace vet {

class CanvasSteps {
 public:
  bool Stop = false;   // set by every remove-mode canvas that finishes
  int count = 0;       // canvases finished in activity 0
  int CheckCount = 0;  // cleared (from 1) by a remove-mode finish that is neither the first nor the second

  virtual void CutterDone() = 0;
  virtual void FirstCheck() = 0;
  virtual void SecondCheck() = 0;

  // The steps of the running scene's controller, or nullptr.
  static CanvasSteps* Current();
  static void Publish(eng::Component& owner, CanvasSteps& steps);

 protected:
  CanvasSteps() = default;
  CanvasSteps(const CanvasSteps&) = default;
  CanvasSteps& operator=(const CanvasSteps&) = default;
  virtual ~CanvasSteps() = default;

 private:
  static eng::Handle<eng::Component> owner_;
  static CanvasSteps* steps_;
};

}  // namespace vet
