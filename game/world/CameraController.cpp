/*
 * Scrolls the camera sideways with a pointer drag and keeps the view inside the background.
 * OnSceneChange fetches the background and works out the limits, which onUpdate then uses to clamp
 * each move. It has to be called again when the background changes, and SetCameraRelatedSettings
 * when the view size does.
 */
#include "game/world/CameraController.h"

#include <algorithm>

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Input.h"
#include "engine/api/Render.h"
#include "engine/api/Systems.h"
#include "engine/api/Ui.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/MainScript.h"

namespace vet {

// One flag shared by all instances. Setting it blocks new drags and pauses a running one, which
// goes on from its original start point if the flag clears while the pointer is still held.
bool CameraController::stop = false;
ENG_LAUNCH_STATE(CameraController) { CameraController::stop = false; }

ENG_COMPONENT(CameraController) {
  t.op("SetCameraRelatedSettings", &CameraController::SetCameraRelatedSettings);
  t.op("OnSceneChange", &CameraController::OnSceneChange);
}

void CameraController::onCreate() { publish(); }

void CameraController::onStart() { OnSceneChange(); }

void CameraController::OnSceneChange() {
  background_ = MainScript::instance ? MainScript::instance->bgTransform : eng::Handle<eng::GameObject>();
  SetCameraRelatedSettings();
}

// The limits are the background's edges moved inwards by half the view width. With
// orthographicSize 5 on a 1920 by 1080 screen, h is about 8.89, so a background 30 wide centred at
// 0 allows x from about -6.11 to 6.11. Without a camera or background sprite the previous limits
// stay.
void CameraController::SetCameraRelatedSettings() {
  eng::Camera* camera = gameObject().getComponent<eng::Camera>();
  eng::SpriteRenderer* bg = background_ ? background_->getComponent<eng::SpriteRenderer>() : nullptr;
  if (!camera || !bg) return;
  float h = camera->orthographicSize * static_cast<float>(eng::Camera::screenWidth()) /
            static_cast<float>(eng::Camera::screenHeight());
  float b = bg->bounds().size().x;
  float c = background_->position().x;
  minimum_CameraX = c - b / 2 + h;
  maximum_CameraX = c + b / 2 - h;
}

void CameraController::onUpdate() {
  const GameManager& game = GameManager::Instance();
  if (game.ForUI || game.ForMiniGame) return;
  eng::Input& input = eng::system<eng::Input>();
  eng::Camera* camera = gameObject().getComponent<eng::Camera>();
  if (!camera) return;
  if (input.primaryDown()) {
    eng::UiSystem& ui = eng::system<eng::UiSystem>();
    // A press that starts on the UI never sets onTouchMove, so sliding off a button does not
    // scroll the scene.
    if (ui.pointerOverUI() || ui.selected() || stop) return;
    startPointer_ = input.primaryPosition();
    startCamera_ = gameObject().position();
    onTouchMove = true;
  } else if (input.primaryUp()) {
    onTouchMove = false;
  } else if (onTouchMove && !stop) {
    // Both points are converted with the camera where it is now, so its own movement cancels out
    // of the difference. Measuring from the start of the drag also avoids adding up rounding
    // errors.
    eng::Vec3 d = camera->screenToWorld(input.primaryPosition()) - camera->screenToWorld(startPointer_);
    // Subtracting d makes the scene follow the finger. std::clamp needs its upper bound not to be
    // below the lower one; with a background narrower than the view, std::max makes them equal and
    // the camera holds at minimum_CameraX.
    float x = std::clamp(startCamera_.x - d.x, minimum_CameraX, std::max(minimum_CameraX, maximum_CameraX));
    gameObject().setPosition({x, gameObject().position().y, -10});
  }
}

}  // namespace vet
