#include "engine/render/SvgRaster.h"

#include <SDL.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

// nanosvg with its implementation, built as SDL_image builds it (IMG_svg.c): its calls to the C library go to
// SDL's, so that it computes what SDL_image's copy computes, on every platform.
#define free SDL_free
#define malloc SDL_malloc
#undef memcpy
#define memcpy SDL_memcpy
#undef memset
#define memset SDL_memset
#define qsort SDL_qsort
#define realloc SDL_realloc
#define sscanf SDL_sscanf
#undef strchr
#define strchr SDL_strchr
#undef strcmp
#define strcmp SDL_strcmp
#undef strncmp
#define strncmp SDL_strncmp
#undef strncpy
#define strncpy SDL_strlcpy
#define strlen SDL_strlen
#define strstr SDL_strstr
#define strtol SDL_strtol
#define strtoll SDL_strtoll
#define acosf SDL_acosf
#define atan2f SDL_atan2f
#define cosf SDL_cosf
#define ceilf SDL_ceilf
#define fabs SDL_fabs
#define fabsf SDL_fabsf
#define floorf SDL_floorf
#define fmodf SDL_fmodf
#define pow SDL_pow
#define sinf SDL_sinf
#define sqrt SDL_sqrt
#define sqrtf SDL_sqrtf
#define tanf SDL_tanf
#define roundf SDL_roundf
#undef HAVE_STDIO_H
#define NSVG_EXPORT static
#define NANOSVG_IMPLEMENTATION
#include <nanosvg/nanosvg.h>
#define NANOSVGRAST_IMPLEMENTATION
#include <nanosvg/nanosvgrast.h>

namespace eng {

namespace {

// What a unit of work is worth in each pass, from the rasteriser's loops: a row cleared (a memset) or a shape's
// row begun (its coverage line cleared) costs an eighth of a unit a pixel; a pixel blended, an edge stepped at
// one of the five sub-rows, a pixel un-premultiplied or looked at for its fringe, one unit.
constexpr std::size_t kPixelsPerClearUnit = 8;

}  // namespace

struct SvgRaster::State {
  enum class Pass { Clear, Shapes, Unpremultiply, Defringe, Done };

  NSVGimage* image = nullptr;
  NSVGrasterizer* raster = nullptr;
  float scale = 1;
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // grows a row at a time while the picture is cleared
  Pass pass = Pass::Clear;
  int row = 0;  // the next row of the pass (of the shape's part in Shapes)
  bool opaque = true;
  // The shape under way: its fill (part 0) or its stroke (part 1), its outline made or not yet, and where the
  // rasteriser stands in it (the edges crossing the row, the next edge to come in).
  NSVGshape* shape = nullptr;
  int part = 0;
  bool outlined = false;
  NSVGcachedPaint paint{};
  char fillRule = NSVG_FILLRULE_NONZERO;
  NSVGactiveEdge* active = nullptr;
  int nextEdge = 0;

  ~State() {
    if (raster) nsvgDeleteRasterizer(raster);
    if (image) nsvgDelete(image);
  }

  std::size_t stride() const { return static_cast<std::size_t>(width) * 4; }
  std::size_t clearUnits() const { return std::max<std::size_t>(static_cast<std::size_t>(width) / kPixelsPerClearUnit, 1); }

