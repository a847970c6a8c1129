#pragma once
// Texture: a 32-bit RGBA picture. The pixels live on the CPU (row 0 at the top, 4 bytes a pixel, R G B A);
// the renderer uploads them to the GPU-side texture lazily, after each upload(), so textures can be made
// before a renderer exists and read back at any time.
//
// One copy: a picture that is only drawn (a sprite's) can let go of its CPU pixels once the renderer holds
// them (releasePixelsOnceUploaded, given a way to decode them again). Whatever asks for the pixels later
// (reading them, writing them, a new renderer) gets them decoded again first, so reading never sees a hole;
// a write makes the texture keep its pixels from then on. Textures whose pixels are read back (the mask
// canvas and its brushes, fonts, screenshots) simply never let go.
//
// A picture file may also be left deferred (deferredFromFile): it is decoded when its size or pixels are first
// asked for, drawing included, on the main thread or ahead of that by a worker (DeferredPicture), or, in a build
// without threads, in pieces of bounded work ahead of that (decodeStep, Texture::Decode).
//
// Wrap modes: SDL draws texture coordinates in 0..1 only, so DrawList::quad cuts a quad whose coordinates
// leave that range into pieces that each stay inside it (one piece per repeat, or the edge texels stretched
// for clamp).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PictureInfo.h"
#include "engine/render/SoftwareRaster.h"

struct SDL_Texture;
struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class Assets;
class DeferredPicture;
class SvgRaster;

