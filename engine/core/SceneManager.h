#pragma once
// SceneManager: the scene list, the active scene, the scene of objects kept across loads, and scene changes.
// A scene change requested during a frame happens at the end of that frame (after deferred destruction);
// loadNow() replaces the scene at once (play scripts, start-up).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace eng {

class SceneManager {
 public:
  // Builds a scene from content; throws ContentError on bad content.
  using SceneBuilder = std::function<std::unique_ptr<Scene>(const std::string& name)>;

  SceneManager();
  ~SceneManager();

  void setBuilder(SceneBuilder builder) { builder_ = std::move(builder); }
  // Starts preparing a scene's content ahead of its load (off the main thread); set by the engine.
  using ScenePreparer = std::function<void(const std::string& name)>;
  void setPreparer(ScenePreparer preparer) { preparer_ = std::move(preparer); }
  // Ordered scene names; position 0 opens first.
  void setSceneList(std::vector<std::string> names) { sceneList_ = std::move(names); }
  const std::vector<std::string>& sceneList() const { return sceneList_; }
  bool hasScene(const std::string& name) const;
  // Test fixtures: the scenes of the test content folder (EngineConfig::testContentDir), which play scripts
  // and the command line open by name (loadNow after canOpen), which have no position in the list and which
  // the game's own changes (load) never reach.
  void setFixtures(std::vector<std::string> names) { fixtures_ = std::move(names); }
  // In the scene list or a fixture.
  bool canOpen(const std::string& name) const;

  // Requests a change at the end of this frame. An unknown name or position is logged and the first scene of
  // the list (the home menu) opens instead, so no screen that is waiting to move on is left waiting for ever.
  void load(const std::string& name);
  void load(int position);
  // Same as load(); the scene is ready from the next frame on (progress() reads 0 until then, then 1).
  void loadAsync(const std::string& name) { load(name); }
  bool changePending() const { return !pending_.empty(); }
  // Asks for the content of a scene that is about to be loaded to be prepared meanwhile (the loading screens
  // do, while their bar fills). A scene in the list only; loading it works the same with or without this.
  void prepare(const std::string& name);
  void prepare(int position);
  // Replaces the active scene now.
  void loadNow(const std::string& name);
  // Engine: performs a pending change, if any. A scene that cannot be built (bad content) is logged and the
  // first scene of the list opens instead; when that is the one that failed, the running scene stays.
  void applyPendingChange();

  Scene* active() const { return active_.get(); }
  Scene& persistent() { return *persistent_; }
  // The running scenes, to walk over without allocating (the drawing walks them every frame).
  struct RunningScenes {
    std::array<Scene*, 2> scenes{};
    std::size_t count = 0;
    Scene* const* begin() const { return scenes.data(); }
    Scene* const* end() const { return scenes.data() + count; }
  };
  // Active scene first, then the scene of kept objects.
  RunningScenes running() const;

  // Moves `object`'s root into the scene of objects kept across loads.
  void keepAcrossLoads(GameObject& object);
  bool isKept(const GameObject& object) const;

  // Raised after a new scene has gone live, with its name (its components have had onCreate/onEnable, not
  // yet onStart).
  Event<const std::string&> sceneLoaded;
  // Raised once in the first frame of a newly loaded scene, right after its components' onStart and before
  // any update, with its name. A scene replaced before its first frame is not announced.
  Event<const std::string&> sceneStarted;
  // Engine, after the frame's starts: raises sceneStarted when a scene has loaded since the last call.
  void announceStarted();
  // Raised when the active scene has been cleared and is about to be freed (the pointer is for identity).
  Event<const Scene*> sceneUnloaded;

  // ---- searches over the running scenes
  GameObject* find(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag, bool includeInactive = false) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag, bool includeInactive = false) const;
  template <class T>
  T* findComponent(bool includeInactive = false) const {
    for (Scene* s : running())
      for (auto& root : s->roots())
        if (T* t = root->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> findComponents(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Scene* s : running())
      for (auto& root : s->roots())
        for (T* t : root->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
  }

  // Empties both scenes (engine shutdown).
  void shutdown();

 private:
  void goHomeInstead(const std::string& why);

  SceneBuilder builder_;
  ScenePreparer preparer_;
  std::vector<std::string> sceneList_;
  std::vector<std::string> fixtures_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::string pending_;
  std::string unannounced_;  // the scene loaded and not yet announced as started
};

}  // namespace eng
