#pragma once
// HandlingSoundsOfInstruments: a music spot. An instrument standing on it (any child) plays its music when
// the "Music" setting is 1 and the game does not ask the instruments to be quiet (HandlingInstrumentSounds);
// taking the instrument away silences it at once. With isPlayOnAwake the music runs all the time and only its
// volume is switched; otherwise it is started and stopped. The setting is read again each frame an
// instrument stands there, so turning the music on in the settings lets it play.
#include "engine/api/Audio.h"
#include "engine/api/Core.h"

namespace vet {

class HandlingSoundsOfInstruments : public eng::Component {
 public:
  eng::Handle<eng::AudioSource> myAudio;
  bool isPlayOnAwake = true;

  void onStart() override;
  void onEnable() override;
  void onUpdate() override;

  bool audible() const;

 private:
  static bool musicOn();
  void sound(bool on);

  bool hasChild = false;
  bool checkOnMusicOn = false;
};

}  // namespace vet
