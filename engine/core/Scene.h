#pragma once
// Scene: a named set of root objects. The scene manager keeps the active scene and one scene for objects kept
// alive across loads. A scene is "live" once its lifecycle hooks have started; objects built into a scene
// before that (by the loader) get their hooks when it goes live.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();  // tears down every object (disable and destroy hooks run)

  const std::string& name() const { return name_; }
  bool live() const { return live_; }

  // A new object, a root of this scene or a child of `parent` (which must be in this scene).
  GameObject* createObject(std::string name, GameObject* parent = nullptr);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // Depth-first in file order, active or not: the first object named exactly `name`.
  GameObject* find(std::string_view name) const;
  // "Root/Child/Leaf" from a root of this scene.
  GameObject* findPath(std::string_view path) const;
  // Objects with `tag`; only active ones unless asked.
  GameObject* findWithTag(std::string_view tag, bool includeInactive = false) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag, bool includeInactive = false) const;
  // Every object of the scene, depth-first pre-order.
  std::vector<GameObject*> allObjects() const;

  // Engine only.
  void adoptRoot(std::unique_ptr<GameObject> root, std::size_t index = SIZE_MAX);
  std::unique_ptr<GameObject> releaseRoot(GameObject* root);
  void setLive(bool live) { live_ = live; }
  // Tears down and deletes every object now (hooks run children first).
  void clear();

 private:
  std::string name_;
  bool live_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace eng
