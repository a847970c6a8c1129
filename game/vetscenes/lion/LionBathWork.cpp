#include "game/vetscenes/lion/LionBathWork.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/content/Registry.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/ActivityEnd.h"
#include "game/vettools/AllToolDrag.h"

namespace vet {

eng::Handle<LionBathWork> LionBathWork::instance;

ENG_COMPONENT(LionBathWork) {
  using L = LionBathWork;
  t.field("Sponge", &L::Sponge);
  t.field("Pipe", &L::Pipe);
  t.field("towel", &L::towel);
  t.field("AllMuds", &L::AllMuds);
  t.field("Drops", &L::Drops);
  t.field("bubble", &L::bubble);
  t.field("AllMudObj", &L::AllMudObj);
  t.field("ElephantSad", &L::ElephantSad);
  t.field("HAppyElephant", &L::HAppyElephant);
  t.field("Elephant", &L::Elephant);
  t.field("NextBtn", &L::NextBtn);
  t.field("MOuse", &L::MOuse);
  t.field("TaskComplete", &L::TaskComplete);
  t.field("winParticle", &L::winParticle);
  t.field("WaterParticle", &L::WaterParticle);
  t.op("BackToScene", &L::BackToScene);
}

void LionBathWork::onStart() {
  instance = this;
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
  SoundManager::Effect(&SoundManager::ArrowSound);
  if (!Sponge) return;
  VetActions::EntryTween(*Sponge, {5.2f, -3.8f, 0}).onComplete([this] {
    if (Sponge) AllToolDrag::AddTo(*Sponge);
  });
}

void LionBathWork::BackToScene() {
  ActivityEnd::WriteProgress(Activity::LionBath);
  ActivityEnd::Leave(*this);
}

}  // namespace vet
