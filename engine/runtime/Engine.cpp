#include "engine/runtime/Engine.h"

#include <SDL.h>

#include <chrono>
#include <stdexcept>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Assets.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace eng {
namespace {

Engine* gEngine = nullptr;
double gPhysicsClock = 0;  // game seconds not yet simulated by a fixed step

}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  if (gEngine) throw std::logic_error("only one engine at a time");
  gEngine = this;
  Time::reset();
  Random::seed(config_.seed);
  gPhysicsClock = 0;
  assets_ = std::make_unique<Assets>(config_.contentDir);
  settings_ = std::make_unique<Settings>(config_.dataDir);
  platform_ = std::make_unique<Platform>(config_);
  input_ = std::make_unique<Input>(config_);
  physics_ = std::make_unique<PhysicsWorld>();
  tweens_ = std::make_unique<TweenManager>();
  animation_ = std::make_unique<AnimationSystem>();
  audio_ = std::make_unique<AudioSystem>(config_);
  renderer_ = std::make_unique<Renderer>(config_);
  ui_ = std::make_unique<UiSystem>();
  sequences_ = std::make_unique<SequenceScheduler>();
  scenes_ = std::make_unique<SceneManager>();
  scenes_->setBuilder([this](const std::string& name) { return SceneLoader::load(*assets_, name); });
  scenes_->sceneLoaded.subscribe([this](const std::string&) { assets_->releaseUnused(); });
  // Tweens belong to the scene they were made in and go with it.
  tweens_->setOwnerSource([this]() -> const void* { return scenes_->active(); });
  scenes_->sceneUnloaded.subscribe([this](const Scene* gone) { tweens_->killOwnedBy(gone); });
  if (config_.loadSceneList && !config_.contentDir.empty()) {
    SceneLoader::readLayers(config_.contentDir);
    scenes_->setSceneList(SceneLoader::readSceneList(config_.contentDir));
  }
}

Engine::~Engine() {
  scenes_->shutdown();
  sequences_->clear();
  scenes_.reset();
  gEngine = nullptr;
}

Engine& Engine::get() {
  if (!gEngine) throw std::logic_error("no engine");
  return *gEngine;
}

bool Engine::exists() { return gEngine != nullptr; }

void Engine::start(const std::string& name) {
  if (!name.empty()) scenes_->loadNow(name);
  else if (!scenes_->sceneList().empty()) scenes_->loadNow(scenes_->sceneList().front());
}

void Engine::frame() { frame(1.0f / config_.headlessFrameRate); }

void Engine::frame(float realDelta) {
  Time::beginFrame(realDelta);
  if (!input_->pollEvents()) quit_ = true;

  gPhysicsClock += Time::deltaTime();
  while (gPhysicsClock + 1e-7 >= Time::kFixedStep) {
    gPhysicsClock -= Time::kFixedStep;
    physics_->step(Time::kFixedStep);
  }

  input_->dispatchPointers();
  runPendingStarts();
  updateComponents();
  sequences_->update();
  tweens_->update(Time::deltaTime(), realDelta);
  animation_->update(Time::deltaTime());
  audio_->update(realDelta);
  platform_->update(realDelta);

  flushDestroyed();
  scenes_->applyPendingChange();
  if (!config_.headless) renderer_->draw();
}

int Engine::run() {
  auto last = std::chrono::steady_clock::now();
  while (!quit_) {
    auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    // A long stall (a dragged window, a breakpoint) must not turn into one huge step.
    if (dt > 0.1f) dt = 0.1f;
    frame(dt);
  }
  return 0;
}

// ---- lifecycle

void Engine::activateComponent(Component& c) {
  // Nothing new starts on an object that is going (also components added to it from its teardown hooks).
  if (c.destroyPending_ || !c.gameObject_ || c.gameObject_->destroyPending_ || !c.gameObject_->activeInHierarchy())
    return;
  Handle<Component> alive(&c);
  if (!c.created_) {
    c.created_ = true;
    c.onCreate();
    if (!alive || c.destroyPending_) return;
  }
  if (c.enabled_ && !c.enabledRan_ && c.gameObject_->activeInHierarchy()) {
    c.enabledRan_ = true;
    c.onEnable();
    if (!alive) return;
  }
  if (!c.started_ && c.enabledRan_) pendingStart_.emplace_back(&c);
}

