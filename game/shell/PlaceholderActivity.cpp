/*
 * Runs a one-tap activity: the first tap on the animal changes its face, plays the effects and
 * brings in the next button, which records the progress and returns to the selection screen. The
 * next button's visibility doubles as the record that the cheer has happened.
 */
#include "game/shell/PlaceholderActivity.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/ActivityEnd.h"

namespace vet {

ENG_COMPONENT(PlaceholderActivity) {
  t.field("Animal", &PlaceholderActivity::Animal);
  t.field("HappyFace", &PlaceholderActivity::HappyFace);
  t.field("NextBtn", &PlaceholderActivity::NextBtn);
  t.field("Sparkles", &PlaceholderActivity::Sparkles);
  t.field("Hint", &PlaceholderActivity::Hint);
  t.op("CheerUp", &PlaceholderActivity::CheerUp);
  t.op("BackToScene", &PlaceholderActivity::BackToScene);
}

void PlaceholderActivity::onStart() {
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
  if (NextBtn) NextBtn->setActive(false);
}

void PlaceholderActivity::CheerUp() {
  // With the button showing, further taps do nothing; in a scene without one, each tap cheers
  // again.
  if (!Animal || (NextBtn && NextBtn->activeSelf())) return;
  if (auto* r = Animal->getComponent<eng::SpriteRenderer>(); r && HappyFace) r->sprite = HappyFace;
  eng::Vec3 s = Animal->localScale();
  // Two yoyo loops grow the animal by 15% and bring it back to its own scale, 0.3 seconds in all.
  eng::Tween::scale(*Animal, s * 1.15f, 0.15f).loops(2, eng::LoopType::Yoyo);
  if (Sparkles)
    if (auto* p = Sparkles->getComponent<eng::ParticleSystem>()) p->play();
  SoundManager::Effect(&SoundManager::winSound);
  if (Hint) Hint->setActive(false);
  if (NextBtn) {
    NextBtn->setActive(true);
    // Starts from nothing so the tween can pop it in; OutBack goes slightly past full size before
    // settling.
    NextBtn->setLocalScale({0, 0, 1});
    eng::Tween::scale(*NextBtn, 1, 0.5f).ease(eng::Ease::OutBack);
  }
}

void PlaceholderActivity::BackToScene() {
  SoundManager::Effect(&SoundManager::NormalButtonSound);
  // Written before leaving, because the selection screen reads the progress when it starts.
  ActivityEnd::WriteRunningProgress();
  ActivityEnd::BackToHub();
}

}  // namespace vet
