/*
 * Runs the brushing as a single step: onStart sends the brush in, its arrival makes it draggable,
 * and Brushed closes the activity. Brushed is reached from the hair's contact row, or straight
 * from onStart when there is no brush, so it has to work without one.
 */
#include "game/vetscenes/lion/LionBrushScene.h"

#include "engine/api/Anim.h"
#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Systems.h"
#include "game/foundation/IdleHint.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/ActivityEnd.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/HairCollision.h"
#include "game/vettools/ObjectSteps.h"

namespace vet {

namespace {
constexpr const char* kBody = "LionBody";  // hops with the happy face at the end
}  // namespace

ENG_COMPONENT(LionBrushScene) {
  using Script = LionBrushScene;
  t.field("Brush", &Script::Brush);
  t.field("NextBtn", &Script::NextBtn);
  t.field("HappyLion", &Script::HappyLion);
  t.field("NormalLion", &Script::NormalLion);
  t.field("Mouse", &Script::Mouse);
  t.field("TaskComplete", &Script::TaskComplete);
  t.field("winParticle", &Script::winParticle);
  t.field("HairParticle", &Script::HairParticle);
  t.op("BackToScene", &Script::BackToScene);
}

void LionBrushScene::onStart() {
  publish();
  ObjectSteps::RequireName(*this, "LionBrushScene", "Brush", Brush, "HairBrush");
  SoundManager::Effect(&SoundManager::ArrowSound);
  if (!Brush) {
    ObjectSteps::ReportMissing(*this, "LionBrushScene", "Brush");
    Brushed();
    return;
  }
  // The callback runs after onStart has returned, so it holds a handle and checks both script and
  // brush before using them.
  eng::Handle<LionBrushScene> self(this);
  ObjectSteps::EntryTween(*Brush, kBrushRest).onComplete([self] {
    if (!self || !self->Brush) return;
    AllToolDrag::AddTo(*self->Brush);
    auto* hair = eng::system<eng::SceneManager>().findComponent<HairCollision>();
    // Without tangled hair in the scene the brush can still be dragged, but no idle hint starts.
    if (hair) IdleHint::WaitForDrag(self->Brush, &hair->gameObject());
  });
}

void LionBrushScene::Brushed() {
  IdleHint::Stop();
  ObjectSteps::Play(winParticle);
  // The brush may still touch the mane here, so the effect and the loop are ended without waiting
  // for the contact to part.
  if (HairParticle) {
    HairParticle->stop();
    HairParticle->setEnabled(false);
  }
  ObjectSteps::Hide(Mouse);
  if (SoundManager* sound = SoundManager::instance.get()) sound->StopOtherLoop();
  if (Brush) {
    // Dragging ends before the move out, so the finger cannot hold the brush back.
    AllToolDrag::RemoveFrom(*Brush);
    ObjectSteps::MoveOut(*Brush);
  }
  ObjectSteps::Show(HappyLion);
  ObjectSteps::Hide(NormalLion);
  ActivityEnd::Celebrate(*this, TaskComplete, {ActivityEnd::Find(kBody), HappyLion}, NextBtn);
}

void LionBrushScene::BackToScene() { ActivityEnd::Finish(*this); }

}  // namespace vet
