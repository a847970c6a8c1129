/*
 * Plays sounds through audio sources set on the component, and treats an unset source or clip as
 * silence. The loop methods all reduce to startLoop and stopLoop and differ only in the source
 * they pass. The static entries look up the published instance at each call, so they do nothing
 * while there is none.
 */
#include "game/foundation/SoundManager.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Systems.h"

namespace vet {


ENG_COMPONENT(SoundManager) {
  t.field("effectSource", &SoundManager::effectSource);
  t.field("loopSource", &SoundManager::loopSource);
  t.field("OtherloopSource", &SoundManager::OtherloopSource);
  t.field("fireOtherloopSource", &SoundManager::fireOtherloopSource);
  t.field("owlOtherloopSource", &SoundManager::owlOtherloopSource);
  t.field("buttonClick", &SoundManager::buttonClick);
  t.field("NormalButtonSound", &SoundManager::NormalButtonSound);
  t.field("SelectClick", &SoundManager::SelectClick);
  t.field("PlayGamesound", &SoundManager::PlayGamesound);
  t.field("LetsPlay", &SoundManager::LetsPlay);
  t.field("ArrowSound", &SoundManager::ArrowSound);
  t.field("winSound", &SoundManager::winSound);
  t.field("ClipSound", &SoundManager::ClipSound);
  t.field("FireSound", &SoundManager::FireSound);
  t.field("Cutter", &SoundManager::Cutter);
  t.field("Sitar", &SoundManager::Sitar);
  t.field("Sapray", &SoundManager::Sapray);
  t.field("Soap", &SoundManager::Soap);
  t.field("arrayOfCheerUps", &SoundManager::arrayOfCheerUps);
  t.field("hitPSEffect", &SoundManager::hitPSEffect);
  // These operations take no arguments, which suits a caller such as TapOperation that calls by
  // name with an empty argument list.
  t.op("PlayCherUp", &SoundManager::PlayCherUp);
  t.op("StopLoop", &SoundManager::StopLoop);
  t.op("StopOtherLoop", &SoundManager::StopOtherLoop);
  t.op("FireStopOtherLoop", &SoundManager::FireStopOtherLoop);
  t.op("OwlStopOtherLoop", &SoundManager::OwlStopOtherLoop);
}

void SoundManager::onCreate() { publish(); }

void SoundManager::PlayEffect(const Clip& clip) {
  if (effectSource && clip) effectSource->playOneShot(clip);
}

void SoundManager::PlayCherUp() {
  // The random pick below needs at least one entry to index.
  if (arrayOfCheerUps.empty()) return;
  PlayEffect(arrayOfCheerUps[static_cast<std::size_t>(eng::Random::index(static_cast<int>(arrayOfCheerUps.size())))]);
  // Played even when the chosen cheer-up is a null entry, which PlayEffect skips.
  PlayEffect(hitPSEffect);
}

// Switches a source to a clip. A null clip given while another one plays stops the source and
// leaves it silent. Nothing here makes the source repeat, so that depends on the source's own
// settings.
void SoundManager::startLoop(eng::AudioSource* source, const Clip& clip) {
  if (!source) return;
  // The same clip goes on where it is; another one starts from its beginning (a new step, a new sound).
  if (source->isPlaying() && source->clip == clip) return;
  source->stop();
  source->clip = clip;
  if (clip) source->play();
}

// Also lets go of the clip, so the source no longer shares ownership of a sound it has finished
// with.
void SoundManager::stopLoop(eng::AudioSource* source) {
  if (!source) return;
  source->stop();
  source->clip.reset();
}

void SoundManager::PlayLoop(const Clip& clip) { startLoop(loopSource.get(), clip); }
void SoundManager::StopLoop() { stopLoop(loopSource.get()); }
void SoundManager::PlayOtherLoop(const Clip& clip) { startLoop(OtherloopSource.get(), clip); }
void SoundManager::StopOtherLoop() { stopLoop(OtherloopSource.get()); }
void SoundManager::FireOtherLoop(const Clip& clip) { startLoop(fireOtherloopSource.get(), clip); }
void SoundManager::FireStopOtherLoop() { stopLoop(fireOtherloopSource.get()); }
void SoundManager::OwlOtherLoop(const Clip& clip) { startLoop(owlOtherloopSource.get(), clip); }
void SoundManager::OwlStopOtherLoop() { stopLoop(owlOtherloopSource.get()); }

// The pointer to member names a field, as in Effect(&SoundManager::winSound), so the clip is read
// from whichever instance is current at the call and the caller needs no instance of its own.
void SoundManager::Effect(Clip SoundManager::*clip) {
  if (SoundManager* s = instance.get()) s->PlayEffect(s->*clip);
}

// Without a running asset service the result is nullptr, which PlayEffect ignores, so EffectNamed
// needs no check.
Clip SoundManager::Named(const char* path) {
  eng::Assets* assets = eng::Running<eng::Assets>::get();
  return assets ? assets->get<eng::AudioClip>(path) : nullptr;
}

void SoundManager::EffectNamed(const char* path) {
  if (SoundManager* s = instance.get()) s->PlayEffect(Named(path));
}

}  // namespace vet
