// Cost of the tween step: many endless tweens on live objects, and tweens made and finished each frame. Each is
// read against the literal loop that writes the same values straight into the objects.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "Baseline.h"

namespace {

struct BenchEngine {
  BenchEngine() : engine(config()) {
    eng::Log::setEcho(false);
    engine.scenes().setSceneList({"Bench"});
    engine.scenes().setBuilder([](const std::string& n) { return std::make_unique<eng::Scene>(n); });
    engine.scenes().loadNow("Bench");
  }
  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.loadSceneList = false;
    return c;
  }
  eng::GameObject& make() { return *engine.scenes().active()->createObject("o"); }
  eng::Engine engine;
};

void BM_RunningTweens(benchmark::State& state) {
  BenchEngine b;
  for (int i = 0; i < state.range(0); ++i) {
    eng::GameObject& o = b.make();
    eng::Tween::move(o, {5, 3, 0}, 1.0f).loops(-1, eng::LoopType::Yoyo).ease(eng::Ease::InOutSine);
    eng::Tween::rotate(o, 90, 0.7f).loops(-1, eng::LoopType::Yoyo);
  }
  // The literal loop: the same eased positions and rotations written into the same objects.
  std::vector<eng::GameObject*> objects;
  for (auto& root : b.engine.scenes().active()->roots()) objects.push_back(root.get());
  float t = 0;
  bench::Baseline plain([&] {
    t += 1.0f / 60;
    const float f = 0.5f - 0.5f * std::cos(t * 3.14159265f);
    for (eng::GameObject* o : objects) {
      o->setPosition({5 * f, 3 * f, 0});
      o->setLocalRotation(90 * f);
    }
  });
  plain.start();
  for (auto _ : state) b.engine.tweens().update(1.0f / 60, 1.0f / 60);
  plain.report(state);
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_RunningTweens)->Arg(100)->Arg(1000);

void BM_ShortTweensMadeEachFrame(benchmark::State& state) {
  BenchEngine b;
  std::vector<eng::GameObject*> objects;
  for (int i = 0; i < state.range(0); ++i) objects.push_back(&b.make());
  // The literal loop: the end value written at once.
  bench::Baseline plain([&] {
    for (eng::GameObject* o : objects) o->setLocalScale({1.2f, 1.2f, 1});
  });
  plain.start();
  for (auto _ : state) {
    for (eng::GameObject* o : objects) eng::Tween::scale(*o, 1.2f, 0).onComplete([] {});
    b.engine.tweens().update(1.0f / 60, 1.0f / 60);
  }
  plain.report(state);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ShortTweensMadeEachFrame)->Arg(100);

}  // namespace
