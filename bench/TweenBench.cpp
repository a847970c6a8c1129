// Cost of the tween step: many endless tweens on live objects, and tweens made and finished each frame.
#include <benchmark/benchmark.h>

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
  for (auto _ : state) b.engine.tweens().update(1.0f / 60, 1.0f / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_RunningTweens)->Arg(100)->Arg(1000);

void BM_ShortTweensMadeEachFrame(benchmark::State& state) {
  BenchEngine b;
  std::vector<eng::GameObject*> objects;
  for (int i = 0; i < state.range(0); ++i) objects.push_back(&b.make());
  for (auto _ : state) {
    for (eng::GameObject* o : objects) eng::Tween::scale(*o, 1.2f, 0).onComplete([] {});
    b.engine.tweens().update(1.0f / 60, 1.0f / 60);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ShortTweensMadeEachFrame)->Arg(100);

}  // namespace
