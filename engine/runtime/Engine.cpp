#include "engine/runtime/Engine.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Assets.h"
#include "engine/content/Registry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/BackgroundSlices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Running.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/Threads.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformOverlay.h"
#include "engine/platform/Settings.h"
#include "engine/render/DeferredPicture.h"
#include "engine/render/PictureQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/UiSystem.h"

namespace eng {
namespace {

Engine* gEngine = nullptr;
// Time a frame may spend sending prepared pictures to the renderer (a full-screen one takes about 10 ms in
// software, so it goes alone).
constexpr std::chrono::milliseconds kUploadsPerFrame{4};
// Without threads: how long after its start a frame may go on with background work (a scene's preparation,
// pictures decoded ahead), so that a loading screen still draws at 30 frames a second or more.
constexpr std::chrono::milliseconds kFrameWithSlices{20};

}  // namespace

template <class T, class... Args>
std::unique_ptr<T> Engine::build(Args&&... args) {
  auto system = std::make_unique<T>(std::forward<Args>(args)...);
  installed_.push_back(std::make_shared<Running<T>>(*system));
  return system;
}

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  if (gEngine) throw std::logic_error("only one engine at a time");
  gEngine = this;
#if defined(__GLIBC__)
  // The C library gives every thread that allocates a memory pool of its own, and a worker's pool keeps the
  // pages of the pictures it decoded after they went to the main thread (tens of megabytes, never returned).
  // The workers allocate little but often: one shared pool costs them no waiting worth measuring.
  mallopt(M_ARENA_MAX, 1);
#endif
  Time::reset();
  Random::seed(config_.seed);
  Registry::resetLaunchState();
  assets_ = build<Assets>(config_.contentDir, config_.testContentDir);
  settings_ = build<Settings>(config_.dataDir);
  platform_ = build<Platform>(config_, settings_.get());
  input_ = build<Input>(config_);
  physics_ = build<PhysicsWorld>();
  tweens_ = build<TweenManager>();
  animation_ = build<AnimationSystem>();
  audio_ = build<AudioSystem>(config_);
  renderer_ = build<Renderer>(config_);
  renderer_->setSafeArea(safeArea());
  FontCache::shared().useFonts(config_.fontFile,
                               config_.contentDir.empty() ? "" : config_.contentDir + "/" + FontCache::kGlyphSheetAsset);
  assets_->setPictureScale(pictureScaleFor(renderer_->width(), renderer_->height()));
  ui_ = build<UiSystem>();
  sequences_ = build<SequenceScheduler>();
  lifecycle_ = build<Lifecycle>();
  scenes_ = build<SceneManager>();
  renderer_->setScreenLayers({
      [this](DrawList& out) { ui_->submit(out); },
      [this](DrawList& out) { PlatformOverlay::submit(*platform_, out, renderer_->width(), renderer_->height()); },
  });
  scenes_->setBuilder([this](const std::string& name) { return SceneLoader::load(*assets_, name); });
  scenes_->sceneLoaded.subscribe([this](const std::string&) { assets_->releaseUnused(); });
  assets_->setKeep(typeid(Sprite), [](void* sprite) { return static_cast<Sprite*>(sprite)->keep(); });
  // A worker reads the scene's files and makes its pictures and sounds ahead of its load: both only read
  // files and make new objects once the backend is known (the sounds' is read here, on the main thread).
  // At exit a picture in hand is left to finish alone; a sound the mixer decodes is waited for (the mixer
  // closes at exit), a silent one is not. A picture a field loads as a plain texture (a mesh's) is made as
  // one, not as a sprite nobody takes.
  // Without threads a sprite's picture is decoded in pieces, a few rows of it a piece (Texture::decodeStep), so
  // that no piece of a loading screen's frames draws a full-screen picture whole.
  Assets::Kind sprites{"sprites/", typeid(Sprite), &FieldCodec<std::shared_ptr<Sprite>>::erasedLoad,
                       &erasedAssetBytes<Sprite>, /*abandonable=*/true};
  if constexpr (!kThreads) {
    sprites.make = [](Assets& a, const std::string& path, std::string& error) {
      DeferredPicture::Collect later;  // the sprite's picture is left to decode in its finish
      return FieldCodec<std::shared_ptr<Sprite>>::erasedLoad(a, path, error);
    };
    sprites.finish = [](void* sprite) {
      Texture* texture = static_cast<Sprite*>(sprite)->texture.get();
      return texture && texture->decodeStep();
    };
  }
  scenes_->setPreparer([this, sprites, textureFields = Registry::fieldsLoading(typeid(Texture))](const std::string& name) {
    const bool silent = audio_->silent();
    assets_->prepareScene(
        name, {sprites,
               {"sprites/", typeid(Texture), &FieldCodec<std::shared_ptr<Texture>>::erasedLoad,
                &erasedAssetBytes<Texture>, /*abandonable=*/true, textureFields},
               {"sounds/", typeid(AudioClip),
                [silent](Assets& a, const std::string& path, std::string& error) -> std::shared_ptr<void> {
                  return AudioClip::load(a.fullPath(path), path, silent, error);
                },
                &erasedAssetBytes<AudioClip>, /*abandonable=*/silent}});
  });
  // Tweens belong to the scene they were made in and go with it.
  tweens_->setOwnerSource([this]() -> const void* { return scenes_->active(); });
  scenes_->sceneUnloaded.subscribe([this](const Scene* gone) { tweens_->killOwnedBy(gone); });
  if (config_.loadSceneList && !config_.contentDir.empty()) {
    SceneLoader::readLayers(config_.contentDir);
    scenes_->setSceneList(SceneLoader::readSceneList(config_.contentDir));
  }
  if (!config_.testContentDir.empty())
    scenes_->setFixtures(SceneLoader::readFixtures(config_.testContentDir, scenes_->sceneList()));
}

