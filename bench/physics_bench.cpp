// Physics: 500 colliders moved by their transforms every step, overlapping their neighbours, with a contact
// hook on each; and the cost of a circle query among them (each query first places every body). Each is read
// against the literal algorithm: every pair of boxes tested for overlap, every box tested against the circle.
// engine_bench links benchmark_main: bench files define no main of their own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "Baseline.h"

namespace {

class CountContacts : public eng::Component {
 public:
  static inline long reports = 0;
  void onCollisionBegin(const eng::Contact&) override { ++reports; }
  void onCollisionStay(const eng::Contact&) override { ++reports; }
  void onCollisionEnd(const eng::Contact&) override { ++reports; }
  void onTriggerBegin(const eng::Contact&) override { ++reports; }
  void onTriggerStay(const eng::Contact&) override { ++reports; }
  void onTriggerEnd(const eng::Contact&) override { ++reports; }
};

struct Field {
  static constexpr int kColliders = 500;
  static constexpr int kColumns = 25;

  explicit Field(int rigidbodyEvery) : engine(config()) {
    engine.scenes().setBuilder([](const std::string& n) { return std::make_unique<eng::Scene>(n); });
    engine.scenes().loadNow("Bench");
    for (int i = 0; i < kColliders; ++i) {
      eng::GameObject* o = engine.scenes().active()->createObject("Box");
      auto* c = o->addComponent<eng::BoxCollider>();
      c->size = {0.9f, 0.9f};
      c->isTrigger = i % 4 == 0;
      if (rigidbodyEvery && i % rigidbodyEvery == 0) {
        auto* rb = o->addComponent<eng::Rigidbody>();
        rb->bodyType = eng::Rigidbody::BodyType::Kinematic;
      }
      o->addComponent<CountContacts>();
      objects.push_back(o);
    }
  }

  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.loadSceneList = false;
    return c;
  }

  // A grid of 0.8-unit spacing whose rows sway sideways: neighbours overlap, contacts begin and end.
  void move(int frame) {
    for (int i = 0; i < kColliders; ++i) {
      float row = static_cast<float>(i / kColumns), column = static_cast<float>(i % kColumns);
      float sway = 0.5f * std::sin(0.05f * static_cast<float>(frame) + row);
      objects[i]->setPosition({column * 0.8f - 10 + sway, row * 0.8f - 8, 0});
    }
  }

  // The literal pair test: how many of the boxes (0.9 units wide) overlap another.
  long overlappingPairs() const {
    long pairs = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const eng::Vec3 a = objects[i]->position();
      for (std::size_t j = i + 1; j < objects.size(); ++j) {
        const eng::Vec3 b = objects[j]->position();
        pairs += std::abs(a.x - b.x) < 0.9f && std::abs(a.y - b.y) < 0.9f;
      }
    }
    return pairs;
  }

  eng::Engine engine;
  std::vector<eng::GameObject*> objects;
};

void BM_StepMovingColliders(benchmark::State& state) {
  Field field(static_cast<int>(state.range(0)));
  int frame = 0;
  field.move(frame);
  field.engine.physics().step(0.02f);
  CountContacts::reports = 0;
  double contacts = 0;
  int baselineFrame = 0;
  bench::Baseline plain([&] {
    field.move(++baselineFrame);
    benchmark::DoNotOptimize(field.overlappingPairs());
  });
  plain.start();
  for (auto _ : state) {
    field.move(++frame);
    field.engine.physics().step(0.02f);
    contacts += static_cast<double>(field.engine.physics().contactCount());
  }
  plain.report(state);
  state.counters["contacts/step"] = benchmark::Counter(contacts, benchmark::Counter::kAvgIterations);
  state.counters["reports/step"] =
      benchmark::Counter(static_cast<double>(CountContacts::reports), benchmark::Counter::kAvgIterations);
  state.SetLabel(state.range(0) ? "every 5th kinematic" : "no rigidbodies");
}
BENCHMARK(BM_StepMovingColliders)->Arg(0)->Arg(5)->Unit(benchmark::kMicrosecond);

void BM_OverlapCircleAmong500(benchmark::State& state) {
  Field field(0);
  field.move(0);
  field.engine.physics().step(0.02f);
  float x = 0;
  bench::Baseline plain([&] {
    x = x > 8 ? -8 : x + 0.37f;
    int hits = 0;
    for (eng::GameObject* o : field.objects) {
      const eng::Vec3 p = o->position();
      const float dx = std::max(std::abs(p.x - x) - 0.45f, 0.0f), dy = std::max(std::abs(p.y) - 0.45f, 0.0f);
      hits += dx * dx + dy * dy <= 0.25f;
    }
    benchmark::DoNotOptimize(hits);
  });
  x = 0;
  plain.start();
  for (auto _ : state) {
    x = x > 8 ? -8 : x + 0.37f;
    benchmark::DoNotOptimize(field.engine.physics().overlapCircle({x, 0}, 0.5f));
  }
  plain.report(state);
}
BENCHMARK(BM_OverlapCircleAmong500)->Unit(benchmark::kMicrosecond);

}  // namespace
