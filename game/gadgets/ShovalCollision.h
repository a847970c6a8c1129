#pragma once
// ShovalCollision: the garden shovel. Let go over a bed's enabled dig area, it digs (the bed's first drop) or
// covers the hole (the second drop) in a chain of kStepSeconds moves (the keyframe tables of the source), held
// from the finger meanwhile; let go anywhere else it can be taken again kSettleSeconds later. Its first child is the dirt it carries.
#include "engine/api/Core.h"

namespace vet {

class Interactable;
class MudDigging;

class ShovalCollision : public eng::Component {
 public:
  static constexpr float kSettleSeconds = 0.5f;
  static constexpr float kStepSeconds = 0.5f;

  eng::Handle<Interactable> Shoval;

  void onStart() override;
  void onDestroy() override;
  void Released();

 private:
  eng::Sequence dig();
  void move(eng::Vec3 to) const;  // one step of the chain, kStepSeconds long
  void orders(int shovel, int dirt) const;
  void dirtAlpha(float a) const;

  eng::Handle<MudDigging> Mud;
  bool subscribed_ = false;
};

// The bed a tool was let go on: its top-most ancestor, when that is tagged "MudArea" and carries a bed.
MudDigging* BedOf(eng::GameObject& tool);

}  // namespace vet