void Engine::deactivateComponent(Component& c) {
  if (!c.enabledRan_) return;
  c.enabledRan_ = false;
  c.onDisable();
}

void Engine::activateSubtree(GameObject& root) {
  std::vector<Handle<Component>> order;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!o->activeSelf()) continue;
    for (auto& c : o->components_) order.emplace_back(c.get());
    for (std::size_t i = o->childCount(); i-- > 0;) stack.push_back(o->child(i));
  }
  for (auto& c : order)
    if (c) activateComponent(*c);
}

void Engine::makeLive(Scene& scene) {
  scene.setLive(true);
  std::vector<Handle<GameObject>> roots;
  for (auto& r : scene.roots()) roots.emplace_back(r.get());
  for (auto& r : roots)
    if (r && r->activeInHierarchy()) activateSubtree(*r);
}

void Engine::runPendingStarts() {
  while (!pendingStart_.empty()) {
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& h : batch) {
      Component* c = h.get();
      if (!c || c->started_ || c->destroyPending_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->onStart();
    }
  }
}

// Collects the components of active objects depth-first, skipping inactive subtrees whole. The list keeps
// its capacity, so a steady frame allocates nothing here.
void Engine::collectUpdatable(GameObject& object) {
  if (!object.activeSelf_ || object.destroyPending_) return;
  for (auto& c : object.components_) updateList_.emplace_back(c.get());
  for (auto& child : object.children_) collectUpdatable(*child);
}

void Engine::updateComponents() {
  updateList_.clear();
  for (Scene* s : {scenes_->active(), &scenes_->persistent()})
    if (s)
      for (auto& root : s->roots()) collectUpdatable(*root);
  for (auto& h : updateList_) {
    Component* c = h.get();
    if (!c || !c->started_ || c->destroyPending_ || !c->isActiveAndEnabled()) continue;
    c->onUpdate();
  }
}

void Engine::teardown(GameObject& object) {
  object.destroyPending_ = true;
  // Snapshots: the hooks may add components or objects, or destroy others, while this runs.
  std::vector<Handle<GameObject>> children;
  for (auto& ch : object.children_) children.emplace_back(ch.get());
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (*it && (*it)->parent_ == &object) teardown(**it);
  std::vector<Handle<Component>> components;
  for (auto& c : object.components_) components.emplace_back(c.get());
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    Component* c = it->get();
    if (!c) continue;
    c->destroyPending_ = true;
    deactivateComponent(*c);
    if (c->created_) {
      c->created_ = false;
      c->onDestroy();
    }
  }
}

// ---- destruction

void Engine::destroy(GameObject* object) {
  if (!object || object->destroyPending_ || !exists()) return;
  // The whole subtree reads as going from now on (searches skip it); hooks run at the end of the frame.
  std::vector<GameObject*> stack{object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->destroyPending_ = true;
    for (auto& ch : o->children_) stack.push_back(ch.get());
  }
  gEngine->destroyedObjects_.emplace_back(object);
}

void Engine::destroy(Component* component) {
  if (!component || component->destroyPending_ || !exists()) return;
  component->destroyPending_ = true;
  gEngine->destroyedComponents_.emplace_back(component);
}

void Engine::destroyImmediate(GameObject* object) {
  if (!object || !exists()) return;
  gEngine->teardown(*object);
  std::unique_ptr<GameObject> owned = object->detach();  // deleted here
}

void Engine::destroyImmediate(Component* component) {
  if (!component || !exists()) return;
  component->destroyPending_ = true;
  gEngine->deactivateComponent(*component);
  if (component->created_) {
    component->created_ = false;
    component->onDestroy();
  }
  GameObject& o = *component->gameObject_;
  std::erase_if(o.components_, [component](auto& c) { return c.get() == component; });
}

void Engine::flushDestroyed() {
  // Hooks may destroy more; loop until nothing is left.
  while (!destroyedComponents_.empty() || !destroyedObjects_.empty()) {
    auto components = std::move(destroyedComponents_);
    destroyedComponents_.clear();
    for (auto& h : components)
      if (h) destroyImmediate(h.get());
    auto objects = std::move(destroyedObjects_);
    destroyedObjects_.clear();
    for (auto& h : objects)
      if (h) destroyImmediate(h.get());
  }
}

}  // namespace eng
