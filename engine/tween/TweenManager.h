#pragma once
// TweenManager: runs every tween once per frame, in creation order: game-time tweens by the frame's game delta
// (frozen at game speed 0), the others by its real delta. Tweens created during an update, from a callback,
// first move in the next update; killed, completed and orphaned tweens are dropped at the end of an update.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class Object;
struct TweenState;

class TweenManager {
 public:
  TweenManager() = default;
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void update(float gameDelta, float realDelta);
  // A new tween belongs to whatever `ownerSource` names at this moment (the running scene): see Tween.h.
  void add(std::shared_ptr<TweenState> tween);
  void setOwnerSource(std::function<const void*()> ownerSource) { ownerSource_ = std::move(ownerSource); }
  // Stops, without callbacks, every tween that belongs to `owner` (a scene that is going).
  void killOwnedBy(const void* owner);

  // The tweens on `target` (by identity: an object, a renderer, an image or a value tween's owner).
  void kill(const Object& target, bool complete);
  void setPaused(const Object& target, bool paused);
  int countOn(const Object& target) const;
  void killAll();
  // Tweens not yet over, paused ones included.
  std::size_t running() const;

 private:
  std::vector<std::shared_ptr<TweenState>> on(const Object& target) const;

  std::vector<std::shared_ptr<TweenState>> tweens_;
  std::vector<std::shared_ptr<TweenState>> added_;  // created since the current update began
  std::function<const void*()> ownerSource_;
};

}  // namespace eng
