/*
 * Steps through a list of sprites or animation clips, one entry per press, and drives the press
 * sound alongside. After a press, touchCount is the position of the entry on show counted from 1,
 * so onEnable passes touchCount - 1 to show(). isPlaying remembers whether the loop is on, which
 * lets onEnable restart it. Presses and releases are ignored while ForUI or ForMiniGame is set.
 */
#include "game/containers/StateChangerObject.h"

#include "engine/api/Anim.h"
#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/SoundManager.h"
#include "game/world/CameraController.h"

namespace vet {

ENG_COMPONENT(StateChangerObject) {
  t.field("isSpriteBased", &StateChangerObject::isSpriteBased);
  t.field("arrayOfSpritesToChangeWith", &StateChangerObject::arrayOfSpritesToChangeWith);
  t.field("arrayOfAnimatioinClips", &StateChangerObject::arrayOfAnimatioinClips);
  t.field("tappingSound", &StateChangerObject::tappingSound);
  t.field("isLopping", &StateChangerObject::isLopping);
  t.field("touchCount", &StateChangerObject::touchCount, 0, 1000);
}

namespace {
constexpr float kOwnVolume = 0.3f;
bool blocked() {
  const GameManager& game = GameManager::Instance();
  return game.ForUI || game.ForMiniGame;
}
}  // namespace

eng::AudioSource* StateChangerObject::player() { return world::loopSourceOf(gameObject(), kOwnVolume); }

void StateChangerObject::onStart() { player(); }

void StateChangerObject::onEnable() {
  // Despite its name the flag turns true at the first press, so enabling before that changes
  // nothing.
  if (!isFirstTime) return;
  eng::AudioSource* own = player();
  if (isPlaying) {
    own->clip = tappingSound;
    own->play();
  } else {
    own->stop();
  }
  show(touchCount - 1);
}

void StateChangerObject::show(int index) {
  // Covers a touchCount of 0, which gives -1; an index past the end is dropped by the size tests
  // below.
  if (index < 0) return;
  auto i = static_cast<std::size_t>(index);
  if (isSpriteBased) {
    auto* r = gameObject().getComponent<eng::SpriteRenderer>();
    if (r && i < arrayOfSpritesToChangeWith.size()) r->sprite = arrayOfSpritesToChangeWith[i];
  } else if (i < arrayOfAnimatioinClips.size() && arrayOfAnimatioinClips[i]) {
    if (auto* animator = gameObject().getComponent<eng::Animator>()) animator->play(arrayOfAnimatioinClips[i]->name);
  }
}

void StateChangerObject::onPointerDown(const eng::PointerEvent&) {
  if (blocked()) return;
  CameraController::stop = true;
  if (tappingSound && !isLopping) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayEffect(tappingSound);
  } else if (isPlaying) {
    player()->stop();
    isPlaying = false;
  } else {
    eng::AudioSource* own = player();
    own->clip = tappingSound;
    own->play();
    isPlaying = true;
  }
  int count = static_cast<int>(isSpriteBased ? arrayOfSpritesToChangeWith.size() : arrayOfAnimatioinClips.size());
  // With 3 entries, a touchCount of 0, 1 or 2 shows that index and stores 1, 2 or 3; at 3 it wraps
  // to index 0 and stores 1. An empty list gives index 0, which show() skips.
  int i = touchCount >= count ? 0 : touchCount;
  show(i);
  isFirstTime = true;
  touchCount = i + 1;
}

void StateChangerObject::onPointerUp(const eng::PointerEvent&) {
  if (!blocked()) CameraController::stop = false;
}

}  // namespace vet
