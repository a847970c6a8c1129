#pragma once
// Lifecycle: runs the hooks of Component.h and the destruction at the end of the frame. The engine object
// owns one and calls its frame steps (start, update, destruction); objects, components, scenes and the scene
// loader reach it through Running<Lifecycle> as they are switched, added, loaded or torn down.
#include <vector>

#include "engine/core/Handle.h"

namespace eng {

class Component;
class GameObject;
class Scene;
class SceneManager;

class Lifecycle {
 public:
  // ---- hooks, as objects and components change
  void activateComponent(Component& component);
  void deactivateComponent(Component& component);
  void teardown(GameObject& object);       // disable and destroy hooks of a subtree, children first
  void makeLive(Scene& scene);             // hooks of a freshly loaded scene, in order
  void activateSubtree(GameObject& root);  // hooks of objects that just entered a live scene

  // ---- frame steps
  void runPendingStarts();
  // onUpdate of every enabled component on an active object of the active and the kept scene, scene order.
  void updateComponents(SceneManager& scenes);
  // Objects and components destroyed during the frame go (their hooks may destroy more).
  void flushDestroyed();

  // ---- destruction: deferred to the end of the frame; nothing happens while no lifecycle runs
  static void destroy(GameObject* object);
  static void destroy(Component* component);
  // Now, for the few places that cannot wait. Never call it on an object whose hooks are running.
  static void destroyImmediate(GameObject* object);
  static void destroyImmediate(Component* component);

 private:
  void collectUpdatable(GameObject& object);

  std::vector<Handle<GameObject>> destroyedObjects_;
  std::vector<Handle<Component>> destroyedComponents_;
  std::vector<Handle<Component>> pendingStart_;
  std::vector<Handle<Component>> updateList_;
};

// Shorthands: destroyed at the end of the frame.
inline void destroy(GameObject* object) { Lifecycle::destroy(object); }
inline void destroy(Component* component) { Lifecycle::destroy(component); }

}  // namespace eng
