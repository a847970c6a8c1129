#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace eng {

ENG_COMPONENT(RectTransform) {
  t.field("anchorMin", &RectTransform::anchorMin);
  t.field("anchorMax", &RectTransform::anchorMax);
  t.field("pivot", &RectTransform::pivot);
  t.field("sizeDelta", &RectTransform::sizeDelta);
  t.field("safeArea", &RectTransform::safeArea);
}

namespace {

// An element's unscaled rectangle, in the coordinates its parent lays it out in, and the map from those
// coordinates to canvas units: p -> offset + scale * p (the scales about the pivots down the chain).
struct Frame {
  ScreenRect rect;
  Vec2 offset;
  Vec2 scale{1, 1};
};

Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

Frame canvasFrame(const Canvas& canvas) { return {{0, 0, canvas.size().x, canvas.size().y}, {}, {1, 1}}; }

// `r` (in the coordinates of `f`, which map to canvas units) cut to the screen's safe area.
ScreenRect safePart(const ScreenRect& r, const Frame& f, const Canvas* canvas) {
  const ScreenInsets insets = Camera::safeArea();
  if (insets.none() || f.scale.x == 0 || f.scale.y == 0) return r;
  const float k = canvas ? canvas->scaleFactor() : 1.0f;
  const Vec2 size = canvas ? canvas->size()
                           : Vec2{static_cast<float>(Camera::screenWidth()), static_cast<float>(Camera::screenHeight())};
  // The safe rectangle in canvas units, then in the frame's own coordinates.
  Vec2 low{insets.left / k, insets.bottom / k}, high{size.x - insets.right / k, size.y - insets.top / k};
  low = Vec2{(low.x - f.offset.x) / f.scale.x, (low.y - f.offset.y) / f.scale.y};
  high = Vec2{(high.x - f.offset.x) / f.scale.x, (high.y - f.offset.y) / f.scale.y};
  const float x0 = std::max(r.x, std::min(low.x, high.x)), x1 = std::min(r.x + r.w, std::max(low.x, high.x));
  const float y0 = std::max(r.y, std::min(low.y, high.y)), y1 = std::min(r.y + r.h, std::max(low.y, high.y));
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Frame frameOf(const GameObject& object, const Canvas* canvas) {
  if (canvas && &canvas->gameObject() == &object) return canvasFrame(*canvas);
  Frame parent;
  if (object.parent()) parent = frameOf(*object.parent(), canvas);
  else parent.rect = {0, 0, static_cast<float>(Camera::screenWidth()), static_cast<float>(Camera::screenHeight())};

  const RectTransform* rt = object.getComponent<RectTransform>();
  if (!rt) return parent;

  const ScreenRect p = rt->safeArea ? safePart(parent.rect, parent, canvas) : parent.rect;
  Vec2 anchorLow{p.x + rt->anchorMin.x * p.w, p.y + rt->anchorMin.y * p.h};
  Vec2 anchorHigh{p.x + rt->anchorMax.x * p.w, p.y + rt->anchorMax.y * p.h};
  Vec2 size = anchorHigh - anchorLow + rt->sizeDelta;
  Vec2 pivotPoint = anchorLow + mul(anchorHigh - anchorLow, rt->pivot) + rt->anchoredPosition();

  Frame own;
  own.rect = {pivotPoint.x - rt->pivot.x * size.x, pivotPoint.y - rt->pivot.y * size.y, size.x, size.y};
  Vec2 s{object.localScale().x, object.localScale().y};
  // q -> parent(pivot + s * (q - pivot))
  own.offset = parent.offset + mul(parent.scale, mul(pivotPoint, Vec2{1 - s.x, 1 - s.y}));
  own.scale = mul(parent.scale, s);
  return own;
}

ScreenRect mapped(const Frame& f) {
  ScreenRect r{f.offset.x + f.scale.x * f.rect.x, f.offset.y + f.scale.y * f.rect.y, f.scale.x * f.rect.w,
               f.scale.y * f.rect.h};
  // A negative scale mirrors the rectangle; keep it with a positive size.
  if (r.w < 0) {
    r.x += r.w;
    r.w = -r.w;
  }
  if (r.h < 0) {
    r.y += r.h;
    r.h = -r.h;
  }
  return r;
}

}  // namespace

Vec2 RectTransform::anchoredPosition() const { return gameObject().localPosition().xy(); }

// z is read back and kept, because only x and y belong to the layout.
void RectTransform::setAnchoredPosition(Vec2 p) {
  Vec3 local = gameObject().localPosition();
  gameObject().setLocalPosition({p.x, p.y, local.z});
}

Canvas* RectTransform::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

RectLayout RectTransform::layout() const {
  Frame f = frameOf(gameObject(), canvas());
  return {mapped(f), f.scale};
}

ScreenRect RectTransform::canvasRect() const { return layout().rect; }

ScreenRect RectTransform::screenRect() const {
  ScreenRect r = canvasRect();
  const Canvas* c = canvas();
  float k = c ? c->scaleFactor() : 1.0f;
  return {r.x * k, r.y * k, r.w * k, r.h * k};
}

// Unlike the rectangle's size, this scale keeps its sign when an element is mirrored, so callers
// needing a length take the absolute value.
Vec2 RectTransform::screenScale() const {
  const Canvas* c = canvas();
  return layout().scale * (c ? c->scaleFactor() : 1.0f);
}

}  // namespace eng
