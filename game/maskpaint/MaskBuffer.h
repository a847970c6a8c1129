#pragma once
// MaskBuffer: the pixels of a mask canvas and the primitives that write them.
//
// Layout: pixel (x, y) at byte offset (x + y * width) * 4 of bytes(), R G B A; row 0 is the row at texture
// coordinate v = 0 (the bottom of the quad). Beside the paint pixels it may hold a clear image (the picture
// the canvas started with, same layout) and a lock mask (same layout; a custom-brush dab writes only where
// the lock mask's R byte is 1).
//
// Two things are kept up to date by every write, so that readers never walk the buffer:
//   - transparentCount(): how many pixels have alpha 0 (countTransparent() is the full walk, for checks);
//   - the changed rectangle since takeChanged(), so an upload sends only that.
//
// Coordinates outside the buffer are cut off by every primitive; no write lands outside a buffer.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/api/Render.h"

namespace vet {

class MaskBuffer {
 public:
  using Rect = eng::Texture::Rect;
  // The goal of a dab's alpha: one value, or the clear image's alpha at each pixel (255 when there is none).
  struct Alpha {
    std::uint8_t value = 0;
    bool fromClearImage = false;
  };
  struct CustomBrush {
    const std::uint8_t* rgba = nullptr;  // width * height * 4 bytes; only the alpha bytes are used
    int width = 0, height = 0;
  };

  // A buffer of width x height pixels, every byte 0 (so every pixel transparent); no clear image, no lock
  // mask. Sizes below 0 count as 0.
  void allocate(int width, int height);
  // The clear image: `rgba` must hold width * height * 4 bytes; false (and nothing kept) otherwise.
  bool setClearImage(std::vector<std::uint8_t> rgba);
  void allocateLockMask();

  int width() const { return width_; }
  int height() const { return height_; }
  std::size_t pixelCount() const { return words_.size(); }
  std::size_t byteCount() const { return words_.size() * 4; }
  const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(words_.data()); }
  bool hasClearImage() const { return !clear_.empty(); }
  const std::uint8_t* clearBytes() const { return reinterpret_cast<const std::uint8_t*>(clear_.data()); }
  bool hasLockMask() const { return !lock_.empty(); }
  std::uint8_t* lockMaskBytes() { return lock_.data(); }
  std::uint8_t alphaAt(int x, int y) const { return bytes()[(static_cast<std::size_t>(y) * width_ + x) * 4 + 3]; }

  // ---- whole-buffer resets
  void fill(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
  void copyClearImage();  // pixels = clear image (does nothing without one)
  void zeroAlpha();       // every alpha byte 0, colours kept

  // ---- dabs
  // The disc of `radius` around (cx, cy): offsets dx, dy from -radius to radius - 1 with
  // dx^2 + dy^2 <= radius^2. Its alpha bytes become `alpha`; colours are left alone. Written a row span
  // at a time.
  void circle(int cx, int cy, int radius, Alpha alpha);
  // The same disc written one offset at a time, exactly as the dab is defined: the reference that the span
  // version is checked and timed against.
  void circleByOffsets(int cx, int cy, int radius, Alpha alpha);
  // The same disc: all four bytes of each pixel copied from the clear image (nothing without one).
  void restoreCircle(int cx, int cy, int radius);
  // A custom brush with its first pixel at (startX, startY): each brush pixel of alpha b > 0 moves the target
  // alpha a fraction f = strength * b * 0.01 of the way to its goal (truncated, low 8 bits kept); with
  // `useLock`, only where the lock mask's R byte is 1. Brush pixels that fall outside the buffer are skipped.
  // Returns f of the last pixel written (or `lastFactor` when none was).
  float customBrush(int startX, int startY, const CustomBrush& brush, float strength, Alpha alpha, bool useLock,
                    float lastFactor);
  // Four bytes at byte offset `offset` (any offset: they may straddle two pixels); false, and nothing
  // written, when they do not all lie inside the buffer.
  bool writeBytes(std::size_t offset, const std::uint8_t bytes[4]);

  // ---- bookkeeping
  std::size_t transparentCount() const { return transparent_; }
  std::size_t countTransparent() const;  // the full walk
  // The rectangle written since the last call (empty when nothing was), then starts afresh.
  Rect takeChanged();
  void markAllChanged() { changed_ = {0, 0, width_, height_}; }

 private:
  void touch(int x0, int y0, int x1, int y1);  // inclusive corners, already inside the buffer
  // Calls span(first pixel index, pixel count) for each row of the disc inside the buffer, then marks them
  // changed.
  template <class Span>
  void forEachDiscSpan(int cx, int cy, int radius, Span span);
  // Half-widths of the disc's rows (index dy + radius), worked out once per radius.
  const std::vector<int>& discRows(int radius);
  std::uint32_t goalAlpha(const Alpha& alpha, std::size_t index) const;

  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> words_;  // one pixel a word, in memory order R G B A
  std::vector<std::uint32_t> clear_;
  std::vector<std::uint8_t> lock_;
  std::size_t transparent_ = 0;
  Rect changed_;
  int discRadius_ = -1;
  std::vector<int> discRows_;
};

}  // namespace vet
