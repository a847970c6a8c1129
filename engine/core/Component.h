#pragma once
// Component: a behaviour attached to a GameObject.
//
// Lifecycle, in this order for one component (all on the main thread):
//   onCreate   once, the first time its object is active in the hierarchy (at load, when added, or later
//              when the object is switched on);
//   onEnable   each time it becomes enabled on an active object (right after onCreate the first time);
//   onStart    once, before the first frame in which it would be updated; a scene's components all start
//              before that scene's first frame, components added later start before the next frame's updates;
//   onUpdate   each frame while enabled and active;
//   onDisable  each time it stops being enabled on an active object (also before destruction);
//   onDestroy  once, when it is destroyed, if onCreate ran.
// Within one scene load the hooks run object by object, depth-first in file order, components in the order
// they appear on the object; every onCreate/onEnable of the load runs before any onStart. Destruction (of an
// object or of a whole scene at unload) runs onDisable and onDestroy in the reverse order: children before
// their parent, later objects and components first.
//
// Pointer and contact hooks are called by the input and physics modules (see their headers).
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"

namespace eng {

class GameObject;
class Collider;
struct ComponentType;
struct PointerEvent;
struct Contact;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  // Destroyed during this frame; it goes at the end of the frame.
  bool destroyPending() const { return destroyPending_; }

  // Registered type of this component ("SelectionScript"), or nullptr for unregistered classes
  // (Registry::typeOf gives its fields and operations).
  const ComponentType* type() const;
  std::string typeName() const;

  // ---- timed sequences
  // Runs `sequence` now up to its first wait; it then resumes from the engine's frame. It ends silently when
  // this component is destroyed (also when its scene unloads).
  void startSequence(Sequence sequence);
  // Calls the registered operation `operation` (no argument) of this component after `seconds` of game time.
  void invoke(std::string operation, float seconds);

  // ---- lifecycle hooks
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // ---- pointer hooks: the pointer pressed on this object's collider, each frame it stays down, and its release
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerDrag(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}

  // ---- contact hooks: begin, once per physics step while touching, end. `contact.other` is the other collider.
  virtual void onCollisionBegin(const Contact&) {}
  virtual void onCollisionStay(const Contact&) {}
  virtual void onCollisionEnd(const Contact&) {}
  virtual void onTriggerBegin(const Contact&) {}
  virtual void onTriggerStay(const Contact&) {}
  virtual void onTriggerEnd(const Contact&) {}

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class Scene;
  Sequence invokeLater(std::string operation, float seconds);

  GameObject* gameObject_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enabledRan_ = false;  // onEnable ran without a matching onDisable
  bool destroyPending_ = false;
};

}  // namespace eng
