#pragma once
// CurtainHandler: a curtained shelf. A tap on the drawn curtain opens it, a tap on the open curtain closes it;
// the curtain's Animator plays the state named like OpenClip or CloseClip. Closed, the shelf's areas and
// what they hold are locked (StoredObjects); opened, they unlock kUnlockDelay later unless the curtain was
// closed again meanwhile. The first close at scene start is silent.
//
// Tap areas: closed, the curtain's box at scale (1, 1); open, its box as placed in the scene (the scene
// places it drawn back). A tap held on the curtain holds the camera pan and the world-busy lock.
#include <memory>
#include <vector>

#include "engine/api/Anim.h"
#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "game/containers/TapLock.h"
#include "game/world/Interactable.h"

namespace vet {

enum class curtainState : int { open = 0, close = 1 };

class CurtainHandler : public TapLock {
 public:
  static constexpr float kUnlockDelay = 0.1f;

  std::vector<eng::Handle<eng::Collider>> arrayOfAreaUnderConsidration;
  bool isToHideAlsoWhenClosed = false;
  bool isWorkingIndependently = true;
  bool isColliderBased = false;
  eng::Handle<eng::GameObject> CurtainObject;
  std::shared_ptr<eng::AnimationClip> OpenClip, CloseClip;
  Clip openingSound, closingSound;

  curtainState CurrentState() const { return currentState; }
  void CurrentState(curtainState state);

  void OpenTheLocker();
  void CloseTheLocker();
  void LockObjects();
  void UnlockObjects() override;

  void OnTouchBegin(eng::Vec3 screenPosition) override;
  void OnTouchEnded() override;

  void onStart() override;

 private:
  bool followsTouches() const override { return isWorkingIndependently; }
  bool standsOpen() const override { return currentState == curtainState::open; }
  void playState(const std::shared_ptr<eng::AnimationClip>& clip) const;
  eng::Bounds curtainBox() const;

  curtainState currentState = curtainState::close;
  eng::Bounds openStateBound, closeStateBound;
};

}  // namespace vet
