/*
 * Holds scene changes back until applyPendingChange(): load() only stores a name in pending_, and
 * the later call hands it to loadNow(), which builds the new scene, clears and replaces the old
 * one and raises the events. An unlisted name or a scene that fails to build leads to the first
 * listed scene, if there is one. The searches walk running(), so a match in the active scene wins
 * over a kept object.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Running.h"

namespace eng {

// loadNow() passes only the active scene to makeLive(), so the kept scene is marked live here.
SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) { persistent_->setLive(true); }

SceneManager::~SceneManager() { shutdown(); }

// The kept scene is emptied but not freed, because running() and keepAcrossLoads() use it without
// a null check; the destructor can then repeat this call.
void SceneManager::shutdown() {
  if (active_) active_->clear();
  active_.reset();
  if (persistent_) persistent_->clear();
}

bool SceneManager::hasScene(const std::string& name) const {
  return std::find(sceneList_.begin(), sceneList_.end(), name) != sceneList_.end();
}

bool SceneManager::canOpen(const std::string& name) const {
  return hasScene(name) || std::find(fixtures_.begin(), fixtures_.end(), name) != fixtures_.end();
}

void SceneManager::goHomeInstead(const std::string& why) {
  if (sceneList_.empty()) {
    Log::error(why);
    return;
  }
  Log::error(why + "; opening \"" + sceneList_.front() + "\" instead");
  pending_ = sceneList_.front();
}

void SceneManager::load(const std::string& name) {
  if (!hasScene(name)) return goHomeInstead("scene \"" + name + "\" is not in the scene list");
  // A second request before the change is applied overwrites the first.
  pending_ = name;
}

void SceneManager::load(int position) {
  if (position < 0 || position >= static_cast<int>(sceneList_.size()))
    return goHomeInstead("no scene at position " + std::to_string(position) + " of the scene list");
  pending_ = sceneList_[static_cast<std::size_t>(position)];
}

void SceneManager::prepare(const std::string& name) {
  if (preparer_ && hasScene(name)) preparer_(name);
}

void SceneManager::prepare(int position) {
  if (position >= 0 && position < static_cast<int>(sceneList_.size())) prepare(sceneList_[static_cast<std::size_t>(position)]);
}

void SceneManager::applyPendingChange() {
  if (pending_.empty()) return;
  // Taken out before loading, so a load() made by a hook of the new scene stays pending for the
  // next call.
  std::string name = std::move(pending_);
  pending_.clear();
  try {
    loadNow(name);
  } catch (const std::exception& e) {
    // The builder's error names the file and the place in it.
    Log::error(e.what());
    // With the list Menu, Level, a failed Level falls back to Menu, while a failed Menu has
    // nothing left to try.
    if (sceneList_.empty() || sceneList_.front() == name) {
      Log::error("scene \"" + name + "\" cannot be loaded; staying where we are");
      return;
    }
    goHomeInstead("scene \"" + name + "\" cannot be loaded");
    std::string home = std::move(pending_);
    pending_.clear();
    try {
      loadNow(home);
    } catch (const std::exception& again) {
      Log::error(again.what());
    }
  }
}

void SceneManager::loadNow(const std::string& name) {
  if (!builder_) {
    Log::error("no scene builder: cannot load \"" + name + "\"");
    return;
  }
  // Built before the old scene goes: bad content leaves the running scene as it was, and assets that both
  // scenes use stay loaded.
  std::unique_ptr<Scene> next = builder_(name);  // throws ContentError on bad content
  if (active_) {
    // active_ still points at the old scene while its teardown hooks run; the assignment below
    // frees it, after sceneUnloaded has passed its address on.
    active_->clear();
    sceneUnloaded.raise(active_.get());
  }
  active_ = std::move(next);
  Log::info("scene loaded: " + name);
  if (Lifecycle* lifecycle = Running<Lifecycle>::get()) lifecycle->makeLive(*active_);
  unannounced_ = name;
  sceneLoaded.raise(name);
}

void SceneManager::announceStarted() {
  if (unannounced_.empty()) return;
  // Emptied before raising, so a handler that calls loadNow() leaves its own scene's name for the
  // next call.
  std::string name = std::move(unannounced_);
  unannounced_.clear();
  sceneStarted.raise(name);
}

SceneManager::RunningScenes SceneManager::running() const {
  RunningScenes out;
  if (active_) out.scenes[out.count++] = active_.get();
  out.scenes[out.count++] = persistent_.get();
  return out;
}

void SceneManager::keepAcrossLoads(GameObject& object) {
  // A scene owns only its roots, so keeping a child moves its whole tree.
  GameObject* root = &object;
  while (root->parent()) root = root->parent();
  Scene* from = root->scene();
  if (!from || from == persistent_.get()) return;
  if (auto owned = from->releaseRoot(root)) persistent_->adoptRoot(std::move(owned));
}

bool SceneManager::isKept(const GameObject& object) const { return object.scene() == persistent_.get(); }

GameObject* SceneManager::find(std::string_view name) const {
  for (Scene* s : running())
    if (GameObject* o = s->find(name)) return o;
  return nullptr;
}

GameObject* SceneManager::findWithTag(std::string_view tag, bool includeInactive) const {
  for (Scene* s : running())
    if (GameObject* o = s->findWithTag(tag, includeInactive)) return o;
  return nullptr;
}

std::vector<GameObject*> SceneManager::findAllWithTag(std::string_view tag, bool includeInactive) const {
  std::vector<GameObject*> out;
  for (Scene* s : running())
    for (GameObject* o : s->findAllWithTag(tag, includeInactive)) out.push_back(o);
  return out;
}

}  // namespace eng
