#pragma once
// SoundManager: the sound service of a scene. One-shot effects go through effectSource; four independent
// loops each have a source of their own. Reached through the static `instance` (the last one created).
#include <memory>
#include <vector>

#include "engine/api/Audio.h"
#include "engine/api/Core.h"
#include "game/foundation/Published.h"

namespace vet {

using Clip = std::shared_ptr<eng::AudioClip>;

class SoundManager : public eng::Component, public Published<SoundManager> {
 public:
  eng::Handle<eng::AudioSource> effectSource;
  eng::Handle<eng::AudioSource> loopSource;
  eng::Handle<eng::AudioSource> OtherloopSource;
  eng::Handle<eng::AudioSource> fireOtherloopSource;
  eng::Handle<eng::AudioSource> owlOtherloopSource;

  Clip buttonClick, NormalButtonSound, SelectClick, PlayGamesound, LetsPlay, ArrowSound, winSound, ClipSound;
  Clip FireSound, Cutter, Sitar, Sapray, Soap;
  std::vector<Clip> arrayOfCheerUps;
  Clip hitPSEffect;

  void onCreate() override;

  void PlayEffect(const Clip& clip);
  // A random cheer-up, then the hit effect, both on the effect source. Nothing with no cheer-ups configured.
  void PlayCherUp();
  void PlayLoop(const Clip& clip);
  void StopLoop();
  void PlayOtherLoop(const Clip& clip);
  void StopOtherLoop();
  void FireOtherLoop(const Clip& clip);
  void FireStopOtherLoop();
  void OwlOtherLoop(const Clip& clip);
  void OwlStopOtherLoop();

  // Shorthand for the many callers that play one named effect on the current scene's service.
  static void Effect(Clip SoundManager::*clip);
  // A sound of the content by its path ("sounds/towel.wav"), loaded once: for the sounds every scene shares,
  // which no scene configures. nullptr when it cannot be loaded.
  static Clip Named(const char* path);
  // Plays Named(path) once on the current scene's service.
  static void EffectNamed(const char* path);

 private:
  static void startLoop(eng::AudioSource* source, const Clip& clip);
  static void stopLoop(eng::AudioSource* source);
};

}  // namespace vet
