/*
 * Creates the canvas's texture, decides when an upload is due and sends the buffer's changed
 * rectangle.
 */
#include "game/maskpaint/MaskUpload.h"

namespace vet {

void MaskUpload::create(int width, int height) {
  texture_ = eng::Texture::create(width, height);
  texture_->setFilter(eng::Texture::Filter::Point);
  texture_->setWrap(eng::Texture::Wrap::Clamp);
}

void MaskUpload::upload(MaskBuffer& pixels) {
  if (!texture_) return;
  lastBytes_ = texture_->uploadRect(pixels.bytes(), pixels.byteCount(), pixels.takeChanged(), eng::Texture::RowOrder::BottomUp);
}

bool MaskUpload::due(bool realTime, double now, float interval) {
  if (!realTime && !(now > next_)) return false;
  // Moves on only when an upload is granted: with interval 0.1, one granted at 5.0 holds paced
  // uploads back until after 5.1.
  next_ = now + interval;
  return true;
}

std::shared_ptr<eng::Texture> MaskUpload::copyOf(const MaskBuffer& pixels, int width, int height) {
  auto copy = eng::Texture::create(width, height);
  // Sends the full rectangle without takeChanged(), so changes waiting for the canvas's own
  // texture stay pending.
  copy->uploadRect(pixels.bytes(), pixels.byteCount(), {0, 0, width, height}, eng::Texture::RowOrder::BottomUp);
  return copy;
}

}  // namespace vet
