#pragma once
// Engine: owns the modules and runs the frame.
//
// One frame, always in this order:
//   1. input        events from SDL or the play script; touches and the primary pointer are updated
//   2. physics      fixed steps of 0.02 s of game time, each followed by its contact reports
//   3. pointer      UI buttons first, then press, drag and release on colliders
//   4. start        onStart of components that have not started yet
//   5. update       onUpdate of every enabled component on an active object, scene order
//   6. sequences    timed sequences whose wait is over resume
//   7. tweens, then animation and particles, audio and platform bookkeeping
//   8. destruction  objects and components destroyed during the frame go, then a requested scene change
//   9. drawing      the main camera's view (skipped headless unless a picture is asked for)
//
// There is one engine at a time; Engine::get() reaches it. Tests make their own headless engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace eng {

class GameObject;
class Component;
class SceneManager;
class SequenceScheduler;
class TweenManager;
class PhysicsWorld;
class Input;
class Renderer;
class AudioSystem;
class AnimationSystem;
class Settings;
class Platform;
class Assets;
class UiSystem;

struct EngineConfig {
  bool headless = true;
  std::string contentDir;       // the content folder (scenes, sprites, sounds, clips)
  std::string dataDir;          // where stored settings live
  std::uint32_t seed = 1;
  int width = 1280;             // window or headless picture size in pixels
  int height = 720;
  float headlessFrameRate = 60;
  bool loadSceneList = true;    // read content/scenes.json (tests with hand-made scenes turn it off)
  std::string windowTitle = "Animal Vet";
};

class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& get();
  static bool exists();

  const EngineConfig& config() const { return config_; }
  bool headless() const { return config_.headless; }

  SceneManager& scenes() { return *scenes_; }
  SequenceScheduler& sequences() { return *sequences_; }
  TweenManager& tweens() { return *tweens_; }
  PhysicsWorld& physics() { return *physics_; }
  Input& input() { return *input_; }
  Renderer& renderer() { return *renderer_; }
  AudioSystem& audio() { return *audio_; }
  AnimationSystem& animation() { return *animation_; }
  Settings& settings() { return *settings_; }
  Platform& platform() { return *platform_; }
  Assets& assets() { return *assets_; }
  UiSystem& ui() { return *ui_; }

  // Opens the first scene of the scene list, or `name` when given.
  void start(const std::string& name = "");
  // Runs one frame of `realDelta` seconds (headless: 1 / headlessFrameRate).
  void frame(float realDelta);
  void frame();
  // Window mode: frames at the display's pace until quit.
  int run();
  void requestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

  // ---- destruction: deferred to the end of the frame
  static void destroy(GameObject* object);
  static void destroy(Component* component);
  // Now, for the few places that cannot wait. Never call it on an object whose hooks are running.
  static void destroyImmediate(GameObject* object);
  static void destroyImmediate(Component* component);

  // ---- lifecycle, used by GameObject and the scene manager
  void activateComponent(Component& component);
  void deactivateComponent(Component& component);
  void teardown(GameObject& object);  // disable and destroy hooks of a subtree, children first
  void makeLive(class Scene& scene);  // hooks of a freshly loaded scene, in order
  void activateSubtree(GameObject& root);  // hooks of objects that just entered a live scene
  void runPendingStarts();

 private:
  void flushDestroyed();
  void updateComponents();
  void collectUpdatable(GameObject& object);

  EngineConfig config_;
  bool quit_ = false;
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<AnimationSystem> animation_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<SequenceScheduler> sequences_;
  std::unique_ptr<SceneManager> scenes_;  // last: scenes go first, while the modules still exist
  std::vector<Handle<GameObject>> destroyedObjects_;
  std::vector<Handle<Component>> destroyedComponents_;
  std::vector<Handle<Component>> pendingStart_;
  std::vector<Handle<Component>> updateList_;
};

// Shorthands.
inline void destroy(GameObject* object) { Engine::destroy(object); }
inline void destroy(Component* component) { Engine::destroy(component); }

}  // namespace eng