class Texture {
 public:
  enum class Filter { Point, Linear };
  enum class Wrap { Clamp, Repeat };
  // Row order of a caller's buffer: TopDown keeps the texture's own order (row 0 at the top); BottomUp is a
  // buffer whose row 0 is the texture's bottom row (buffers that count rows from v = 0 up).
  enum class RowOrder { TopDown, BottomUp };
  // A rectangle of pixels: columns x .. x + width - 1, rows y .. y + height - 1.
  struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
  };

  Texture(int width, int height);  // transparent black
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // The longest an SVG picture may take to draw; a harder one is refused (and its decode finishes alone, its
  // result thrown away). While kMaxSvgOverruns such decodes still run, further SVGs are refused at once. A
  // build without threads (the web page) has no thread to hand the drawing to: there every decode goes through
  // Decode, and the counts PictureInfo checks bound its time.
  static constexpr std::chrono::milliseconds kSvgDrawBudget{3000};
  static constexpr int kMaxSvgOverruns = 2;

  static std::shared_ptr<Texture> create(int width, int height) { return std::make_shared<Texture>(width, height); }
  // A picture file read once: its bytes and what they declare, checked (PictureInfo::readFile).
  struct ReadPicture {
    std::string file;
    std::string bytes;
    PictureInfo info;
  };
  // Reads `file` (nullopt and `error` when it cannot be read or declares nothing readable).
  static std::optional<ReadPicture> readPicture(const std::string& file, std::string& error);
  // PNG or SVG file (SVG rasterised at exactly its declared size times `svgScale`, within kSvgDrawBudget);
  // nullptr and `error` on failure or refusal (PictureInfo::refusal).
  static std::shared_ptr<Texture> fromFile(const std::string& file, std::string& error, float svgScale = 1);
  // As fromFile, from a file already read (it is not read again).
  static std::shared_ptr<Texture> fromRead(ReadPicture read, std::string& error, float svgScale = 1);
  // As fromFile, decoded when first needed (`later` lists it for a worker to decode ahead); the file's declared
  // size is checked now. A file that then fails to decode is logged and leaves the texture transparent.
  static std::shared_ptr<Texture> deferredFromFile(const std::string& file, std::string& error, float svgScale,
                                                   std::vector<std::weak_ptr<DeferredPicture>>& later);
  // As deferredFromFile, from a file already read: its bytes wait with it, so it is never read again.
  static std::shared_ptr<Texture> deferredFromRead(ReadPicture read, std::string& error, float svgScale,
                                                   std::vector<std::weak_ptr<DeferredPicture>>& later);
  // A PNG held in memory (a download): refused, before anything is decoded, when it is not a PNG or declares
  // more than `maxSide` pixels a side; nullptr and `error` on failure.
  static std::shared_ptr<Texture> fromPngBytes(std::string_view bytes, int maxSide, std::string& error);
  // Picture files decoded so far in this process, on any thread (a picture decoded twice counts twice).
  static std::size_t picturesDecoded();

  // One picture file's decoding in pieces of bounded work, to the very texture fromRead makes of it: an SVG
  // is rasterised a few rows a piece (SvgRaster, SDL_image's own rasteriser driven row by row); a PNG is one
  // piece (its reader cannot stop part way). A page without threads spreads its pictures over frames so.
  class Decode {
   public:
    Decode(ReadPicture read, float svgScale);
    ~Decode();
    Decode(const Decode&) = delete;
    Decode& operator=(const Decode&) = delete;
    // Does one piece: about `budget` units of work (SvgRaster's, about a pixel blended each; the first piece
    // reads what the file declares and parses it). True while work is left.
    bool step(std::size_t budget);
    // Once step has returned false: the picture, or nullptr and `error` (as fromRead's). Handed out once.
    std::shared_ptr<Texture> take(std::string& error);

   private:
    ReadPicture read_;
    const float svgScale_;
    bool begun_ = false, finished_ = false;
    int width_ = 0, height_ = 0;  // the texture's, from what the file declares
    std::unique_ptr<SvgRaster> svg_;
    std::shared_ptr<Texture> result_;
    std::string error_;
  };
  // Decodes a deferred picture one piece (DeferredPicture::kStepUnits of work) further, in a build without
  // threads; true while more is left (false at once for a picture that is decoded).
  bool decodeStep();
  // The pixels as a PNG file's bytes ("" when it cannot be written).
  std::string encodePng() const;
  // As an asset (meshes): "textures/floor.png", optionally with a sidecar "<file>.json" holding
  // { "filter": "Point" | "Linear", "wrap": "Clamp" | "Repeat" }.
  static std::shared_ptr<Texture> loadAsset(Assets& assets, const std::string& path, std::string& error);

  int width() const {
    settle();
    return width_;
  }
  int height() const {
    settle();
    return height_;
  }
  // The pixels' bytes (width x height x 4): what a copy of the picture costs (for a deferred picture, what it
  // will cost, without decoding it).
  std::size_t memoryBytes() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4; }
  Filter filter() const { return filter_; }
  Wrap wrap() const { return wrap_; }
  void setFilter(Filter f);
  void setWrap(Wrap w) { wrap_ = w; }
  // Every pixel fully opaque: found once when a picture file is decoded, and dropped by any later write of
  // pixels. The renderer draws an opaque texture without blending where its vertices are opaque too.
  bool opaque() const {
    settle();
    return opaque_;
  }
  // False while the picture waits to be decoded.
  bool decoded() const { return !deferred_; }

  // Decodes the same picture again (nullptr when it cannot).
  using Redecode = std::function<std::shared_ptr<Texture>()>;
  // Frees the CPU pixels after each complete upload to a renderer; `redecode` brings them back on demand.
  // The picture must not change afterwards except through this class (any write keeps the pixels again).
  void releasePixelsOnceUploaded(Redecode redecode);
  // Whether the CPU pixels are there now (false between a release and the next read).
  bool holdsPixels() const { return !released_; }
  // Kept but not shown (the cache's keep): a picture that lets go of its pixels and has no GPU-side copy packs
  // itself (PackedWords) and lets go of its pixels and of the headless renderer's words; drawn or read again,
  // it is unpacked, never decoded again. Returns the bytes it holds afterwards. Any write drops the packed copy.
  std::size_t keep();

  // Replaces every pixel from an RGBA buffer of width*height*4 bytes (streaming upload); false on a size mismatch.
  bool upload(const std::uint8_t* rgba, std::size_t size);
  // Sub-rectangle upload: copies `rect` (in the buffer's rows and columns) of `rgba`, a buffer of the
  // texture's size (width*height*4 bytes, rows in `order`), into the texture. The rectangle is cut to the
  // texture. Only that rectangle goes to the GPU-side texture at the next draw (unless more changed).
  // Returns the bytes copied: 0 for an empty rectangle or a buffer of the wrong size.
  std::size_t uploadRect(const std::uint8_t* rgba, std::size_t size, Rect rect, RowOrder order = RowOrder::TopDown);
  const std::vector<std::uint8_t>& pixels() const {
    settle();
    return restorePixels();
  }
  std::vector<std::uint8_t> readPixels() const { return pixels(); }
  std::uint8_t* mutablePixels();  // call markDirty() after writing
  void markDirty();
  // The pixels of `rect` (rows from the top, cut to the texture) as a new texture; transparent where the
  // rectangle leaves this one.
  std::shared_ptr<Texture> copyRect(Rect rect) const;
  std::uint64_t version() const { return version_; }

  // Backend: the GPU-side texture for `renderer`, created or refreshed when the pixels changed.
  SDL_Texture* sdlTexture(SDL_Renderer* renderer);
  // Backend (the headless renderer): the picture in the raster's own format, made or refreshed when the
  // pixels changed. It takes the place of a GPU-side texture: the same uploads, counted the same way, and a
  // picture that lets go of its pixels lets go of them after it (a texture has one of the two at a time).
  const RasterPicture& rasterPicture();
  // Backend: drops every GPU-side texture made for `renderer` (called before the renderer goes away); null
  // drops the headless renderer's copies.
  static void releaseGpu(SDL_Renderer* renderer);
  // How many times pixels were sent to a GPU-side texture since start-up (tests and benchmarks).
  static std::uint64_t gpuUploads();
  // Bytes of pixels sent to GPU-side textures since start-up (a partial refresh sends only its rectangle).
  static std::uint64_t gpuUploadBytes();

 private:
  // Marks a freshly decoded picture opaque when every pixel is.
  static std::shared_ptr<Texture> withOpacity(std::shared_ptr<Texture> decoded);
  static std::shared_ptr<Texture> fromSurface(SDL_Surface* loaded, const std::string& name, std::string& error,
                                              int width = 0, int height = 0);
  void dropGpu();
  // The rectangle the renderer-side copy lacks, and whether it must be made from the start.
  Texture::Rect staleForRenderer() const;
  // After a refresh of the renderer-side copy: counted, and the CPU pixels released when they may be.
  void refreshedRenderer(const Rect& sent);
  // The CPU pixels, unpacked or decoded again first when they were released.
  const std::vector<std::uint8_t>& restorePixels() const;
  std::size_t pixelCount() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_); }
  // Before a write: the pixels are there and stay (they will no longer match what redecode gives).
  void keepPixels();
  // Decodes a deferred picture now (or takes what the worker made).
  void settle() const {
    if (deferred_) settleDeferred();
  }
  void settleDeferred() const;

  mutable int width_, height_;
  Filter filter_ = Filter::Linear;
  Wrap wrap_ = Wrap::Clamp;
  mutable std::vector<std::uint8_t> pixels_;  // empty while released_
  mutable bool released_ = false;
  Redecode redecode_;                           // set while the pixels may be released
  std::uint64_t version_ = 1;
  mutable bool opaque_ = false;
  mutable std::shared_ptr<DeferredPicture> deferred_;
  SDL_Texture* gpu_ = nullptr;
  SDL_Renderer* gpuOwner_ = nullptr;
  std::uint64_t gpuVersion_ = 0;  // of the renderer-side copy: the GPU texture or the raster words
  Rect gpuStale_;  // what changed since the renderer-side copy was refreshed (rows from the top)
  // The headless renderer's copy: width x height words, or null. Not zero-filled: it is always written whole.
  std::unique_ptr<std::uint32_t[]> raster_;
  RasterPicture rasterView_;
  std::vector<std::uint32_t> packed_;  // the picture's words packed, while kept (keep())
};

}  // namespace eng
