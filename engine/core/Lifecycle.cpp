/*
 * Runs component hooks in the order onCreate, onEnable, onStart, onUpdate, then onDisable and
 * onDestroy, with flags on each component recording what has already run. Activation queues a
 * component for its start, runPendingStarts drains that queue, and updateComponents passes over
 * what has not started. The deferred destroy calls only mark and queue; flushDestroyed later runs
 * the closing hooks and deletes. Hooks may add or destroy objects at any point, so the loops that
 * run them walk handles and test each one before use.
 */
#include "engine/core/Lifecycle.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Running.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace eng {

void Lifecycle::activateComponent(Component& c) {
  // Nothing new starts on an object that is going (also components added to it from its teardown hooks).
  if (c.destroyPending_ || !c.gameObject_ || c.gameObject_->destroyPending_ || !c.gameObject_->activeInHierarchy())
    return;
  // onCreate or onEnable may delete the component, so the handle is tested before any member is
  // touched again.
  Handle<Component> alive(&c);
  if (!c.created_) {
    // Set before the hook, so a hook that leads back here does not run onCreate twice.
    c.created_ = true;
    c.onCreate();
    if (!alive || c.destroyPending_) return;
  }
  // Activity is tested again because onCreate may have switched the object off. A disabled
  // component is created but neither enabled nor queued.
  if (c.enabled_ && !c.enabledRan_ && c.gameObject_->activeInHierarchy()) {
    c.enabledRan_ = true;
    c.onEnable();
    if (!alive) return;
  }
  // Switching off and on again before the first start queues the component twice; started_ makes
  // the second entry harmless.
  if (!c.started_ && c.enabledRan_) pendingStart_.emplace_back(&c);
}

void Lifecycle::deactivateComponent(Component& c) {
  // onDisable runs only as the pair of an onEnable that ran. started_ stays set, so enabling again
  // does not repeat onStart.
  if (!c.enabledRan_) return;
  c.enabledRan_ = false;
  c.onDisable();
}

// Lists the components first, parents before children, and runs hooks only afterwards, so a hook
// that changes the tree cannot disturb the walk.
void Lifecycle::activateSubtree(GameObject& root) {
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

void Lifecycle::makeLive(Scene& scene) {
  scene.setLive(true);
  std::vector<Handle<GameObject>> roots;
  for (auto& r : scene.roots()) roots.emplace_back(r.get());
  for (auto& r : roots)
    if (r && r->activeInHierarchy()) activateSubtree(*r);
}

void Lifecycle::runPendingStarts() {
  // An onStart may activate further components; they land in the emptied queue and start within
  // this same call.
  while (!pendingStart_.empty()) {
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& h : batch) {
      Component* c = h.get();
      // An entry skipped for being inactive is dropped, not kept; activateComponent queues the
      // component again when it is next enabled.
      if (!c || c->started_ || c->destroyPending_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->onStart();
    }
  }
}

// Collects the components of active objects depth-first, skipping inactive subtrees whole. The list keeps
// its capacity, so a steady frame allocates nothing here.
void Lifecycle::collectUpdatable(GameObject& object) {
  if (!object.activeSelf_ || object.destroyPending_) return;
  for (auto& c : object.components_) updateList_.emplace_back(c.get());
  for (auto& child : object.children_) collectUpdatable(*child);
}

void Lifecycle::updateComponents(SceneManager& scenes) {
  updateList_.clear();
  for (Scene* s : {scenes.active(), &scenes.persistent()})
    if (s)
      for (auto& root : s->roots()) collectUpdatable(*root);
  // The list is complete before the first onUpdate, so objects added by an update wait for the
  // next frame. One destroyed or switched off by an earlier update is skipped here.
  for (auto& h : updateList_) {
    Component* c = h.get();
    if (!c || !c->started_ || c->destroyPending_ || !c->isActiveAndEnabled()) continue;
    c->onUpdate();
  }
}

// Runs the closing hooks but deletes nothing; the caller frees the object. Children go before
// their parent, and siblings and components go last to first. A child that a hook has moved to
// another parent is left alone.
void Lifecycle::teardown(GameObject& object) {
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
      // Cleared before the hook, so a second teardown does not repeat onDestroy. A component that
      // was never created gets no onDestroy.
      c->created_ = false;
      c->onDestroy();
    }
  }
}

// ---- destruction

void Lifecycle::destroy(GameObject* object) {
  Lifecycle* running = Running<Lifecycle>::get();
  if (!object || object->destroyPending_ || !running) return;
  // The whole subtree reads as going from now on (searches skip it); hooks run at the end of the frame.
  std::vector<GameObject*> stack{object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->destroyPending_ = true;
    for (auto& ch : o->children_) stack.push_back(ch.get());
  }
  // Only the top object is queued, since its descendants are deleted with it. If one of them was
  // queued earlier by itself, its handle may simply read empty at the flush.
  running->destroyedObjects_.emplace_back(object);
}

void Lifecycle::destroy(Component* component) {
  Lifecycle* running = Running<Lifecycle>::get();
  if (!component || component->destroyPending_ || !running) return;
  component->destroyPending_ = true;
  running->destroyedComponents_.emplace_back(component);
}

void Lifecycle::destroyImmediate(GameObject* object) {
  Lifecycle* running = Running<Lifecycle>::get();
  if (!object || !running) return;
  // Hooks run while the object is still in its place in the hierarchy; only then is it detached
  // and freed.
  running->teardown(*object);
  std::unique_ptr<GameObject> owned = object->detach();  // deleted here
}

void Lifecycle::destroyImmediate(Component* component) {
  Lifecycle* running = Running<Lifecycle>::get();
  if (!component || !running) return;
  component->destroyPending_ = true;
  running->deactivateComponent(*component);
  if (component->created_) {
    component->created_ = false;
    component->onDestroy();
  }
  GameObject& o = *component->gameObject_;
  std::erase_if(o.components_, [component](auto& c) { return c.get() == component; });
}

void Lifecycle::flushDestroyed() {
  // Hooks may destroy more; loop until nothing is left.
  while (!destroyedComponents_.empty() || !destroyedObjects_.empty()) {
    // Each batch is moved out before its hooks run, so whatever they destroy goes into the emptied
    // member lists and is handled by the next pass.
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
