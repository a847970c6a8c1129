/*
 * Edits pixels held as one 32-bit word each, so a dab can test and replace an alpha byte with
 * plain masks. allocate() has to come first: it sets the size and drops the clear image and lock
 * mask, which share the pixel indexing and must be supplied again afterwards. Dabs clip their
 * shape to the buffer, adjust `transparent_` by the difference they make and widen `changed_`
 * through touch(), while whole-buffer resets set the count outright and mark everything.
 * takeChanged() then hands over the gathered rectangle.
 */
#include "game/maskpaint/MaskBuffer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace vet {
namespace {

// Byte 3 of a pixel (its alpha) inside the pixel's word.
constexpr int kAlphaShift = std::endian::native == std::endian::little ? 24 : 0;
constexpr std::uint32_t kAlphaBits = 0xFFu << kAlphaShift;
constexpr std::uint32_t kColourBits = ~kAlphaBits;

std::uint32_t packAlpha(std::uint8_t a) { return static_cast<std::uint32_t>(a) << kAlphaShift; }
std::uint8_t alphaOf(std::uint32_t word) { return static_cast<std::uint8_t>(word >> kAlphaShift); }

// The largest h with h * h <= n (n >= 0).
int isqrt(int n) {
  // The floating-point root is only a first guess; the two loops settle it exactly, so 575 gives
  // 23 and 576 gives 24.
  int h = static_cast<int>(std::sqrt(static_cast<double>(n)));
  while (h * h > n) --h;
  while ((h + 1) * (h + 1) <= n) ++h;
  return h;
}

// Sets the alpha of n pixels to `put` (already in place in the word); returns how many had alpha 0 before.
// One pass of plain word operations, which the vectoriser turns into four or eight pixels a step.
int setAlphaSpan(std::uint32_t* __restrict p, int n, std::uint32_t put) {
  unsigned zeros = 0;
  for (int i = 0; i < n; ++i) {
    const std::uint32_t w = p[i];
    zeros += (w & kAlphaBits) == 0;
    p[i] = (w & kColourBits) | put;
  }
  return static_cast<int>(zeros);
}

}  // namespace

void MaskBuffer::allocate(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  words_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0u);
  clear_.clear();
  lock_.clear();
  transparent_ = words_.size();
  markAllChanged();
}

bool MaskBuffer::setClearImage(std::vector<std::uint8_t> rgba) {
  // clear_ is read with the same index as words_, so another size is refused; a clear image set
  // earlier then stays in place.
  if (rgba.size() != byteCount()) return false;
  clear_.resize(words_.size());
  if (!rgba.empty()) std::memcpy(clear_.data(), rgba.data(), rgba.size());
  return true;
}

// All zeros means locked everywhere: a custom dab with `useLock` writes nothing until R bytes are
// set to 1 through lockMaskBytes().
void MaskBuffer::allocateLockMask() { lock_.assign(byteCount(), 0); }

void MaskBuffer::fill(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  const std::uint8_t bytes[4] = {r, g, b, a};
  std::uint32_t word;
  // Copying the bytes, rather than shifting them together, keeps R G B A in memory order on either
  // endianness.
  std::memcpy(&word, bytes, 4);
  std::fill(words_.begin(), words_.end(), word);
  transparent_ = a == 0 ? words_.size() : 0;
  markAllChanged();
}

void MaskBuffer::copyClearImage() {
  if (clear_.empty()) return;
  words_ = clear_;
  transparent_ = countTransparent();
  markAllChanged();
}

void MaskBuffer::zeroAlpha() {
  for (std::uint32_t& w : words_) w &= kColourBits;
  transparent_ = words_.size();
  markAllChanged();
}

std::uint32_t MaskBuffer::goalAlpha(const Alpha& alpha, std::size_t index) const {
  if (!alpha.fromClearImage) return packAlpha(alpha.value);
  return clear_.empty() ? kAlphaBits : (clear_[index] & kAlphaBits);
}