float Engine::pictureScaleFor(int width, int height) {
  // The art is laid out for the canvases' reference screen, 1280 x 720, matched half on width, half on height.
  constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;
  constexpr float kLeast = 0.25f, kMost = 2;  // a tiny or a huge screen still gets readable, bounded pictures
  if (width <= 0 || height <= 0) return 1;
  const float scale = std::sqrt(static_cast<float>(width) / kReferenceWidth * (static_cast<float>(height) / kReferenceHeight));
  return std::clamp(scale, kLeast, kMost);
}

Engine::~Engine() {
  // Work in flight is nobody's any more: a picture in hand is not waited for (a sound the mixer decodes is,
  // before the mixer closes).
  assets_->abandonPreparing();
  PictureQueue::abandon(std::move(pictures_));
  scenes_->shutdown();
  sequences_->clear();
  scenes_.reset();
  // From here on no module reaches another: what the modules free as they go skips its bookkeeping.
  while (!installed_.empty()) installed_.pop_back();
  gEngine = nullptr;
}

Engine& Engine::get() {
  if (!gEngine) throw std::logic_error("no engine");
  return *gEngine;
}

bool Engine::exists() { return gEngine != nullptr; }

void Engine::start(const std::string& name) {
  // The first scene's pictures are decoded when first drawn, so the first frame waits only for what it shows
  // (the splash over the menu); a worker decodes the others meanwhile.
  DeferredPicture::Collect later;
  if (!name.empty()) scenes_->loadNow(name);
  else if (!scenes_->sceneList().empty()) scenes_->loadNow(scenes_->sceneList().front());
  if (!pictures_) pictures_ = std::make_unique<PictureQueue>();
  pictures_->add(std::move(later.pictures));
}

ScreenInsets Engine::safeArea() const {
  return config_.safeArea.none() ? platform_->device().safeAreaInsets() : config_.safeArea;
}

void Engine::frame() { frame(1.0f / config_.headlessFrameRate); }

void Engine::frame(float realDelta) {
  const auto began = std::chrono::steady_clock::now();
  Time::beginFrame(realDelta);
  if (!input_->pollEvents()) quit_ = true;
  renderer_->setSafeArea(safeArea());
  ui_->setPointer({input_->primaryPosition(), input_->primaryDown(), input_->primaryUp()});
  physics_->advance(Time::deltaTime());
  routePointer();
  lifecycle_->runPendingStarts();
  scenes_->announceStarted();
  lifecycle_->updateComponents(*scenes_);
  sequences_->update();
  tweens_->update(Time::deltaTime(), realDelta);
  animation_->update(Time::deltaTime());
  audio_->update(realDelta);
  platform_->update(realDelta);

  lifecycle_->flushDestroyed();
  scenes_->applyPendingChange();
  // Pictures a preparation finished go to the renderer a few a frame, so the change's frame has none to send.
  const auto until = std::chrono::steady_clock::now() + kUploadsPerFrame;
  assets_->adoptPrepared([&](std::type_index type, void* asset) {
    if (type == typeid(Sprite))
      if (Texture* texture = static_cast<Sprite*>(asset)->texture.get()) renderer_->upload(*texture);
    return std::chrono::steady_clock::now() < until;
  });
  if (!config_.headless) renderer_->draw();
  if constexpr (!kThreads) {
    // Pictures decoded ahead go to the renderer before their first draw, about a screen's worth a frame, so
    // that a scene's first frame sends none of its big pictures.
    if (pictures_) {
      const std::size_t screenBytes = static_cast<std::size_t>(renderer_->width()) * renderer_->height() * 4;
      pictures_->sendDecoded(screenBytes, [this](Texture& texture) { renderer_->upload(texture); });
    }
    BackgroundSlices::run(began + kFrameWithSlices);
  }
}

// What the platform shows over the game (adverts, the rate dialog) takes its presses first; a pointer
// pressed there stays with it until it lifts. Otherwise the UI has its turn, and only a press no UI element
// took goes on to the colliders. The back key closes what the overlay shows before any scene sees it.
void Engine::routePointer() {
  if (input_->keyDown(Key::Escape) && PlatformOverlay::handleBack(*platform_)) input_->takeKey(Key::Escape);
  if (input_->primaryDown()) overlayHoldsPointer_ = PlatformOverlay::handlePress(*platform_, input_->primaryPosition());
  if (overlayHoldsPointer_) {
    if (!input_->primaryHeld()) {
      overlayHoldsPointer_ = false;
      PlatformOverlay::handleRelease(*platform_);
    } else {
      PlatformOverlay::handleHeld(*platform_, input_->primaryPosition());
    }
    input_->dispatchColliders(true);
    return;
  }
  input_->dispatchColliders(ui_->dispatch());
}

int Engine::run() {
  auto last = std::chrono::steady_clock::now();
  while (!quitRequested()) {
    auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    // A long stall (a dragged window, a breakpoint) must not turn into one huge step.
    if (dt > 0.1f) dt = 0.1f;
    frame(dt);
  }
  return 0;
}

bool Engine::quitRequested() const { return quit_ || platform_->quitRequested(); }

void Engine::destroy(GameObject* object) { Lifecycle::destroy(object); }
void Engine::destroy(Component* component) { Lifecycle::destroy(component); }
void Engine::destroyImmediate(GameObject* object) { Lifecycle::destroyImmediate(object); }
void Engine::destroyImmediate(Component* component) { Lifecycle::destroyImmediate(component); }

}  // namespace eng
