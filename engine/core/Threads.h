#pragma once
// Whether this build has threads. The web page has none (it must run from any static host, and a browser
// gives threads only to pages served with special headers), so the work that a worker thread does on the
// desktop runs there in slices of the main thread's frames (BackgroundSlices).
namespace eng {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreads = false;
#else
inline constexpr bool kThreads = true;
#endif

}  // namespace eng
