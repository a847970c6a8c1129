/*
 * Shows one of two door objects and lets a tap swap them, with nextButton shown beside the open
 * one. Touches arrive through touches_, followed from onEnable to onDisable, and are tested
 * against sprite boxes. There is no separate open flag: closeDoor's own active flag is the state
 * the tap code reads. GoToNextScene sets stop, which ends tap handling, and starts the delayed
 * scene change.
 */
#include "game/containers/DoorScripts.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "game/containers/StoredObjects.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/LoadingRoute.h"
#include "game/foundation/MainScript.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/SplashController.h"

namespace vet {

ENG_COMPONENT(DoorScripts) {
  t.field("openDoor", &DoorScripts::openDoor);
  t.field("closeDoor", &DoorScripts::closeDoor);
  t.field("nextButton", &DoorScripts::nextButton);
  t.field("nextSceneName", &DoorScripts::nextSceneName);
  t.field("openingSound", &DoorScripts::openingSound);
  t.field("closingSound", &DoorScripts::closingSound);
  t.op("GoToNextScene", &DoorScripts::GoToNextScene);
  t.op("openTheDoor", &DoorScripts::openTheDoor);
  t.op("lockTheDoor", &DoorScripts::lockTheDoor);
}

namespace {

void show(const eng::Handle<eng::GameObject>& o, bool on) {
  if (o) o->setActive(on);
}

// An unset object, or one without a sprite renderer, is never hit.
bool hit(const eng::Handle<eng::GameObject>& o, eng::Vec2 p) {
  auto* r = o ? o->getComponent<eng::SpriteRenderer>() : nullptr;
  return r && r->bounds().contains(p);
}

}  // namespace

void DoorScripts::onStart() { lockTheDoor(); }

void DoorScripts::onEnable() { touches_.follow(this, &DoorScripts::OnTouchBegin); }

void DoorScripts::onDisable() { touches_.drop(); }

void DoorScripts::lockTheDoor() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlayEffect(closingSound);
  show(closeDoor, true);
  show(openDoor, false);
  show(nextButton, false);
}

void DoorScripts::openTheDoor() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlayEffect(openingSound);
  show(closeDoor, false);
  show(openDoor, true);
  show(nextButton, true);
}

void DoorScripts::OnTouchBegin(eng::Vec3 screenPosition) {
  if (GameManager::Instance().ForUI || stop) return;
  eng::Vec2 p = StoredObjects::WorldPoint(screenPosition);
  // The sign stands in front of the open door: a tap on it leaves, it does not close the door.
  if (nextButton && nextButton->activeInHierarchy() && hit(nextButton, p)) return;
  // Without a closeDoor the test falls through to the open door, so a tap there runs lockTheDoor.
  if (closeDoor && closeDoor->activeSelf()) {
    if (hit(closeDoor, p)) openTheDoor();
  } else if (hit(openDoor, p)) {
    lockTheDoor();
  }
}

void DoorScripts::GoToNextScene() {
  if (stop) return;
  // Set before anything else, so a second call during the wait cannot start leave() again; nothing
  // here clears it.
  stop = true;
  SoundManager::Effect(&SoundManager::buttonClick);
  if (SplashController* splash = SplashController::instance.get()) splash->CloseSplash();
  startSequence(leave());
}

eng::Sequence DoorScripts::leave() {
  // nextSceneName is read after the wait, so the value it holds then decides the scene.
  co_await eng::WaitSeconds{kLeaveSeconds};
  LoadingRoute::GoTo(nextSceneName);
}

}  // namespace vet
