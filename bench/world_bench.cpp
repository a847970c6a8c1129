// Cost of landing one object in a pretend-play world of n interactables on a floor: the drop resolution with
// its depth re-sort of every object touching it, directly or through others. Two worlds: one touching grid
// (the worst case: the whole world is one group) and piles of eight apart (a drop re-sorts its own pile, the
// physics queries still see the whole world). Beside them, the same re-sort of the grid done by the literal
// per-object loops (a linear search for "already in the group" and a scan for the highest remaining member
// each round), in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/MainScript.h"
#include "game/world/ItemMover.h"
#include "game/world/Interactable.h"

namespace {

constexpr float kSpacing = 0.9f;  // boxes of 1 x 1 this far apart touch their eight neighbours
constexpr int kPile = 8;          // objects in one pile of the piles world (two rows of four)

struct World {
  explicit World(int n, bool piles = false) : engine(config()) {
    eng::Log::setEcho(false);
    eng::Layers::setPhysicsLayers({"Default", "InteractableObject"});
    engine.scenes().setBuilder([](const std::string& name) { return std::make_unique<eng::Scene>(name); });
    engine.scenes().loadNow("World");
    eng::Scene& scene = *engine.scenes().active();
    eng::GameObject* cam = scene.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<eng::Camera>();
    scene.createObject("MainScript")->addComponent<vet::MainScript>()->minimumSortingOrderForScene = 20;
    int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    float side = static_cast<float>(columns) * (piles ? 6.f : kSpacing);
    eng::GameObject* floor = scene.createObject("Floor");
    floor->setTag("Ground");
    floor->setPosition({side / 2, side / 2, 0});
    floor->addComponent<eng::BoxCollider>()->size = {side + 2, side + 2};
    for (int i = 0; i < n; ++i) {
      eng::GameObject* o = scene.createObject("Toy");
      eng::Vec3 at{static_cast<float>(i % columns) * kSpacing, static_cast<float>(i / columns) * kSpacing, 0};
      if (piles) {
        int pile = i / kPile, k = i % kPile;
        at = {static_cast<float>(pile % columns) * 6 + static_cast<float>(k % 4) * kSpacing,
              static_cast<float>(pile / columns) * 4 + static_cast<float>(k / 4) * kSpacing, 0};
      }
      o->setPosition(at);
      o->addComponent<eng::SpriteRenderer>();
      o->addComponent<eng::BoxCollider>();
      items.push_back(o->addComponent<vet::Interactable>());
    }
    for (int k = 0; k < 3; ++k) engine.frame();  // physics steps: the contacts are known
    dropped = items[items.size() / 2];
  }
  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.loadSceneList = false;
    return c;
  }

  eng::Engine engine;
  std::vector<vet::Interactable*> items;
  vet::Interactable* dropped = nullptr;
};

// The depth re-sort as its rules read, one object at a time.
void literalResort(vet::Interactable& self) {
  eng::PhysicsWorld& physics = eng::Engine::get().physics();
  std::vector<vet::Interactable*> group{&self};
  for (std::size_t k = 0; k < group.size(); ++k)
    for (eng::Collider* c : physics.touching(*group[k]->gameObject().getComponent<eng::BoxCollider>())) {
      auto* other = c->gameObject().getComponent<vet::Interactable>();
      if (other && !other->ChildOfPAO && std::find(group.begin(), group.end(), other) == group.end())
        group.push_back(other);
    }
  for (const eng::RayHit& hit : physics.raycastAll(self.gameObject().position().xy(), {0, 1}, 1e4f)) {
    auto* other = hit.collider->gameObject().getComponent<vet::Interactable>();
    if (other && std::find(group.begin(), group.end(), other) == group.end()) group.push_back(other);
  }
  int order = 20;
  while (!group.empty()) {
    auto top = group.begin();
    for (auto it = group.begin(); it != group.end(); ++it)
      if ((*it)->gameObject().position().y > (*top)->gameObject().position().y) top = it;
    if (!(*top)->ChildOfPAO) {
      (*top)->ChangeMySortingOrderAccordingToGround(order, "Default");
      order = (*top)->GetHighestSortingOrder() + 1;
    }
    group.erase(top);
  }
}

void BM_DropWithResort(benchmark::State& state) {
  World world(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    vet::ItemMover::stop = true;
    world.dropped->InteractedWith();
  }
  benchmark::DoNotOptimize(world.dropped->GetHighestSortingOrder());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DropWithResort)->Arg(250)->Arg(500)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_DropInPiles(benchmark::State& state) {
  World world(static_cast<int>(state.range(0)), true);
  for (auto _ : state) {
    vet::ItemMover::stop = true;
    world.dropped->InteractedWith();
  }
  benchmark::DoNotOptimize(world.dropped->GetHighestSortingOrder());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DropInPiles)->Arg(250)->Arg(500)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_LiteralResort(benchmark::State& state) {
  World world(static_cast<int>(state.range(0)));
  for (auto _ : state) literalResort(*world.dropped);
  benchmark::DoNotOptimize(world.dropped->GetHighestSortingOrder());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LiteralResort)->Arg(250)->Arg(500)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
