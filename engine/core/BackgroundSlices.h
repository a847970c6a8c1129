#pragma once
// BackgroundSlices: in a build without threads (core/Threads.h), the modules' background work (preparing a
// scene, decoding pictures ahead) runs here, on the main thread, one piece at a time while the frame has time
// left. Each source of work is a step that does one bounded piece and says whether more is left.
//
// A frame overruns its time by the piece it began last, so the pieces are kept short, in work rather than time:
// a picture's decoding goes a few rows a piece (Texture::Decode); a file parsed or a sound read is one piece.
//
// Trap: a step must never wait for other work (there is no one else to do it).
#include <chrono>
#include <functional>
#include <memory>

namespace eng {

class BackgroundSlices {
 public:
  using Step = std::function<bool()>;
  using Clock = std::chrono::steady_clock;

  // Adds a source of work for as long as the returned token is held.
  [[nodiscard]] static std::shared_ptr<void> add(Step step);
  // Runs pieces, each source in turn, until `until` has passed or no source has work left. False when none has.
  static bool run(Clock::time_point until);
};

}  // namespace eng
