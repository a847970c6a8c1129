#pragma once
// Mixer: the SDL_mixer functions the engine calls. On the desktop the library is opened when a sound device is
// first opened (or a sound first decoded for one), not mapped with the program: a headless or silent run (every
// play script, the tests) never loads it, nor the dozen libraries it brings (its decoders, a synthesiser and
// the toolkits under it). In the web page, where it is linked in, these are its own functions.
#include <SDL_mixer.h>

namespace eng {

struct Mixer {
  decltype(&::Mix_Init) init;
  decltype(&::Mix_Quit) quit;
  decltype(&::Mix_OpenAudio) openAudio;
  decltype(&::Mix_CloseAudio) closeAudio;
  decltype(&::Mix_AllocateChannels) allocateChannels;
  decltype(&::Mix_QuerySpec) querySpec;
  decltype(&::Mix_Playing) playing;
  decltype(&::Mix_PlayChannelTimed) playChannelTimed;
  decltype(&::Mix_HaltChannel) haltChannel;
  decltype(&::Mix_Volume) volume;
  decltype(&::Mix_LoadWAV_RW) loadWavRw;
  decltype(&::Mix_FreeChunk) freeChunk;

  // The functions, or null when the library cannot be opened (then there is no sound). Opened once, never
  // closed.
  static const Mixer* get();
};

}  // namespace eng