  // Goes on to the next part to rasterise: false when no shape is left.
  bool nextPart();
  // Makes the outline of the part under way (nsvgRasterize's preparation of a fill or a stroke); its units.
  std::size_t outline();
  // One row of the part under way; its units. False in `more` once the part has nothing left below.
  std::size_t shapeRow(bool& more);
  std::size_t unpremultiplyRow(int y);
  std::size_t defringeRow(int y);
};

SvgRaster::SvgRaster(std::string svg, int width, int height) : s_(std::make_unique<State>()) {
  // As IMG_LoadSizedSVG_RW: the file in pixels at 96 dpi, fitted into the size asked.
  s_->image = nsvgParse(svg.data(), "px", 96.0f);
  if (s_->image && (s_->image->width <= 0.0f || s_->image->height <= 0.0f)) {
    nsvgDelete(s_->image);
    s_->image = nullptr;
  }
  if (s_->image) s_->raster = nsvgCreateRasterizer();
  if (!s_->raster) {
    if (s_->image) nsvgDelete(s_->image);
    s_->image = nullptr;
    return;
  }
  const NSVGimage& image = *s_->image;
  float scale = 1.0f;
  if (width > 0 && height > 0) scale = std::min(static_cast<float>(width) / image.width, static_cast<float>(height) / image.height);
  else if (width > 0) scale = static_cast<float>(width) / image.width;
  else if (height > 0) scale = static_cast<float>(height) / image.height;
  s_->scale = scale;
  s_->width = static_cast<int>(SDL_ceilf(image.width * scale));
  s_->height = static_cast<int>(SDL_ceilf(image.height * scale));
  s_->pixels.reserve(s_->stride() * static_cast<std::size_t>(s_->height));
  NSVGrasterizer& r = *s_->raster;
  r.bitmap = nullptr;  // set once the picture is whole (it may move as it grows)
  r.width = s_->width;
  r.height = s_->height;
  r.stride = s_->width * 4;
  if (s_->width > r.cscanline) {
    r.cscanline = s_->width;
    r.scanline = static_cast<unsigned char*>(SDL_realloc(r.scanline, static_cast<std::size_t>(s_->width)));
    if (!r.scanline) {
      r.cscanline = 0;
      nsvgDelete(s_->image);
      s_->image = nullptr;
    }
  }
}

SvgRaster::~SvgRaster() = default;

bool SvgRaster::failed() const { return !s_->image; }
int SvgRaster::width() const { return s_->width; }
int SvgRaster::height() const { return s_->height; }
bool SvgRaster::done() const { return failed() || s_->pass == State::Pass::Done; }
bool SvgRaster::opaque() const { return done() && s_->opaque; }

std::vector<std::uint8_t> SvgRaster::takePixels() {
  if (!done() || failed()) return {};
  return std::move(s_->pixels);
}

std::size_t SvgRaster::step(std::size_t budget) {
  State& s = *s_;
  std::size_t units = 0;
  while (!done() && units < budget) {
    switch (s.pass) {
      case State::Pass::Clear:
        if (s.row == s.height) {
          s.pass = State::Pass::Shapes;
          s.raster->bitmap = s.pixels.data();
          s.shape = nullptr;
          if (!s.nextPart()) s.pass = State::Pass::Unpremultiply;
          s.row = 0;
          break;
        }
        s.pixels.resize(s.stride() * static_cast<std::size_t>(++s.row), 0);
        units += s.clearUnits();
        break;
      case State::Pass::Shapes: {
        if (!s.outlined) {
          units += s.outline();
          break;
        }
        bool more = true;
        units += s.shapeRow(more);
        if (!more && !s.nextPart()) {
          s.pass = State::Pass::Unpremultiply;
          s.row = 0;
        }
        break;
      }
      case State::Pass::Unpremultiply:
        if (s.row == s.height) {
          s.pass = State::Pass::Defringe;
          s.row = 0;
          break;
        }
        units += s.unpremultiplyRow(s.row++);
        break;
      case State::Pass::Defringe:
        if (s.row == s.height) {
          s.pass = State::Pass::Done;
          s.raster->bitmap = nullptr;
          break;
        }
        units += s.defringeRow(s.row++);
        break;
      case State::Pass::Done:
        break;
    }
  }
  return units;
}

// The order of nsvgRasterize: every visible shape, its fill when it has one, then its stroke when it has one
// wider than a hundredth of a pixel.
bool SvgRaster::State::nextPart() {
  for (;;) {
    if (!shape) {
      shape = image->shapes;
      part = 0;
    } else if (++part == 2) {
      shape = shape->next;
      part = 0;
    }
    if (!shape) return false;
    if (!(shape->flags & NSVG_FLAGS_VISIBLE)) {
      part = 1;
      continue;
    }
    const bool wanted = part == 0 ? shape->fill.type != NSVG_PAINT_NONE
                                  : shape->stroke.type != NSVG_PAINT_NONE && (shape->strokeWidth * scale) > 0.01f;
    if (wanted) {
      outlined = false;
      return true;
    }
  }
}

std::size_t SvgRaster::State::outline() {
  NSVGrasterizer* r = raster;
  nsvg__resetPool(r);
  r->freelist = nullptr;
  r->nedges = 0;
  if (part == 0) nsvg__flattenShape(r, shape, scale);
  else nsvg__flattenShapeStroke(r, shape, scale);
  // The picture is drawn at the origin (tx = ty = 0), as SDL_image draws it.
  const float tx = 0.0f, ty = 0.0f;
  for (int i = 0; i < r->nedges; i++) {
    NSVGedge* e = &r->edges[i];
    e->x0 = tx + e->x0;
    e->y0 = (ty + e->y0) * NSVG__SUBSAMPLES;
    e->x1 = tx + e->x1;
    e->y1 = (ty + e->y1) * NSVG__SUBSAMPLES;
  }
  if (r->nedges != 0) qsort(r->edges, static_cast<std::size_t>(r->nedges), sizeof(NSVGedge), nsvg__cmpEdge);
  nsvg__initPaint(&paint, part == 0 ? &shape->fill : &shape->stroke, shape->opacity);
  fillRule = part == 0 ? shape->fillRule : static_cast<char>(NSVG_FILLRULE_NONZERO);
  active = nullptr;
  nextEdge = 0;
  row = 0;
  outlined = true;
  return static_cast<std::size_t>(r->nedges) + 1;
}

// Altered from nanosvg (nsvg__rasterizeSortedEdges): its loop over the rows, one row a call, the edges crossing
// the row kept between calls. A row before the next edge with none crossing it changes nothing and is skipped;
// once no edge is left the part is done.
std::size_t SvgRaster::State::shapeRow(bool& more) {
  NSVGrasterizer* r = raster;
  const int maxWeight = (255 / NSVG__SUBSAMPLES);  // weight per vertical scanline
  if (!active) {
    if (nextEdge >= r->nedges) {
      more = false;
      return 0;
    }
    const float firstY = r->edges[nextEdge].y0;
    while (row < r->height && static_cast<float>(row * NSVG__SUBSAMPLES + NSVG__SUBSAMPLES - 1) + 0.5f < firstY) ++row;
  }
  if (row >= r->height) {
    more = false;
    return 0;
  }
  const int y = row++;
  std::size_t units = static_cast<std::size_t>(r->width) / kPixelsPerClearUnit + 1;
  memset(r->scanline, 0, static_cast<std::size_t>(r->width));
  int xmin = r->width;
  int xmax = 0;
  for (int s = 0; s < NSVG__SUBSAMPLES; ++s) {
    // find center of pixel for this scanline
    float scany = static_cast<float>(y * NSVG__SUBSAMPLES + s) + 0.5f;
    NSVGactiveEdge** step = &active;

    // update all active edges;
    // remove all active edges that terminate before the center of this scanline
    while (*step) {
      NSVGactiveEdge* z = *step;
      ++units;
      if (z->ey <= scany) {
        *step = z->next;  // delete from list
        nsvg__freeActive(r, z);
      } else {
        z->x += z->dx;            // advance to position for current scanline
        step = &((*step)->next);  // advance through list
      }
    }

    // resort the list if needed
    for (;;) {
      int changed = 0;
      step = &active;
      while (*step && (*step)->next) {
        if ((*step)->x > (*step)->next->x) {
          NSVGactiveEdge* t = *step;
          NSVGactiveEdge* q = t->next;
          t->next = q->next;
          q->next = t;
          *step = q;
          changed = 1;
        }
        step = &(*step)->next;
      }
      if (!changed) break;
    }

    // insert all edges that start before the center of this scanline -- omit ones that also end on this scanline
    while (nextEdge < r->nedges && r->edges[nextEdge].y0 <= scany) {
      if (r->edges[nextEdge].y1 > scany) {
        NSVGactiveEdge* z = nsvg__addActive(r, &r->edges[nextEdge], scany);
        if (z == nullptr) break;
        // find insertion point
        if (active == nullptr) {
          active = z;
        } else if (z->x < active->x) {
          // insert at front
          z->next = active;
          active = z;
        } else {
          // find thing to insert AFTER
          NSVGactiveEdge* p = active;
          while (p->next && p->next->x < z->x) p = p->next;
          // at this point, p->next->x is NOT < z->x
          z->next = p->next;
          p->next = z;
        }
      }
      nextEdge++;
    }

    // now process all active edges in non-zero fashion
    if (active != nullptr) nsvg__fillActiveEdges(r->scanline, r->width, active, maxWeight, &xmin, &xmax, fillRule);
  }
  // Blit
  if (xmin < 0) xmin = 0;
  if (xmax > r->width - 1) xmax = r->width - 1;
  if (xmin <= xmax) {
    nsvg__scanlineSolid(&r->bitmap[y * r->stride] + xmin * 4, xmax - xmin + 1, &r->scanline[xmin], xmin, y, 0.0f, 0.0f,
                        scale, &paint);
    units += static_cast<std::size_t>(xmax - xmin + 1);
  }
  more = row < r->height;
  return units;
}

// Altered from nanosvg (nsvg__unpremultiplyAlpha, its first loop): one row.
std::size_t SvgRaster::State::unpremultiplyRow(int y) {
  unsigned char* row = &pixels[static_cast<std::size_t>(y) * stride()];
  for (int x = 0; x < width; x++) {
    int r = row[0], g = row[1], b = row[2], a = row[3];
    if (a != 0) {
      row[0] = (unsigned char)(r * 255 / a);
      row[1] = (unsigned char)(g * 255 / a);
      row[2] = (unsigned char)(b * 255 / a);
    }
    opaque = opaque && a == 255;
    row += 4;
  }
  return static_cast<std::size_t>(width) + 1;
}

// Altered from nanosvg (nsvg__unpremultiplyAlpha, its second loop): one row. It reads the rows on either side,
// all un-premultiplied by then, and writes only transparent pixels, which it never reads.
std::size_t SvgRaster::State::defringeRow(int y) {
  const int w = width, h = height;
  const int stride = w * 4;
  unsigned char* row = &pixels[static_cast<std::size_t>(y) * this->stride()];
  for (int x = 0; x < w; x++) {
    int r = 0, g = 0, b = 0, a = row[3], n = 0;
    if (a == 0) {
      if (x - 1 > 0 && row[-1] != 0) {
        r += row[-4];
        g += row[-3];
        b += row[-2];
        n++;
      }
      if (x + 1 < w && row[7] != 0) {
        r += row[4];
        g += row[5];
        b += row[6];
        n++;
      }
      if (y - 1 > 0 && row[-stride + 3] != 0) {
        r += row[-stride];
        g += row[-stride + 1];
        b += row[-stride + 2];
        n++;
      }
      if (y + 1 < h && row[stride + 3] != 0) {
        r += row[stride];
        g += row[stride + 1];
        b += row[stride + 2];
        n++;
      }
      if (n > 0) {
        row[0] = (unsigned char)(r / n);
        row[1] = (unsigned char)(g / n);
        row[2] = (unsigned char)(b / n);
      }
    }
    row += 4;
  }
  return static_cast<std::size_t>(w) + 1;
}

}  // namespace eng
