#pragma once
// GameObject: a named node of a scene with a transform, an active flag, children and components.
//
// Transform: local position (x, y, z), rotation about z in degrees and local scale, relative to the parent.
// World values are derived from the parent chain each time they are read; writing a world value writes the
// local value that produces it.
//
// Ownership: a scene owns its root objects, an object owns its children and its components. Destruction is
// deferred to the end of the frame (see Lifecycle::destroy); handles to a destroyed object read as empty.
//
// Sections: identity; activity; hierarchy; transform; components; engine bookkeeping.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

class Component;
class Scene;

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  // ---- identity
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  // Physics layer index (0 to 31); names are mapped by Layers.
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  // ---- activity
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Switching an object on or off enables or disables the components of its whole subtree (lifecycle hooks).
  void setActive(bool active);

  // ---- hierarchy
  GameObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t index) const { return children_[index].get(); }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // Moves this object under `parent` (nullptr: a root of its scene). With keepWorld the world position,
  // rotation and scale stay as they were; otherwise the local values stay.
  void setParent(GameObject* parent, bool keepWorld = true);
  // A descendant by relative path "child/grandchild", or nullptr.
  GameObject* find(std::string_view path) const;
  // Depth-first search of this subtree (this object included) by exact name; objects being destroyed are
  // skipped, as in the tag searches.
  GameObject* findInSubtree(std::string_view name);
  Scene* scene() const;
  // "Root/Child/Leaf": the path from the scene root, used in messages and references.
  std::string path() const;
  std::size_t siblingIndex() const;

  // ---- transform
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const;
  void setPosition(Vec3 world);
  float rotation() const;
  void setRotation(float worldDegrees);
  // Product of the scales up the chain (exact when no ancestor is rotated relative to its child's scale).
  Vec3 lossyScale() const;
  // Local point of this object to world and back.
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;

  // ---- components
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    attach(std::move(owned));
    return raw;
  }
  // Adds a component made elsewhere (the scene loader); runs its lifecycle as addComponent does.
  Component* attach(std::unique_ptr<Component> component);

  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  // This object first, then its descendants depth-first; inactive objects only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (auto& ch : children_)
      if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
  }
  // This object first, then its ancestors.
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }

  // ---- engine bookkeeping
  bool destroyPending() const { return destroyPending_; }
  bool keepAcrossLoads() const;

 private:
  friend class Scene;
  friend class Lifecycle;
  friend class SceneLoader;
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (auto& ch : children_) ch->collectInChildren(out, includeInactive);
  }
  // Runs enable/disable hooks on the subtree after the hierarchy activity changed.
  void refreshActivity(bool wasActive);
  std::unique_ptr<GameObject> detach();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  Vec3 localPosition_;
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots; children ask their root
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng

#include "engine/core/Component.h"

namespace eng {

template <class T>
T* GameObject::getComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) out.push_back(t);
  return out;
}

}  // namespace eng
