#pragma once
// TweenManager: runs every tween once per frame (game-time tweens scaled by the game speed).
namespace eng {

class TweenManager {
 public:
  void update(float gameDelta, float realDelta);
  void killAll();
};

}  // namespace eng
