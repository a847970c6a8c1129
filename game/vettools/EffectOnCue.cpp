/*
 * Plays the configured clip through the sound manager, and stays silent when there is no manager
 * instance.
 */
#include "game/vettools/EffectOnCue.h"

#include "engine/api/Content.h"

namespace vet {

ENG_COMPONENT(EffectOnCue) {
  t.field("clip", &EffectOnCue::clip);
  t.op("PlayCue", &EffectOnCue::PlayCue);
}

void EffectOnCue::PlayCue() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlayEffect(clip);
}

}  // namespace vet