// Keeps the table for the latest radius only, so a stroke of equal dabs computes it once. For
// radius 5, row dy = -3 has half-width 4 and row dy = 0 has 5. The returned reference shows new
// contents after a call with another radius.
const std::vector<int>& MaskBuffer::discRows(int radius) {
  if (radius != discRadius_) {
    discRadius_ = radius;
    discRows_.resize(static_cast<std::size_t>(2 * radius));
    for (int dy = -radius; dy < radius; ++dy) discRows_[static_cast<std::size_t>(dy + radius)] = isqrt(radius * radius - dy * dy);
  }
  return discRows_;
}

template <class Span>
void MaskBuffer::forEachDiscSpan(int cx, int cy, int radius, Span span) {
  if (radius <= 0) return;
  const std::vector<int>& rows = discRows(radius);
  const int y0 = std::max(cy - radius, 0), y1 = std::min(cy + radius - 1, height_ - 1);
  int minX = width_, maxX = -1;
  for (int y = y0; y <= y1; ++y) {
    const int half = rows[static_cast<std::size_t>(y - cy + radius)];
    // Offsets stop at radius - 1, which trims just the middle row, where half equals radius: with
    // radius 5 at cx 100 it covers 95..104, not 95..105.
    const int x0 = std::max(cx - half, 0), x1 = std::min({cx + half, cx + radius - 1, width_ - 1});
    if (x0 > x1) continue;
    minX = std::min(minX, x0);
    maxX = std::max(maxX, x1);
    span(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x0), x1 - x0 + 1);
  }
  // A disc wholly outside leaves maxX at -1 and marks nothing. Otherwise y0..y1 may include rows
  // that had no span, which merely enlarges the upload.
  if (maxX >= minX) touch(minX, y0, maxX, y1);
}

void MaskBuffer::circle(int cx, int cy, int radius, Alpha alpha) {
  const bool perPixel = alpha.fromClearImage && !clear_.empty();
  // Used only when one goal serves the whole disc; with a clear image the loop below looks up each
  // pixel's own goal instead.
  const std::uint32_t put = goalAlpha(alpha, 0);
  forEachDiscSpan(cx, cy, radius, [&](std::size_t start, int n) {
    std::uint32_t* p = words_.data() + start;
    int zerosBefore = 0, zerosAfter = 0;
    if (perPixel) {
      const std::uint32_t* c = clear_.data() + start;
      for (int i = 0; i < n; ++i) {
        const std::uint32_t w = p[i], goal = c[i] & kAlphaBits;
        zerosBefore += (w & kAlphaBits) == 0;
        zerosAfter += goal == 0;
        p[i] = (w & kColourBits) | goal;
      }
    } else {
      zerosBefore = setAlphaSpan(p, n, put);
      zerosAfter = put == 0 ? n : 0;
    }
    // Erasing a span of 10 pixels of which 4 were already transparent adds 10 and takes away 4, so
    // overlapping dabs are not counted twice.
    transparent_ = transparent_ + static_cast<std::size_t>(zerosAfter) - static_cast<std::size_t>(zerosBefore);
  });
}

void MaskBuffer::circleByOffsets(int cx, int cy, int radius, Alpha alpha) {
  const int x1 = 2 * radius, xx = radius * radius, x4 = 4 * radius * radius;
  // Walks the 2r by 2r square around the centre row by row. For radius 5, i = 37 gives a = 3, dx =
  // 2, dy = -2, and 8 <= 25 puts it in the disc. Radius 0 makes x4 zero, so the division by x1 is
  // never reached.
  for (int i = 0; i < x4; ++i) {
    const int a = i / x1;
    const int dx = i - a * x1 - radius, dy = a - radius;
    if (dx * dx + dy * dy > xx) continue;
    const int x = cx + dx, y = cy + dy;
    if (x < 0 || x >= width_ || y < 0 || y >= height_) continue;
    const std::size_t index = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x;
    const std::uint32_t w = words_[index], goal = goalAlpha(alpha, index);
    transparent_ -= (w & kAlphaBits) == 0;
    transparent_ += goal == 0;
    words_[index] = (w & kColourBits) | goal;
    touch(x, y, x, y);
  }
}

void MaskBuffer::restoreCircle(int cx, int cy, int radius) {
  if (clear_.empty()) return;
  forEachDiscSpan(cx, cy, radius, [&](std::size_t start, int n) {
    for (std::size_t i = start; i < start + static_cast<std::size_t>(n); ++i) {
      transparent_ -= (words_[i] & kAlphaBits) == 0;
      transparent_ += (clear_[i] & kAlphaBits) == 0;
      words_[i] = clear_[i];
    }
  });
}

