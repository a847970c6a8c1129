/*
 * Animates a shovel that digs a bed on its first drop and covers it on the next. Released locks
 * dragging and starts dig, which finds the bed through BedOf, then alternates moves with waits of
 * the same length and changes the bed's children between them. The bed's isDigged flag chooses the
 * branch, and the placing areas enabled at the end decide which tool the bed takes next.
 */
#include "game/gadgets/ShovalCollision.h"

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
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

void ShovalCollision::move(float x, float y, float z) const {
  if (Shoval) eng::Tween::moveLocal(Shoval->gameObject(), {x, y, z}, kStepSeconds);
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

eng::Sequence ShovalCollision::dig() {
  // Gives the drop time to settle: the parent that BedOf climbs from is read after this wait.
  co_await eng::WaitSeconds{kSettleSeconds};
  if (!Shoval) co_return;
  MudDigging* bed = BedOf(Shoval->gameObject());
  if (!bed) {
    Shoval->isAllowToDrag = true;
    co_return;
  }
  // Kept as a handle because the bed may disappear during the waits below; each later use tests
  // it.
  Mud = bed;
  Shoval->isAllowToDrag = false;
  if (!bed->isDigged) {
    // Set before the first wait, so the flag already marks the bed as dug while the animation
    // runs.
    bed->isDigged = true;
    move(0.26f, 0.28f, 1);
    co_await eng::WaitSeconds{kStepSeconds};
    orders(3, 4);
    move(0, 0, 0);
    co_await eng::WaitSeconds{kStepSeconds};
    // The soil vanishes in the same step in which the dirt on the shovel appears, so it looks
    // lifted out.
    if (Mud) Mud->showChild(MudDigging::kSoil, false);
    dirtAlpha(1);
    move(0.26f, 0.28f, 1);
    co_await eng::WaitSeconds{kStepSeconds};
    orders(6, 7);
    move(0.523f, -0.547f, 1);
    co_await eng::WaitSeconds{kStepSeconds};
    // The load passes to the bed: its dirt child appears as the shovel's own dirt turns clear.
    if (Mud) Mud->showChild(MudDigging::kDirt, true);
    dirtAlpha(0);
    move(0, 0, 0);
    co_await eng::WaitSeconds{kStepSeconds};
    orders(8, 9);
    if (Mud) {
      // Five steps of 0.5 s after the settling wait bring this to about 3 s after release. The bed
      // now takes seeds, and SeedBag enables the area for covering.
      if (Mud->DigArea) Mud->DigArea->setEnabled(false);
      if (Mud->SeedArea) Mud->SeedArea->setEnabled(true);
    }
  } else {
    // Covering runs the exchange backwards: the shovel goes to the heap first, takes the dirt, and
    // drops it at the bed's origin.
    move(0.523f, -0.547f, 1);
    co_await eng::WaitSeconds{kStepSeconds};
    if (Mud) Mud->showChild(MudDigging::kDirt, false);
    dirtAlpha(1);
    move(0.26f, 0.28f, 1);
    co_await eng::WaitSeconds{kStepSeconds};
    move(0, 0, 0);
    co_await eng::WaitSeconds{kStepSeconds};
    if (Mud) Mud->showChild(MudDigging::kMound, true);
    dirtAlpha(0);
    // The shovel is already at this position, so this step serves as a pause of 0.5 s with the
    // mound in view.
    move(0, 0, 0);
    co_await eng::WaitSeconds{kStepSeconds};
    orders(8, 9);
    if (Mud) {
      if (Mud->AfterDigArea) Mud->AfterDigArea->setEnabled(false);
      // MudDigging::FlowerGrowing does nothing until this flag is set, so watering has an effect
      // from here on.
      Mud->isReady = true;
    }
  }
  Shoval->isAllowToDrag = true;
  Shoval->InteractedWith();
}

}  // namespace vet
