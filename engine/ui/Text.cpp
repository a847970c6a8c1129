/*
 * Draws a string as one textured quad. submit works out the pixel size, lets refresh replace the
 * cached picture if its inputs changed, then aligns that picture in the element's screen
 * rectangle.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/content/Registry.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/RectTransform.h"

namespace eng {

template <>
struct EnumNames<Text::Align> {
  static std::vector<std::pair<const char*, Text::Align>> names() {
    return {{"Left", Text::Align::Left}, {"Center", Text::Align::Center}, {"Right", Text::Align::Right}};
  }
};

ENG_COMPONENT(Text) {
  t.field("text", &Text::text);
  t.field("fontSize", &Text::fontSize);
  t.field<Color>("color", &Text::color);
  t.field("align", &Text::align);
  t.field<bool>("raycastTarget", &Text::raycastTarget);
}

// The shown fields record what texture_ was rendered from. While texture_ is null the comparison
// is bypassed, so a render that gave nothing is tried again on the next submit.
void Text::refresh(int pixelSize) {
  if (texture_ && shownText_ == text && shownSize_ == pixelSize && shownAlign_ == align) return;
  texture_ = FontCache::shared().render(text, pixelSize, align);
  shownText_ = text;
  shownSize_ = pixelSize;
  shownAlign_ = align;
}

void Text::submit(DrawList& out) {
  RectTransform* rt = rect();
  if (!rt || text.empty()) return;
  Color c = drawColor();
  if (c.a <= 0) return;
  const Canvas* canvas = rt->canvas();
  int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * (canvas ? canvas->scaleFactor() : 1.0f)));
  if (pixelSize < 1) return;
  refresh(pixelSize);
  if (!texture_) return;

  RectLayout layout = rt->layout();
  ScreenRect r = rt->screenRect();
  // Only the element's scale is applied, since the canvas factor is already in the pixels: size 32
  // at factor 1.5 was rasterised at 48. A picture wider than the rectangle is not clipped here;
  // centred text overhangs both sides equally.
  float w = static_cast<float>(texture_->width()) * std::abs(layout.scale.x);
  float h = static_cast<float>(texture_->height()) * std::abs(layout.scale.y);
  float x = align == Align::Left ? r.x : align == Align::Right ? r.x + r.w - w : r.x + (r.w - w) / 2;
  float y = r.y + (r.h - h) / 2;
  const Vertex corners[4] = {drawVertex({x, y + h}, c, {0, 0}), drawVertex({x + w, y + h}, c, {1, 0}),
                             drawVertex({x + w, y}, c, {1, 1}), drawVertex({x, y}, c, {0, 1})};
  out.quad(texture_.get(), corners);
}

}  // namespace eng
