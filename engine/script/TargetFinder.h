#pragma once
// TargetFinder: finds what a play-script target names in the running scenes and where it is on the screen.
//
// A target's point is the centre of its collider's bounds when it has a collider, else of its sprite or UI
// rectangle, else its position; world points reach the screen through the main camera.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/script/ScriptTarget.h"

namespace eng {

class ScriptHost;
class GameObject;

class TargetFinder {
 public:
  explicit TargetFinder(ScriptHost& engine) : engine_(engine) {}

  // The object the target names, or nullptr (with the reason in `why`). Point targets name no object.
  GameObject* find(const ScriptTarget& target, std::string* why = nullptr) const;

  // Screen point of an object or a point target; nullopt (with `why`) when it has none.
  std::optional<Vec2> screenPoint(const ScriptTarget& target, std::string* why = nullptr) const;
  std::optional<Vec2> screenPoint(const GameObject& object, std::string* why = nullptr) const;
  // Screen rectangle of an object: its collider, sprite or UI rectangle; a zero-size box at its point otherwise.
  std::optional<Bounds> screenBounds(const GameObject& object) const;
  // Union of the screen rectangles of the active colliders in an object's subtree (its own box when none).
  std::optional<Bounds> subtreeScreenBounds(const GameObject& object) const;

  std::optional<Vec2> worldToScreen(Vec2 world) const;

  // Every live object of the running scenes, depth-first in scene order (objects being destroyed left out).
  std::vector<GameObject*> objects() const;

 private:
  GameObject* findByName(const std::string& name, std::string* why) const;
  GameObject* findByTag(const std::string& tag, std::string* why) const;
  GameObject* findByPath(const ScriptTarget& target, std::string* why) const;
  GameObject* findByField(const ScriptTarget& target, std::string* why) const;
  GameObject* findButton(const ScriptTarget& target, std::string* why) const;
  std::optional<Bounds> worldBounds(const GameObject& object) const;

  ScriptHost& engine_;
};

}  // namespace eng
