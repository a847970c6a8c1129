#pragma once
// Engine: the top of the engine. It builds the modules, makes each the running one (core/Running.h), and runs
// the frame; the work that joins modules is done here, so no module calls up into another.
//
// One frame, always in this order:
//   1. input        events from SDL or the play script; touches and the primary pointer are updated, and the
//                   UI is told where the pointer is; the device's safe area goes to the renderer
//   2. physics      fixed steps of 0.02 s of game time, each followed by its contact reports
//   3. pointer      the press routing: the platform overlay first (a pointer pressed on it stays with it until
//                   it lifts), then UI buttons, then press, drag and release on colliders
//   4. start        onStart of components that have not started yet; then, in a new scene's first frame,
//                   SceneManager::sceneStarted
//   5. update       onUpdate of every enabled component on an active object, scene order
//   6. sequences    timed sequences whose wait is over resume
//   7. tweens, then animation and particles, audio and platform bookkeeping
//   8. destruction  objects and components destroyed during the frame go, then a requested scene change
//   9. drawing      the main camera's view, then the UI, then the platform overlay (skipped headless unless a
//                   picture is asked for)
//
// There is one engine at a time; Engine::get() reaches it from the app and the tests (game code reaches a system
// by its type, engine/api/Systems.h). Tests make their own headless engine.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineConfig.h"
#include "engine/core/Lifecycle.h"  // eng::destroy
#include "engine/script/ScriptHost.h"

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
class PictureQueue;
class Assets;
class UiSystem;
class Lifecycle;

class Engine final : public ScriptHost {
 public:
  explicit Engine(EngineConfig config);
  ~Engine() override;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& get();
  static bool exists();
  // Screen pixels per pixel of the art's layout on a screen of this size: what SVG pictures are rasterised at
  // (1 at 1280 x 720, 1.5 at 1920 x 1080), kept between a quarter and twice the files' own size.
  static float pictureScaleFor(int width, int height);

  const EngineConfig& config() const override { return config_; }
  bool headless() const { return config_.headless; }

  SceneManager& scenes() override { return *scenes_; }
  SequenceScheduler& sequences() { return *sequences_; }
  TweenManager& tweens() { return *tweens_; }
  PhysicsWorld& physics() { return *physics_; }
  Input& input() override { return *input_; }
  Renderer& renderer() override { return *renderer_; }
  AudioSystem& audio() { return *audio_; }
  AnimationSystem& animation() { return *animation_; }
  Settings& settings() override { return *settings_; }
  Platform& platform() override { return *platform_; }
  Assets& assets() { return *assets_; }
  UiSystem& ui() { return *ui_; }
  Lifecycle& lifecycle() { return *lifecycle_; }

  // Opens the first scene of the scene list, or `name` when given.
  void start(const std::string& name = "") override;
  // Runs one frame of `realDelta` seconds (headless: 1 / headlessFrameRate).
  void frame(float realDelta);
  void frame() override;
  // Window mode: frames at the display's pace until quit.
  int run();
  void requestQuit() { quit_ = true; }
  bool quitRequested() const;

  // ---- destruction (Lifecycle.h): deferred to the end of the frame
  static void destroy(GameObject* object);
  static void destroy(Component* component);
  // Now, for the few places that cannot wait. Never call it on an object whose hooks are running.
  static void destroyImmediate(GameObject* object);
  static void destroyImmediate(Component* component);

 private:
  // Builds a module and makes it the running one until the engine goes.
  template <class T, class... Args>
  std::unique_ptr<T> build(Args&&... args);
  void routePointer();
  // The insets the configuration stands in with (--safe-area), else the device's.
  ScreenInsets safeArea() const;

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
  std::unique_ptr<Lifecycle> lifecycle_;
  std::unique_ptr<SceneManager> scenes_;  // scenes go first, while the modules still exist
  std::unique_ptr<PictureQueue> pictures_;  // decodes the first scene's pictures ahead of their first draw
  std::vector<std::shared_ptr<void>> installed_;  // the Running<T> of each module, released before the modules
  bool overlayHoldsPointer_ = false;
};

}  // namespace eng
