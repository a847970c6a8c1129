/*
 * Polls the child count, the game's quiet request and the music setting each frame, and passes
 * every change to sound(), which alone starts or stops the source. hasChild remembers whether the
 * spot was occupied, and checkOnMusicOn whether the quiet request has already been handled.
 */
#include "game/gadgets/HandlingSoundsOfInstruments.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Platform.h"
#include "engine/api/Systems.h"
#include "game/foundation/GameManager.h"

namespace vet {

ENG_COMPONENT(HandlingSoundsOfInstruments) {
  t.field("myAudio", &HandlingSoundsOfInstruments::myAudio);
  t.field("isPlayOnAwake", &HandlingSoundsOfInstruments::isPlayOnAwake);
}

bool HandlingSoundsOfInstruments::musicOn() { return eng::system<eng::Settings>().get("Music") == 1; }

bool HandlingSoundsOfInstruments::audible() const {
  // With isPlayOnAwake the source is taken to be running, so the volume alone decides.
  return myAudio && myAudio->volume > 0 && (isPlayOnAwake || myAudio->isPlaying());
}

void HandlingSoundsOfInstruments::sound(bool on) {
  if (!myAudio) return;
  // Compared before the volume is written, because audible() reads that volume.
  if (on != audible()) eng::Log::info(on ? "The music spot plays" : "The music spot is quiet");
  myAudio->volume = on ? 1.f : 0.f;
  if (isPlayOnAwake) return;
  if (on && !myAudio->isPlaying()) myAudio->play();
  if (!on) myAudio->stop();
}

void HandlingSoundsOfInstruments::onStart() {
  if (!myAudio) myAudio = gameObject().getComponent<eng::AudioSource>();
  if (myAudio) {
    if (isPlayOnAwake) myAudio->volume = 0;
    else myAudio->playOnStart = false;
  }
  checkOnMusicOn = false;
}

void HandlingSoundsOfInstruments::onEnable() {
  if (hasChild) sound(musicOn());
}

void HandlingSoundsOfInstruments::onUpdate() {
  bool occupied = gameObject().childCount() > 0;
  if (occupied && !hasChild) {
    hasChild = true;
    if (musicOn()) sound(true);
    // Set even with the music off, so that the last branch below can start it when the setting
    // changes. During a quiet request the first branch silences the instrument again in this same
    // update.
    checkOnMusicOn = true;
  } else if (!occupied && hasChild) {
    hasChild = false;
    sound(false);
    checkOnMusicOn = false;
  }
  if (!hasChild) return;
  bool quiet = GameManager::Instance().HandlingInstrumentSounds;
  if (checkOnMusicOn && quiet) {
    checkOnMusicOn = false;
    sound(false);
  } else if (!checkOnMusicOn && !quiet) {
    sound(musicOn());
    checkOnMusicOn = true;
  } else if (checkOnMusicOn && !quiet && musicOn() != audible()) {
    sound(musicOn());  // the music setting changed while the instrument plays
  }
}

}  // namespace vet
