/*
 * Runs one room scene: it keeps a bar under the camera, takes a pen apart when its case lands on
 * the desk, and leaves through the loading route. onStart records the vertical span the camera
 * sees and subscribes TakeOutPen to the desk's placement event; onDisable drops that subscription.
 * The readings registered at start-up belong to no object, so they use static state, and
 * ObjectsAway reaches the running script through its static instance handle.
 */
#include "game/world/WorldHouseScript.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Input.h"
#include "engine/api/Render.h"
#include "engine/api/Systems.h"
#include "engine/api/Tween.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/LoadingRoute.h"
#include "game/foundation/MainScript.h"
#include "game/foundation/SoundManager.h"
#include "game/world/CameraController.h"
#include "game/world/CharacterManager.h"
#include "game/world/HandlingTwoItems.h"
#include "game/world/ItemMover.h"
#include "game/world/PlacingObjectData.h"

namespace vet {

ENG_COMPONENT(WorldHouseScript) {
  t.field("barHolder", &WorldHouseScript::barHolder);
  t.field("penDesk", &WorldHouseScript::penDesk);
  t.field("penCase", &WorldHouseScript::penCase);
  t.field("penParts", &WorldHouseScript::penParts);
  t.field("penPartsOut", &WorldHouseScript::penPartsOut);
  t.field("homeScene", &WorldHouseScript::homeScene);
  t.op("GoHome", &WorldHouseScript::GoHome);
  t.op("PutPenBack", &WorldHouseScript::PutPenBack);
}

namespace {

// The lambda runs during static initialisation, so the readings exist without any call from a
// scene; the constant is there only for that side effect. The shared setter returns false whatever
// value it is given.
[[maybe_unused]] const bool kReadings = [] {
  auto readOnly = [](const std::string&) { return false; };
  eng::Registry::addGlobal("WorldBusy", {[] {
                                           bool busy = ItemMover::stop || ItemMover::selectedItem;
                                           return std::string(busy ? "true" : "false");
                                         },
                                         readOnly});
  eng::Registry::addGlobal("WorldLocked", {[] {
                                             bool locked = ItemMover::stop || ItemMover::selectedItem ||
                                                           CameraController::stop;
                                             return std::string(locked ? "true" : "false");
                                           },
                                           readOnly});
  eng::Registry::addGlobal("WorldObjectsAway",
                           {[] { return std::to_string(WorldHouseScript::ObjectsAway()); }, readOnly});
  return true;
}();

}  // namespace

void WorldHouseScript::onStart() {
  publish();
  if (eng::Camera* camera = eng::Camera::main()) {
    // The span is taken once, from the camera's starting height: at y 1 with an orthographic size
    // of 5 it runs from -4 to 6. With no main camera the field defaults of 5 and -5 stay.
    float y = camera->gameObject().position().y;
    viewTop_ = y + camera->orthographicSize;
    viewBottom_ = y - camera->orthographicSize;
  }
  if (penDesk) deskSubscription_ = penDesk->OnObjectPlaced.subscribe([this](eng::GameObject* p) { TakeOutPen(p); });
  // Every way out of a room (its doors, the home button, the back key) leads through the loading screen: its
  // art is made while the room shows, not in the frame that leaves.
  eng::system<eng::SceneManager>().prepare("LoadingMenu");
}

void WorldHouseScript::onDisable() {
  if (penDesk) penDesk->OnObjectPlaced.unsubscribe(deskSubscription_);
}

void WorldHouseScript::onUpdate() {
  if (eng::system<eng::Input>().keyDown(eng::Key::Escape)) GoHome();
  eng::Camera* camera = eng::Camera::main();
  if (barHolder && camera) {
    eng::Vec3 p = barHolder->position();
    barHolder->setPosition({camera->gameObject().position().x, p.y, p.z});
  }
}

void WorldHouseScript::GoHome() {
  // Set on the first call and not cleared again, so a second click, or the back key after the
  // button, neither repeats the sound nor asks for the route twice.
  if (leaving_) return;
  leaving_ = true;
  SoundManager::Effect(&SoundManager::buttonClick);
  GameManager::Instance().ForUI = false;
  eng::Time::setTimeScale(1);
  LoadingRoute::GoTo(homeScene);
}

void WorldHouseScript::TakeOutPen(eng::GameObject* point) {
  // Goes on only if the case itself now hangs under the reported point; a placement of something
  // else leaves the pen closed.
  if (!penCase || !point || penCase->gameObject().parent() != point) return;
  penCase->isAllowToDrag = false;
  // Stops at the shorter list: three parts with two positions move only the first two. A null part
  // is skipped without shifting the pairing of the others.
  for (std::size_t i = 0; i < penParts.size() && i < penPartsOut.size(); ++i) {
    if (!penParts[i]) continue;
    penParts[i]->SetInHands();
    eng::Tween::moveLocal(penParts[i]->gameObject(), penPartsOut[i], kPenOutSeconds).ease(eng::Ease::OutBack);
  }
  SoundManager::Effect(&SoundManager::SelectClick);
  eng::Log::info("The pen is out of its cap");
}

void WorldHouseScript::PutPenBack() { startSequence(putBackOnLift()); }

eng::Sequence WorldHouseScript::putBackOnLift() {
  while (eng::system<eng::Input>().primaryHeld()) co_await eng::NextFrame{};
  // Only the first part is called; with an empty list or a null first part nothing happens.
  if (!penParts.empty() && penParts.front()) penParts.front()->BackToInitial();
}

int WorldHouseScript::ObjectsAway() {
  WorldHouseScript* house = instance.get();
  MainScript* main = MainScript::instance.get();
  eng::SpriteRenderer* bg = main && main->bgTransform ? main->bgTransform->getComponent<eng::SpriteRenderer>() : nullptr;
  // With no house script or no background sprite there is nothing to measure against, so the
  // answer is 0, the same as when nothing is away.
  if (!house || !bg) return 0;
  eng::Bounds room = bg->bounds();
  int away = 0;
  for (Interactable* item : eng::system<eng::SceneManager>().findComponents<Interactable>()) {
    auto* character = dynamic_cast<CharacterManager*>(item);
    if (character && character->isInCharacterBar) continue;
    eng::Vec3 p = item->gameObject().position();
    // Edges count as inside. Across, the limit is the whole background; up and down, it is the
    // span recorded in onStart. Only the object's position is tested, not its size.
    bool inside = p.x >= room.min().x && p.x <= room.max().x && p.y >= house->viewBottom_ && p.y <= house->viewTop_;
    if (!inside) ++away;
  }
  return away;
}

}  // namespace vet
