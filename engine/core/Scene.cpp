/*
 * Owns the root objects of a scene and searches the trees below them. A new object first becomes a
 * root through adoptRoot and is then moved under its parent if it has one. Clearing a live scene
 * runs the teardown hooks over all roots before deleting anything, so hooks can still reach other
 * objects. Searches take the roots in order and go depth-first.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Running.h"

namespace eng {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() { clear(); }

void Scene::clear() {
  Lifecycle* lifecycle = Running<Lifecycle>::get();
  // A scene that is not live, or has no running lifecycle, skips this teardown pass and goes
  // straight to deletion.
  if (live_ && lifecycle) {
    // No longer live first: objects that teardown hooks create here get no hooks and go with the rest. The
    // roots are a snapshot because those hooks may add roots.
    live_ = false;
    std::vector<Handle<GameObject>> roots;
    for (auto& r : roots_) roots.emplace_back(r.get());
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
      if (*it) lifecycle->teardown(**it);
  }
  live_ = false;
  // Delete the last root first so that later objects, which may refer to earlier ones, go first.
  while (!roots_.empty()) roots_.pop_back();
}

GameObject* Scene::createObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = object.get();
  if (parent) {
    // Adopted as a root first, so the object already belongs to a scene when setParent moves it.
    // Passing false keeps its local values, which then count relative to the parent.
    adoptRoot(std::move(object));
    raw->setParent(parent, false);
  } else {
    adoptRoot(std::move(object));
  }
  return raw;
}

void Scene::adoptRoot(std::unique_ptr<GameObject> root, std::size_t index) {
  root->scene_ = this;
  root->parent_ = nullptr;
  // An index at or past the end appends.
  if (index >= roots_.size()) roots_.push_back(std::move(root));
  else roots_.insert(roots_.begin() + static_cast<long>(index), std::move(root));
}

// Hands ownership to the caller. An object that is not a root of this scene gives nullptr and
// leaves the list unchanged.
std::unique_ptr<GameObject> Scene::releaseRoot(GameObject* root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [root](auto& r) { return r.get() == root; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> out = std::move(*it);
  roots_.erase(it);
  out->scene_ = nullptr;
  return out;
}

GameObject* Scene::find(std::string_view name) const {
  for (auto& r : roots_)
    if (GameObject* f = r->findInSubtree(name)) return f;
  return nullptr;
}

GameObject* Scene::findPath(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name() != head) continue;
    if (slash == std::string_view::npos) return r.get();
    // Root names may repeat, so a root that lacks the rest of the path does not end the search.
    // For "A/B/C" each root named A is asked for "B/C".
    if (GameObject* f = r->find(path.substr(slash + 1))) return f;
  }
  return nullptr;
}

std::vector<GameObject*> Scene::allObjects() const {
  std::vector<GameObject*> out;
  std::vector<GameObject*> stack;
  // Pushed in reverse so the stack pops them in order: roots A (children B, C) and D come out as
  // A, B, C, D. Inactive objects and those being destroyed are included; callers filter them.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    out.push_back(o);
    for (std::size_t i = o->childCount(); i-- > 0;) stack.push_back(o->child(i));
  }
  return out;
}

GameObject* Scene::findWithTag(std::string_view tag, bool includeInactive) const {
  for (GameObject* o : allObjects())
    if (o->compareTag(tag) && !o->destroyPending() && (includeInactive || o->activeInHierarchy())) return o;
  return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag, bool includeInactive) const {
  std::vector<GameObject*> out;
  for (GameObject* o : allObjects())
    if (o->compareTag(tag) && !o->destroyPending() && (includeInactive || o->activeInHierarchy())) out.push_back(o);
  return out;
}

}  // namespace eng
