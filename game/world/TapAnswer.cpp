/*
 * Recognises a tap from a press and a lift and answers it with a short motion, particles and a
 * sound. Press and lift come from the Interactable's events if the object has one, otherwise from
 * the pointer events, and both routes meet in pressed() and lifted(). Answer() stores the rest
 * pose in base_ and runs a tween that calls show() with t from 0 to 1.
 */
#include "game/world/TapAnswer.h"

#include <cmath>

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Input.h"
#include "engine/api/Render.h"
#include "engine/api/Systems.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/SoundManager.h"
#include "game/world/ItemMover.h"

namespace vet {

ENG_COMPONENT(TapAnswer) {
  t.field("target", &TapAnswer::target);
  t.field("wiggleDegrees", &TapAnswer::wiggleDegrees);
  t.field("squash", &TapAnswer::squash);
  t.field("hopHeight", &TapAnswer::hopHeight);
  t.field("burst", &TapAnswer::burst);
  t.field("burstAtFinger", &TapAnswer::burstAtFinger);
  t.field("sounds", &TapAnswer::sounds);
  t.op("Answer", &TapAnswer::Answer);
}

namespace {

bool inputTaken() {
  const GameManager& game = GameManager::Instance();
  return game.ForUI || game.ForMiniGame;
}

}  // namespace

void TapAnswer::onEnable() {
  carried_ = gameObject().getComponent<Interactable>();
  if (!carried_) return;
  carried_->OnTouchDown.subscribe(this, &TapAnswer::pickedUp);
  carried_->OnTouchEnded.subscribe(this, &TapAnswer::letGo);
}

void TapAnswer::onDisable() {
  if (carried_) {
    carried_->OnTouchDown.unsubscribe(this, &TapAnswer::pickedUp);
    carried_->OnTouchEnded.unsubscribe(this, &TapAnswer::letGo);
  }
  pressed_ = false;
  if (motion_.active()) {
    motion_.kill();
    // At t = 1 both curves are zero, so an answer cut short leaves the object in its rest pose and
    // not halfway through a wiggle.
    show(1);
  }
}

void TapAnswer::pickedUp() { pressed(eng::system<eng::Input>().primaryPosition()); }
void TapAnswer::letGo() { lifted(eng::system<eng::Input>().primaryPosition()); }

void TapAnswer::onPointerDown(const eng::PointerEvent& event) {
  if (!carried_) pressed(event.position);
}

void TapAnswer::onPointerUp(const eng::PointerEvent& event) {
  if (!carried_) lifted(event.position);
}

void TapAnswer::pressed(eng::Vec2 screen) {
  // A press made while the input is taken also clears an earlier one, so its lift is ignored.
  pressed_ = !inputTaken();
  pressedAt_ = screen;
}

void TapAnswer::lifted(eng::Vec2 screen) {
  if (!pressed_) return;
  pressed_ = false;
  if (inputTaken() || (!carried_ && ItemMover::selectedItem)) return;
  // Measured in a straight line from press to lift: 10 pixels across and 10 down is about 14 and a
  // tap, 20 and 20 is about 28 and none.
  if ((screen - pressedAt_).length() > kTapTravel) return;
  if (burst && burstAtFinger)
    if (eng::Camera* camera = eng::Camera::main()) burst->gameObject().setPosition(camera->screenToWorld(screen));
  Answer();
}

void TapAnswer::show(float t) const {
  eng::GameObject& o = moved();
  constexpr float kTurn = 2 * eng::kPi;
  // The hump rises from 0 to 1 at t = 0.5 and falls back. A squash of 0.2 then gives 1.2 times the
  // width and 0.8 times the height.
  float hump = std::sin(eng::kPi * t);
  // Two full swings that fade out: at t = 0.125 the sine is 1 and the fade 0.875, so 10
  // wiggleDegrees turn the object by 8.75.
  float swing = std::sin(kTurn * kWiggles * t) * (1 - t);
  o.setLocalRotation(base_.rotation + wiggleDegrees * swing);
  o.setLocalScale({base_.scale.x * (1 + squash * hump), base_.scale.y * (1 - squash * hump), base_.scale.z});
  // Without a hop the position is left unwritten, so the answer does not hold back an object that
  // something else is moving.
  if (hopHeight != 0) o.setLocalPosition({base_.position.x, base_.position.y + hopHeight * hump, base_.position.z});
}

void TapAnswer::Answer() {
  // The pose is read only when no answer is running. Read in mid-motion, it would store a bent
  // pose as the rest pose.
  if (motion_.active()) {
    motion_.kill();
  } else {
    eng::GameObject& o = moved();
    base_ = {o.localPosition(), o.localScale(), o.localRotation()};
  }
  if (wiggleDegrees != 0 || squash != 0 || hopHeight != 0) {
    // The target may be another object that goes away before the tween ends, so each step tests
    // its handle first.
    eng::Handle<eng::GameObject> moving(&moved());
    motion_ = eng::Tween::value(*this, 0, 1, kSeconds, [this, moving](float t) {
                // Linear, because show() already shapes the motion over time.
                if (moving) show(t);
              }).ease(eng::Ease::Linear);
  }
  if (burst) burst->play();
  if (!sounds.empty())
    if (SoundManager* sound = SoundManager::instance.get())
      sound->PlayEffect(sounds[static_cast<std::size_t>(eng::Random::index(static_cast<int>(sounds.size())))]);
}

}  // namespace vet
