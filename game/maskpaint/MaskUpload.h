#pragma once
// MaskUpload: the mask canvas's texture and the pacing of its uploads. The buffer (MaskBuffer) is the truth;
// the texture shows it. An upload sends the buffer's changed rectangle only (rows from v = 0, so bottom-up);
// a paced canvas uploads at most once per interval of game time, a real-time one every frame it changed.
#include <cstddef>
#include <memory>

#include "engine/api/Render.h"
#include "game/maskpaint/MaskBuffer.h"

namespace vet {

class MaskUpload {
 public:
  // A new texture of the buffer's size: point-filtered, clamped at its edges.
  void create(int width, int height);
  // Sends what changed in `pixels` since the last upload (and takes the change from it).
  void upload(MaskBuffer& pixels);
  // Whether a canvas with pending changes uploads now; a paced one then waits `interval` seconds from `now`.
  bool due(bool realTime, double now, float interval);
  // A new width x height texture holding the buffer (the canvas's size).
  static std::shared_ptr<eng::Texture> copyOf(const MaskBuffer& pixels, int width, int height);
  void release() { texture_.reset(); }

  const std::shared_ptr<eng::Texture>& texture() const { return texture_; }
  std::size_t lastBytes() const { return lastBytes_; }  // sent by the last upload

 private:
  std::shared_ptr<eng::Texture> texture_;
  double next_ = 0;  // game time of the next paced upload
  std::size_t lastBytes_ = 0;
};

}  // namespace vet
