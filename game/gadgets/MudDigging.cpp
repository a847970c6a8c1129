/*
 * Grows the bed's flower by scaling it and shows or hides the bed's children for the tools. Growth
 * waits for isReady, which the shovel sets after covering the hole.
 */
#include "game/gadgets/MudDigging.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"

namespace vet {

ENG_COMPONENT(MudDigging) {
  t.field("DigArea", &MudDigging::DigArea);
  t.field("SeedArea", &MudDigging::SeedArea);
  t.field("AfterDigArea", &MudDigging::AfterDigArea);
  t.field("Flower", &MudDigging::Flower);
  t.field("FlowerImage", &MudDigging::FlowerImage);
}

void MudDigging::FlowerGrowing() {
  if (!isReady || !Flower) return;
  eng::Vec3 s = Flower->localScale();
  if (s.x >= 1) return;
  // From scale 0 to 1 takes 10 s of calls.
  float grow = kGrowRate * eng::Time::deltaTime();
  Flower->setLocalScale({s.x + grow, s.y + grow, 1});
  // Tests the new scale, so it logs once: the next call returns early.
  if (s.x + grow >= 1) eng::Log::info("The flower in " + gameObject().name() + " has grown");
}

bool MudDigging::grown() const { return Flower && Flower->localScale().x >= 1; }

void MudDigging::showChild(Child which, bool on) const {
  auto i = static_cast<std::size_t>(which);
  if (i < gameObject().childCount()) gameObject().child(i)->setActive(on);
}

}  // namespace vet