float MaskBuffer::customBrush(int startX, int startY, const CustomBrush& brush, float strength, Alpha alpha,
                              bool useLock, float lastFactor) {
  if (!brush.rgba) return lastFactor;
  // Without an allocated lock mask, `useLock` has no effect and the dab writes freely.
  const bool locked = useLock && !lock_.empty();
  int minX = width_, minY = height_, maxX = -1, maxY = -1;
  for (int r = 0; r < brush.height; ++r) {
    const int y = startY + r;
    if (y < 0 || y >= height_) continue;
    for (int c = 0; c < brush.width; ++c) {
      const int x = startX + c;
      if (x < 0 || x >= width_) continue;
      const std::uint8_t b = brush.rgba[(static_cast<std::size_t>(r) * brush.width + c) * 4 + 3];
      if (b == 0) continue;
      const std::size_t index = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x;
      if (locked && lock_[index * 4] != 1) continue;
      const float f = strength * static_cast<float>(b) * 0.01f;
      lastFactor = f;
      const float cur = alphaOf(words_[index]);
      const float goal = alphaOf(goalAlpha(alpha, index));
      // Truncated toward zero, then its low 8 bits: a factor above 1 overshoots and wraps.
      const float blended = std::clamp(f * (goal - cur) + cur, -1e9f, 1e9f);  // a wild strength cannot overflow
      // With strength 0.01 and b = 255, f is 0.0255, so alpha 255 heading for 0 becomes 248.4975
      // and is stored as 248. An f of 1.02 gives -5.1, then -5, stored as 251.
      const auto next = static_cast<std::uint8_t>(static_cast<long long>(blended) & 0xFF);
      transparent_ -= cur == 0;
      transparent_ += next == 0;
      words_[index] = (words_[index] & kColourBits) | packAlpha(next);
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  if (maxX >= 0) touch(minX, minY, maxX, maxY);
  return lastFactor;
}

bool MaskBuffer::writeBytes(std::size_t offset, const std::uint8_t bytes[4]) {
  // Testing offset first keeps the unsigned subtraction from wrapping. Passing also proves the
  // buffer is not empty, so the divisions by width_ below are valid.
  if (offset > byteCount() || byteCount() - offset < 4) return false;
  // Offset 6 covers bytes 6..9, so words 1 and 2 both change; both leave the count before the copy
  // and rejoin it afterwards.
  const std::size_t first = offset / 4, last = (offset + 3) / 4;
  for (std::size_t i = first; i <= last; ++i) transparent_ -= (words_[i] & kAlphaBits) == 0;
  std::memcpy(reinterpret_cast<std::uint8_t*>(words_.data()) + offset, bytes, 4);
  for (std::size_t i = first; i <= last; ++i) {
    transparent_ += (words_[i] & kAlphaBits) == 0;
    const int x = static_cast<int>(i % static_cast<std::size_t>(width_)), y = static_cast<int>(i / static_cast<std::size_t>(width_));
    touch(x, y, x, y);
  }
  return true;
}

std::size_t MaskBuffer::countTransparent() const {
  std::size_t n = 0;
  for (std::uint32_t w : words_) n += (w & kAlphaBits) == 0;
  return n;
}

// Reading also resets, so the caller must act on the result: a second call returns an empty
// rectangle until something is written.
MaskBuffer::Rect MaskBuffer::takeChanged() {
  Rect r = changed_;
  changed_ = {};
  return r;
}

void MaskBuffer::touch(int x0, int y0, int x1, int y1) {
  if (changed_.empty()) {
    changed_ = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return;
  }
  // The far edges are taken before x and y move, since they depend on the old origin. {10, 10, 5,
  // 5} joined with corners (20, 12) and (24, 13) becomes {10, 10, 15, 5}.
  const int cx1 = std::max(changed_.x + changed_.width - 1, x1), cy1 = std::max(changed_.y + changed_.height - 1, y1);
  changed_.x = std::min(changed_.x, x0);
  changed_.y = std::min(changed_.y, y0);
  changed_.width = cx1 - changed_.x + 1;
  changed_.height = cy1 - changed_.y + 1;
}

}  // namespace vet
