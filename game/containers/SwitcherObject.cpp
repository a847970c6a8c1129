/*
 * Polls the pointer each frame and turns a press inside its own collider into a switch of objects,
 * effects and sound. Taps and calls from other components share switchOnce, which acts on
 * touchCount and then updates it. Only a tap sets isTapped, and onEnable restores nothing until
 * that is set.
 */
#include "game/containers/SwitcherObject.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Input.h"
#include "engine/api/Physics.h"
#include "engine/api/Platform.h"
#include "engine/api/Systems.h"
#include "game/containers/StoredObjects.h"
#include "game/foundation/GameManager.h"
#include "game/world/CameraController.h"

namespace vet {

ENG_COMPONENT(SwitcherObject) {
  t.field("isParticleSystemBased", &SwitcherObject::isParticleSystemBased);
  t.field("arrayOfToTurnOn", &SwitcherObject::arrayOfToTurnOn);
  t.field("isAlreadyOn", &SwitcherObject::isAlreadyOn);
  t.field("arrayOfParticleSystems", &SwitcherObject::arrayOfParticleSystems);
  t.field("isParticleLoopBased", &SwitcherObject::isParticleLoopBased);
  t.field("tappingSound", &SwitcherObject::tappingSound);
  t.field("audioSourceObject", &SwitcherObject::audioSourceObject);
  t.op("CustomCallFromOthers", &SwitcherObject::CustomCallFromOthers);
}

namespace {

constexpr float kOwnVolume = 0.3f;

void silence(eng::AudioSource* s) {
  if (!s) return;
  s->stop();
  s->clip.reset();
}

}  // namespace

// A switch that starts on only has its state flipped here: no effect or sound is started. An audio
// source already set is kept. The collider becomes a trigger, so it detects taps without blocking
// bodies.
void SwitcherObject::onStart() {
  if (isAlreadyOn) touchCount = false;
  if (!audioSourceObject) audioSourceObject = world::loopSourceOf(gameObject(), kOwnVolume);
  if (auto* box = gameObject().getComponent<eng::Collider>()) box->isTrigger = true;
}

void SwitcherObject::onEnable() {
  if (!isTapped) return;
  if (touchCount) {
    silence(audioSourceObject.get());
    for (auto& ps : arrayOfParticleSystems)
      if (ps) ps->stop();
  } else {
    if (audioSourceObject) audioSourceObject->play();
    for (auto& ps : arrayOfParticleSystems)
      if (ps) ps->play();
  }
}

void SwitcherObject::onUpdate() {
  eng::Input& input = eng::system<eng::Input>();
  if (input.primaryDown()) Tapped(StoredObjects::PointerWorld());
  if (input.primaryUp()) Up();
}

void SwitcherObject::Tapped(eng::Vec2 world) {
  if (StoredObjects::TapsBlocked()) return;
  auto* box = gameObject().getComponent<eng::Collider>();
  if (!box || !box->bounds().contains(world)) return;
  // Set only once the tap is known to hit this collider, so presses elsewhere leave the camera
  // free to pan.
  CameraController::stop = true;
  switchOnce(true);
}

void SwitcherObject::CustomCallFromOthers() { switchOnce(false); }

// Reads touchCount as the state before the switch: true means this call turns things on.
void SwitcherObject::switchOnce(bool markTapped) {
  eng::AudioSource* player = audioSourceObject.get();
  if (!isParticleSystemBased) {
    if (isParticleLoopBased) {
      if (touchCount && player) {
        player->clip = tappingSound;
        player->play();
      } else {
        silence(player);
      }
    } else if (player && tappingSound && eng::system<eng::Settings>().get("Music") == 1) {
      player->playOneShot(tappingSound);
    }
    // Each object is inverted on its own, so a list with one active and one inactive object swaps
    // them.
    for (auto& o : arrayOfToTurnOn)
      if (o) o->setActive(!o->activeSelf());
    if (markTapped) isTapped = true;
    touchCount = !touchCount;
    return;
  }
  if (touchCount) {
    if (player) {
      player->clip = tappingSound;
      player->play();
    }
    for (auto& ps : arrayOfParticleSystems)
      if (ps) ps->play();
    if (isParticleLoopBased) {
      if (markTapped) isTapped = true;
      touchCount = false;
    } else {
      // touchCount stays true here, so the next tap plays another burst instead of stopping this
      // one. With no first effect the wait is 0 seconds.
      float burst = !arrayOfParticleSystems.empty() && arrayOfParticleSystems[0] ? arrayOfParticleSystems[0]->duration : 0;
      startSequence(stopBurstSound(burst));
    }
    return;
  }
  silence(player);
  for (auto& ps : arrayOfParticleSystems)
    if (ps) ps->stop();
  if (markTapped) isTapped = true;
  touchCount = true;
}

eng::Sequence SwitcherObject::stopBurstSound(float seconds) {
  co_await eng::WaitSeconds{seconds};
  silence(audioSourceObject.get());
}

// Runs on any release, wherever the press began. While a panel or mini game is up, the pan stays
// held.
void SwitcherObject::Up() {
  const GameManager& game = GameManager::Instance();
  if (!game.ForUI && !game.ForMiniGame) CameraController::stop = false;
}

}  // namespace vet
