/*
 * Polls the touch list once a frame and turns the phase of its first entry into at most one event.
 * The events are static, so a subscriber needs no reference to the component. The background is
 * measured once, in onCreate, so a sprite swapped later does not change the limit.
 */
#include "game/foundation/MainScript.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Input.h"
#include "engine/api/Render.h"
#include "engine/api/Systems.h"
#include "engine/api/Ui.h"

namespace vet {

eng::Event<eng::Vec3> MainScript::TouchBegin;
eng::Event<> MainScript::TouchMoved;
eng::Event<> MainScript::TouchEnded;
float MainScript::maxHeightFromCenter = 0;
ENG_LAUNCH_STATE(MainScript) { MainScript::maxHeightFromCenter = 0; }

ENG_COMPONENT(MainScript) {
  t.field("multiTouch", &MainScript::multiTouch);
  t.field("bgTransform", &MainScript::bgTransform);
  t.field("minimumSortingOrderForScene", &MainScript::minimumSortingOrderForScene);
}

void MainScript::onCreate() {
  publish();
  eng::SpriteRenderer* bg = bgTransform ? bgTransform->getComponent<eng::SpriteRenderer>() : nullptr;
  // Bounds 10 units high give 5. Without a background sprite the static keeps the value it already
  // had.
  if (bg) maxHeightFromCenter = 0.5f * bg->bounds().size().y;
}

void MainScript::onStart() { eng::system<eng::Input>().setMultiTouch(multiTouch); }

void MainScript::onUpdate() {
  const auto& touches = eng::system<eng::Input>().touches();
  if (touches.empty()) return;
  const eng::Touch& first = touches.front();
  switch (first.phase) {
    case eng::TouchPhase::Began: {
      eng::UiSystem& ui = eng::system<eng::UiSystem>();
      if (ui.pointerOverUI() || ui.selected()) return;
      TouchBegin.raise({first.position.x, first.position.y, 0});
      break;
    }
    case eng::TouchPhase::Moved:
      TouchMoved.raise();
      break;
    case eng::TouchPhase::Ended:
      TouchEnded.raise();
      break;
    // Returns without an event, so the finger's later moves and its end are still raised on their
    // own.
    default:
      break;
  }
}

}  // namespace vet
