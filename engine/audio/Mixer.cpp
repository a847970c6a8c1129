/*
 * Fills one table of mixer functions, from the linked library in the web build and by name from
 * the shared library elsewhere. Callers share the table through a pointer and must check it for
 * null.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/SharedLibrary.h"

namespace eng {

const Mixer* Mixer::get() {
#if defined(__EMSCRIPTEN__)
  // Filled by position, so the order must match the member order in Mixer.
  static const Mixer linked{&Mix_Init,      &Mix_Quit,    &Mix_OpenAudio,        &Mix_CloseAudio,
                            &Mix_AllocateChannels, &Mix_QuerySpec, &Mix_Playing, &Mix_PlayChannelTimed,
                            &Mix_HaltChannel, &Mix_Volume, &Mix_LoadWAV_RW,       &Mix_FreeChunk};
  return &linked;
#else
  // The static runs its initialiser once, so a failed load is remembered too and not tried again.
  static const Mixer* loaded = []() -> const Mixer* {
    const SharedLibrary library("libSDL2_mixer-2.0.so.0");
    if (!library.isOpen()) return nullptr;
    static Mixer m;
    // The first missing function ends the chain and gives null, so a half-filled table is never
    // handed out.
    const bool found = library.take(m.init, "Mix_Init") &&
                       library.take(m.quit, "Mix_Quit") &&
                       library.take(m.openAudio, "Mix_OpenAudio") &&
                       library.take(m.closeAudio, "Mix_CloseAudio") &&
                       library.take(m.allocateChannels, "Mix_AllocateChannels") &&
                       library.take(m.querySpec, "Mix_QuerySpec") &&
                       library.take(m.playing, "Mix_Playing") &&
                       library.take(m.playChannelTimed, "Mix_PlayChannelTimed") &&
                       library.take(m.haltChannel, "Mix_HaltChannel") &&
                       library.take(m.volume, "Mix_Volume") &&
                       library.take(m.loadWavRw, "Mix_LoadWAV_RW") &&
                       library.take(m.freeChunk, "Mix_FreeChunk");
    return found ? &m : nullptr;
  }();
  return loaded;
#endif
}

}  // namespace eng
