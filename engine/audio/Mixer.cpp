#include "engine/audio/Mixer.h"

#if !defined(__EMSCRIPTEN__)
#include <dlfcn.h>

#include <type_traits>
#endif

namespace eng {

const Mixer* Mixer::get() {
#if defined(__EMSCRIPTEN__)
  static const Mixer linked{&Mix_Init,      &Mix_Quit,    &Mix_OpenAudio,        &Mix_CloseAudio,
                            &Mix_AllocateChannels, &Mix_QuerySpec, &Mix_Playing, &Mix_PlayChannelTimed,
                            &Mix_HaltChannel, &Mix_Volume, &Mix_LoadWAV_RW,       &Mix_FreeChunk};
  return &linked;
#else
  static const Mixer* loaded = []() -> const Mixer* {
    void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static Mixer m;
    bool found = true;
    auto take = [&](auto& function, const char* name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
      found = found && function;
    };
    take(m.init, "Mix_Init");
    take(m.quit, "Mix_Quit");
    take(m.openAudio, "Mix_OpenAudio");
    take(m.closeAudio, "Mix_CloseAudio");
    take(m.allocateChannels, "Mix_AllocateChannels");
    take(m.querySpec, "Mix_QuerySpec");
    take(m.playing, "Mix_Playing");
    take(m.playChannelTimed, "Mix_PlayChannelTimed");
    take(m.haltChannel, "Mix_HaltChannel");
    take(m.volume, "Mix_Volume");
    take(m.loadWavRw, "Mix_LoadWAV_RW");
    take(m.freeChunk, "Mix_FreeChunk");
    return found ? &m : nullptr;
  }();
  return loaded;
#endif
}

}  // namespace eng
