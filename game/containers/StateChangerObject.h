#pragma once
// StateChangerObject: a toy that changes with each press on its collider (a radio changing song, a face
// changing look): it shows the next picture of arrayOfSpritesToChangeWith (isSpriteBased) or plays the
// animation state named like the next clip of arrayOfAnimatioinClips, back to the first after the last.
// Its sound: a one-shot tappingSound on the effect player, or with isLopping a loop on its own player that
// each press turns on and off. A press holds the camera pan until release. Enabled again after a press it
// shows the last entry again and resumes its loop if that was on.
#include <memory>
#include <vector>

#include "engine/api/Anim.h"
#include "engine/api/Audio.h"
#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "game/world/Interactable.h"

namespace vet {

class StateChangerObject : public eng::Component {
 public:
  bool isSpriteBased = false;
  std::vector<std::shared_ptr<eng::Sprite>> arrayOfSpritesToChangeWith;
  std::vector<std::shared_ptr<eng::AnimationClip>> arrayOfAnimatioinClips;
  Clip tappingSound;
  bool isLopping = false;
  int touchCount = 0;

  void onStart() override;
  void onEnable() override;
  void onPointerDown(const eng::PointerEvent&) override;
  void onPointerUp(const eng::PointerEvent&) override;

  bool playing() const { return isPlaying; }

 private:
  void show(int index);
  eng::AudioSource* player();

  bool isPlaying = false;
  bool isFirstTime = false;
};

}  // namespace vet
