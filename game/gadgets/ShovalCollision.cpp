#include "game/gadgets/ShovalCollision.h"

#include <optional>
#include <span>

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "engine/api/Tween.h"
#include "game/gadgets/MudDigging.h"
#include "game/world/Interactable.h"

namespace vet {

ENG_COMPONENT(ShovalCollision) { t.field("Shoval", &ShovalCollision::Shoval); }

MudDigging* BedOf(eng::GameObject& tool) {
  eng::GameObject* top = &tool;
  while (top->parent()) top = top->parent();
  // A tool without a parent is its own top and so has no bed. The bed must be the root of the
  // tree, because ancestors in between are not tested.
  return top != &tool && top->compareTag(MudDigging::kTag) ? top->getComponent<MudDigging>() : nullptr;
}

void ShovalCollision::onStart() {
  if (!Shoval) Shoval = gameObject().getComponent<Interactable>();
  if (Shoval) {
    Shoval->OnTouchEnded.subscribe(this, &ShovalCollision::Released);
    // Remembers that the subscription was made, so onDestroy removes nothing that onStart did not
    // add.
    subscribed_ = true;
  }
}

void ShovalCollision::onDestroy() {
  if (subscribed_ && Shoval) Shoval->OnTouchEnded.unsubscribe(this, &ShovalCollision::Released);
}

void ShovalCollision::Released() {
  if (!Shoval) return;
  Shoval->isAllowToDrag = false;
  startSequence(dig());
}

void ShovalCollision::move(eng::Vec3 to) const {
  if (Shoval) eng::Tween::moveLocal(Shoval->gameObject(), to, kStepSeconds);
}

// Callers give the dirt one order more than the shovel, such as 3 and 4, so the load is drawn in
// front of the blade.
void ShovalCollision::orders(int shovel, int dirt) const {
  eng::GameObject& s = Shoval->gameObject();
  if (auto* r = s.getComponent<eng::SpriteRenderer>()) r->sortingOrder = shovel;
  if (s.childCount() > 0)
    if (auto* r = s.child(0)->getComponent<eng::SpriteRenderer>()) r->sortingOrder = dirt;
}

void ShovalCollision::dirtAlpha(float a) const {
  eng::GameObject& s = Shoval->gameObject();
  if (s.childCount() > 0)
    if (auto* r = s.child(0)->getComponent<eng::SpriteRenderer>()) r->color = {1, 1, 1, a};
}

namespace {

// One step of the shovel's chain: what changes as the step begins, then a kStepSeconds move to `to` (the
// shovel's local position). A negative order or alpha, or no bed child, leaves that alone.
struct ShovelKey {
  eng::Vec3 to;
  int shovelOrder = -1, dirtOrder = -1;       // sorting orders of the shovel and of the dirt it carries
  std::optional<MudDigging::Child> bedChild;  // a child of the bed shown or hidden
  bool bedChildShown = false;
  float dirtAlpha = -1;  // the carried dirt's alpha
};

constexpr eng::Vec3 kRest{0, 0, 0}, kLifted{0.26f, 0.28f, 1}, kAside{0.523f, -0.547f, 1};

// Digging the hole: in, scoop the soil, lift it and tip the dirt aside, back.
const ShovelKey kDigKeys[] = {
    {kLifted},
    {kRest, 3, 4},
    {kLifted, -1, -1, MudDigging::kSoil, false, 1},
    {kAside, 6, 7},
    {kRest, -1, -1, MudDigging::kDirt, true, 0},
};
// Covering it: take the dirt back from aside, lift it over the hole, and leave the mound.
const ShovelKey kCoverKeys[] = {
    {kAside},
    {kLifted, -1, -1, MudDigging::kDirt, false, 1},
    {kRest},
    {kRest, -1, -1, MudDigging::kMound, true, 0},
};
constexpr int kShovelOrderAtRest = 8, kDirtOrderAtRest = 9;

}  // namespace

eng::Sequence ShovalCollision::dig() {
  co_await eng::WaitSeconds{kSettleSeconds};
  if (!Shoval) co_return;
  MudDigging* bed = BedOf(Shoval->gameObject());
  if (!bed) {
    Shoval->isAllowToDrag = true;
    co_return;
  }
  Mud = bed;
  Shoval->isAllowToDrag = false;
  const bool digging = !bed->isDigged;
  if (digging) bed->isDigged = true;
  for (const ShovelKey& key : digging ? std::span<const ShovelKey>(kDigKeys) : std::span<const ShovelKey>(kCoverKeys)) {
    if (key.shovelOrder >= 0) orders(key.shovelOrder, key.dirtOrder);
    if (key.bedChild && Mud) Mud->showChild(*key.bedChild, key.bedChildShown);
    if (key.dirtAlpha >= 0) dirtAlpha(key.dirtAlpha);
    move(key.to);
    co_await eng::WaitSeconds{kStepSeconds};
    if (!Shoval) co_return;
  }
  orders(kShovelOrderAtRest, kDirtOrderAtRest);
  if (Mud && digging) {
    if (Mud->DigArea) Mud->DigArea->setEnabled(false);
    if (Mud->SeedArea) Mud->SeedArea->setEnabled(true);
  } else if (Mud) {
    if (Mud->AfterDigArea) Mud->AfterDigArea->setEnabled(false);
    Mud->isReady = true;
  }
  Shoval->isAllowToDrag = true;
  Shoval->InteractedWith();
}

}  // namespace vet
