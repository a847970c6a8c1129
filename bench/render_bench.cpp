// Drawing cost per frame in the software backend: 2,000 sprites from 20 textures at 1280 x 720.
//
//   render_bench [--benchmark_filter=...]
//
// Counters per frame: SDL_RenderGeometry calls, heap allocations (expected 0 once warm) and texture uploads
// (expected 0: nothing changes); and the baseline: the frame cleared with a memset, then every sprite's pixels
// copied into it row by row with memcpy, unscaled and unblended.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <random>

#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiSystem.h"
#include "Baseline.h"

// ---- heap allocations, counted for the whole program (this benchmark is its own executable)
namespace {
std::atomic<long> gAllocations{0};
}

// GCC takes free() inside a replaced operator delete for a mismatch with new; here it is the pair by design.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

// Until the UI module lands on this branch: a weak do-nothing UI, replaced by the real one when it exists.
namespace eng {
__attribute__((weak)) void UiSystem::submit(DrawList&) const {}
}  // namespace eng

namespace {

using namespace eng;

constexpr int kSprites = 2000;
constexpr int kTextures = 20;
constexpr int kTextureSize = 96;

// A soft-edged disc in one of 20 colours: alpha at the edges makes every sprite a real blend.
std::shared_ptr<Texture> disc(int index) {
  auto t = Texture::create(kTextureSize, kTextureSize);
  std::uint8_t* p = t->mutablePixels();
  const float c = kTextureSize / 2.0f;
  for (int y = 0; y < kTextureSize; ++y)
    for (int x = 0; x < kTextureSize; ++x) {
      float d = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;
      std::uint8_t* px = p + (y * kTextureSize + x) * 4;
      px[0] = static_cast<std::uint8_t>(40 + index * 10);
      px[1] = static_cast<std::uint8_t>(250 - index * 11);
      px[2] = static_cast<std::uint8_t>((index * 67) % 256);
      px[3] = static_cast<std::uint8_t>(255 * std::clamp((1 - d) * 8, 0.0f, 1.0f));
    }
  t->markDirty();
  return t;
}

// Arguments: orders grouped by texture (1) or random (0); rotated sprites (1) or upright (0).
void BM_Draw2000SpritesFrom20Textures(benchmark::State& state) {
  const bool grouped = state.range(0) != 0, rotated = state.range(1) != 0;
  Log::setEcho(false);
  EngineConfig config;
  config.loadSceneList = false;
  Engine engine(config);
  engine.scenes().setBuilder([](const std::string& name) { return std::make_unique<Scene>(name); });
  engine.scenes().loadNow("Bench");
  Scene& scene = *engine.scenes().active();
  scene.createObject("Camera")->addComponent<Camera>()->orthographicSize = 5;

  std::vector<std::shared_ptr<Sprite>> sprites;
  for (int i = 0; i < kTextures; ++i) sprites.push_back(Sprite::fromTexture(disc(i)));
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(-8.5f, 8.5f), y(-4.5f, 4.5f), angle(0, 360);
  std::uniform_int_distribution<int> order(0, 99);
  for (int i = 0; i < kSprites; ++i) {
    GameObject* o = scene.createObject("Sprite");
    o->setLocalPosition({x(random), y(random), 0});
    if (rotated) o->setLocalRotation(angle(random));
    auto* r = o->addComponent<SpriteRenderer>();
    r->sprite = sprites[static_cast<std::size_t>(i % kTextures)];
    r->sortingOrder = grouped ? i % kTextures : order(random);
  }

  Renderer& renderer = engine.renderer();
  for (int i = 0; i < 3; ++i) renderer.draw();  // buffers reach their size, textures are uploaded
  long allocations = 0;
  const auto uploadsBefore = Texture::gpuUploads();
  std::vector<std::uint8_t> frame(static_cast<std::size_t>(renderer.width()) * renderer.height() * 4);
  const std::vector<std::uint8_t>& pixels = sprites.front()->texture->pixels();
  const std::size_t row = static_cast<std::size_t>(kTextureSize) * 4, stride = static_cast<std::size_t>(renderer.width()) * 4;
  bench::Baseline plain([&] {
    std::memset(frame.data(), 0, frame.size());
    for (int i = 0; i < kSprites; ++i) {
      const std::size_t at = static_cast<std::size_t>((i * 37) % (renderer.height() - kTextureSize)) * stride +
                             static_cast<std::size_t>((i * 53) % (renderer.width() - kTextureSize)) * 4;
      for (int y = 0; y < kTextureSize; ++y)
        std::memcpy(frame.data() + at + static_cast<std::size_t>(y) * stride, pixels.data() + static_cast<std::size_t>(y) * row, row);
    }
    benchmark::DoNotOptimize(frame.data());
  });
  plain.start();
  for (auto _ : state) {
    const long before = gAllocations.load(std::memory_order_relaxed);
    renderer.draw();
    allocations += gAllocations.load(std::memory_order_relaxed) - before;
  }
  plain.report(state);
  const double frames = static_cast<double>(state.iterations());
  state.counters["geometryCalls"] = renderer.lastFrame().geometryCalls;
  state.counters["allocations/frame"] = static_cast<double>(allocations) / frames;
  state.counters["uploads/frame"] = static_cast<double>(Texture::gpuUploads() - uploadsBefore) / frames;
}

BENCHMARK(BM_Draw2000SpritesFrom20Textures)
    ->ArgNames({"grouped", "rotated"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
