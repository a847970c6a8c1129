/*
 * Textures are held as RGBA bytes here, with at most one renderer-side copy: an SDL texture or the
 * headless renderer's packed words. Picture bytes are checked first, then decoded on a helper
 * thread or in budgeted steps, and scanned for opacity. Changes raise version_ and widen the stale
 * rectangle; sdlTexture and rasterPicture compare versions, send what is stale and may then free
 * the bytes. restorePixels brings freed bytes back, so code that reads or writes pixels_ calls it
 * first, and settle() comes before code relies on the size of a deferred picture.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <limits>
#include <mutex>
#include <thread>

#include "engine/content/Assets.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/render/DeferredPicture.h"
#include "engine/render/PackedWords.h"
#include "engine/render/PictureInfo.h"
#include "engine/render/SvgRaster.h"

namespace eng {
namespace {

// Textures that hold a GPU-side copy, so that a renderer going away can take them back first.
std::vector<Texture*>& texturesOnGpu() {
  // The list holds plain pointers and owns nothing. A texture enters it when it makes a
  // renderer-side copy and leaves it in dropGpu, which the destructor also calls, so no entry
  // outlives its texture.
  static std::vector<Texture*> list;
  return list;
}

// Both totals grow in refreshedRenderer, for SDL textures and the headless renderer's words alike.
// A refresh whose rectangle is empty still counts as one upload, of 0 bytes.
std::uint64_t gUploads = 0;
std::uint64_t gUploadBytes = 0;

// `count` words left as they are (each is written before it is read): no zero-fill. (The web build's C++
// library has no make_unique_for_overwrite.)
std::unique_ptr<std::uint32_t[]> uninitialisedWords(std::size_t count) {
  return std::unique_ptr<std::uint32_t[]>(new std::uint32_t[count]);
}

// The smallest rectangle holding both (an empty one holds nothing).
Texture::Rect unite(const Texture::Rect& a, const Texture::Rect& b) {
  // Without these two tests an empty rectangle at 0,0 would drag the union out to the corner. The
  // result also covers the gap between the two: {0,0,2,2} with {4,4,2,2} gives {0,0,6,6}.
  if (a.empty()) return b;
  if (b.empty()) return a;
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Cuts by moving the edges, so what lies left of or above the picture is taken off the size as
// well: {-2,1,5,4} in a 4 x 3 picture becomes {0,1,3,2}. A rectangle wholly outside, or one with a
// negative size, comes out with a side of 0.
Texture::Rect clip(Texture::Rect r, int width, int height) {
  int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
  int x1 = std::min(r.x + std::max(r.width, 0), width), y1 = std::min(r.y + std::max(r.height, 0), height);
  return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// One SVG decode on a thread of its own, shared with the caller who waits for it for a while.
struct SvgDecode {
  // Guards the three fields below, which the decoding thread and the waiting caller both touch.
  std::mutex lock;
  std::condition_variable finished;
  bool done = false;
  bool abandoned = false;  // the caller stopped waiting: the decode frees what it makes
  SDL_Surface* surface = nullptr;
};

// Decodes SVG `bytes` at exactly `w` x `h` (the decoder fits the drawing into that size), waiting at most
// Texture::kSvgDrawBudget: a picture that takes longer is refused, and its decode finishes alone and throws
// its result away, so that nothing (drawing, a scene change, exit) ever waits on it. While
// Texture::kMaxSvgOverruns such decodes still run, further SVGs are refused at once. With threads only (a
// build without decodes through Texture::Decode).
SDL_Surface* decodeSvg(std::string bytes, int w, int h, std::string& refused) {
  // Counts decodes that were given up but still run, not those a caller is still waiting for.
  // Being static, it can be used from the detached thread after this call has returned.
  static std::atomic<int> overruns{0};
  if (overruns.load() >= Texture::kMaxSvgOverruns) {
    refused = "earlier pictures that took too long to draw are still drawing";
    return nullptr;
  }
  // Shared ownership, because either side may be the last to let go: the caller after a timely
  // decode, the thread after an abandoned one.
  auto job = std::make_shared<SvgDecode>();
  // The bytes move into the thread's own closure, since SDL_RWFromConstMem only points at them and
  // the decode may go on long after the caller has returned.
  std::thread([job, bytes = std::move(bytes), w, h] {
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* made = in ? IMG_LoadSizedSVG_RW(in, w, h) : nullptr;
    if (in) SDL_RWclose(in);
    // Locked only after the drawing, so that the caller's wait can time out while it runs. Testing
    // `abandoned` and setting `done` under one lock makes sure that exactly one side ends up with
    // the surface: freed here, or handed to the caller.
    std::lock_guard<std::mutex> hold(job->lock);
    if (job->abandoned) {
      if (made) SDL_FreeSurface(made);
      --overruns;
    } else {
      job->surface = made;
    }
    job->done = true;
    job->finished.notify_all();
  }).detach();
  std::unique_lock<std::mutex> hold(job->lock);
  // The predicate covers a decode that finishes before the wait starts, whose notification nobody
  // hears, and wake-ups without cause. It is tested once more at the time limit, so a decode just
  // finished is still taken.
  if (!job->finished.wait_for(hold, Texture::kSvgDrawBudget, [&] { return job->done; })) {
    job->abandoned = true;
    // Raised while the lock is held: the thread lowers the count only after it has seen
    // `abandoned` under the same lock, so the count cannot drop below zero.
    ++overruns;
    refused = "took longer than " + std::to_string(Texture::kSvgDrawBudget.count()) + " ms to draw";
    return nullptr;
  }
  return job->surface;
}

std::atomic<std::size_t> gPicturesDecoded{0};

// Checks what `read` declares before a decode: "" and the size it decodes to (an SVG at exactly its checked
// size times `svgScale`), counted as a decode, or why it is refused.
std::string beginDecode(const Texture::ReadPicture& read, double svgScale, int& width, int& height) {
  const PictureInfo& info = read.info;
  const double scale = info.format == PictureInfo::Format::Svg ? svgScale : 1;
  std::string refused = info.refusal(scale);
  if (!refused.empty()) return refused;
  width = info.decodedWidth(scale);
  height = info.decodedHeight(scale);
  // Counted once the checks have passed, before any decoding, so a picture whose data then turns
  // out to be broken counts too, while a refused one does not.
  ++gPicturesDecoded;
  return "";
}

SDL_Surface* decodePng(const std::string& bytes) {
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return in ? IMG_LoadTyped_RW(in, /*freesrc=*/1, "PNG") : nullptr;
}

// The picture `read` holds, decoded as the format that was checked (never as whatever else the bytes could
// pass for) from the very bytes that were checked; an SVG at exactly its checked size times `svgScale`.
SDL_Surface* loadSurface(Texture::ReadPicture read, float svgScale, std::string& refused, int& width, int& height) {
  refused = beginDecode(read, svgScale, width, height);
  if (!refused.empty()) return nullptr;
  if (read.info.format == PictureInfo::Format::Svg) return decodeSvg(std::move(read.bytes), width, height, refused);
  return decodePng(read.bytes);
}

// What a piece of a picture's decoding may do when nothing waits between pieces.
constexpr std::size_t kWholePicture = std::numeric_limits<std::size_t>::max();

SDL_ScaleMode scaleModeOf(Texture::Filter f) {
  return f == Texture::Filter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

}  // namespace

// A negative side becomes 0 and the pixels start transparent; 2 x 3 makes 24 bytes. The decoding
// paths build a 0 x 0 texture and set the size afterwards, so as not to fill bytes that they are
// about to write.
Texture::Texture(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

Texture::~Texture() { dropGpu(); }

// Takes `loaded` (freed here) into a new texture of `width` x `height` (the surface's own size when 0; a
// smaller surface leaves the rest transparent, a larger one is cut); nullptr and `error` when it cannot be
// converted. A surface in the texture's own format (every SVG's) is copied as it is: no converted copy, and the
// pixels are written once, not zero-filled first.
std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* loaded, const std::string& name, std::string& error, int width,
                                              int height) {
  SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                          ? loaded
                          : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // Freed before the result is tested, so the original surface is released whether or not the
  // conversion worked.
  if (rgba != loaded) SDL_FreeSurface(loaded);
  if (!rgba) {
    error = "cannot convert picture \"" + name + "\": " + SDL_GetError();
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(0, 0);
  texture->width_ = width > 0 ? width : rgba->w;
  texture->height_ = height > 0 ? height : rgba->h;
  std::vector<std::uint8_t>& pixels = texture->pixels_;
  pixels.reserve(texture->memoryBytes());
  const std::size_t rowBytes = static_cast<std::size_t>(texture->width_) * 4;
  const std::size_t copied = static_cast<std::size_t>(std::min(rgba->w, texture->width_)) * 4;
  SDL_LockSurface(rgba);
  for (int y = 0; y < texture->height_; ++y) {
    if (y < rgba->h) {
      // Rows are found through the pitch, as a surface may pad its rows beyond width times 4.
      const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
      pixels.insert(pixels.end(), row, row + copied);
    }
    // Brings the vector to a whole number of rows each time round. With a surface 3 pixels wide
    // and a texture 4 wide, 12 bytes are copied and 4 zero bytes added; a row below the surface is
    // all zeros.
    pixels.resize(static_cast<std::size_t>(y + 1) * rowBytes, 0);  // transparent beyond the surface
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return texture;
}

std::shared_ptr<Texture> Texture::withOpacity(std::shared_ptr<Texture> decoded) {
  if (!decoded) return nullptr;
  bool opaque = true;
  // Looks at every fourth byte, the alpha, and stops at the first that is not 255. A picture
  // without pixels counts as opaque.
  for (std::size_t i = 3; i < decoded->pixels_.size() && opaque; i += 4) opaque = decoded->pixels_[i] == 255;
  decoded->opaque_ = opaque;
  return decoded;
}

std::optional<Texture::ReadPicture> Texture::readPicture(const std::string& file, std::string& error) {
  ReadPicture read{file, {}, {}};
  std::string refused;
  auto info = PictureInfo::readFile(file, refused, &read.bytes);
  if (!info) {
    error = "cannot read picture \"" + file + "\": " + refused;
    return std::nullopt;
  }
  read.info = *info;
  return read;
}

std::size_t Texture::picturesDecoded() { return gPicturesDecoded; }

std::shared_ptr<Texture> Texture::fromFile(const std::string& file, std::string& error, float svgScale) {
  auto read = readPicture(file, error);
  return read ? fromRead(std::move(*read), error, svgScale) : nullptr;
}

std::shared_ptr<Texture> Texture::fromRead(ReadPicture read, std::string& error, float svgScale) {
  if constexpr (!kThreads) {
    // No thread to bound an SVG's drawing time with: the same pieces as a picture decoded across frames.
    Decode whole(std::move(read), svgScale);
    // With the largest budget the SVG's drawing ends within one step, but step() must still be
    // called again after the call that only parses, hence the loop.
    while (whole.step(kWholePicture)) {
    }
    return whole.take(error);
  }
  std::string refused;
  int width = 0, height = 0;
  // Copied first, because `read` is moved away on the next line and the name is still needed for
  // the messages.
  const std::string file = read.file;
  SDL_Surface* loaded = loadSurface(std::move(read), svgScale, refused, width, height);
  if (!loaded) {
    // An empty `refused` beside a null surface means that the picture passed the checks and the
    // decoder itself gave nothing, so the reason is taken from SDL_image.
    error = "cannot read picture \"" + file + "\": " + (refused.empty() ? IMG_GetError() : refused);
    return nullptr;
  }
  return withOpacity(fromSurface(loaded, file, error, width, height));
}

std::shared_ptr<Texture> Texture::deferredFromFile(const std::string& file, std::string& error, float svgScale,
                                                   std::vector<std::weak_ptr<DeferredPicture>>& later) {
  auto read = readPicture(file, error);
  return read ? deferredFromRead(std::move(*read), error, svgScale, later) : nullptr;
}

std::shared_ptr<Texture> Texture::deferredFromRead(ReadPicture read, std::string& error, float svgScale,
                                                   std::vector<std::weak_ptr<DeferredPicture>>& later) {
  const float scale = read.info.format == PictureInfo::Format::Svg ? svgScale : 1;
  if (std::string refused = read.info.refusal(scale); !refused.empty()) {
    error = "cannot read picture \"" + read.file + "\": " + refused;
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(0, 0);
  // The size comes from the checked header, so it can be used before anything is decoded; pixels_
  // stays empty until the picture is settled.
  texture->width_ = read.info.decodedWidth(scale);
  texture->height_ = read.info.decodedHeight(scale);
  texture->deferred_ = std::make_shared<DeferredPicture>(std::move(read), scale, texture);
  // The list gets a weak reference and does not keep the picture alive: the texture's own
  // deferred_ does.
  later.push_back(texture->deferred_);
  return texture;
}

Texture::Decode::Decode(ReadPicture read, float svgScale) : read_(std::move(read)), svgScale_(svgScale) {}
// Defined here, where SvgRaster is a complete type, as the unique_ptr in svg_ needs that to delete
// it.
Texture::Decode::~Decode() = default;

// Returns true while work remains. The first call checks the size and then decodes a PNG whole or
// parses an SVG, whatever the budget; only later calls, which draw the SVG, are bound by it. After
// the end, or after a failure, further calls do nothing and return false.
bool Texture::Decode::step(std::size_t budget) {
  if (finished_) return false;
  const std::string& file = read_.file;
  if (!begun_) {
    begun_ = true;
    if (std::string refused = beginDecode(read_, svgScale_, width_, height_); !refused.empty()) {
      error_ = "cannot read picture \"" + file + "\": " + refused;
      finished_ = true;
      return false;
    }
    if (read_.info.format == PictureInfo::Format::Svg) {
      svg_ = std::make_unique<SvgRaster>(std::move(read_.bytes), width_, height_);
      if (!svg_->failed()) return true;
      error_ = "cannot read picture \"" + file + "\": Couldn't parse SVG image";  // SDL_image's words
    } else if (SDL_Surface* loaded = decodePng(read_.bytes)) {
      result_ = withOpacity(fromSurface(loaded, file, error_, width_, height_));
    } else {
      error_ = "cannot read picture \"" + file + "\": " + IMG_GetError();
    }
    finished_ = true;
    return false;
  }
  svg_->step(budget);
  if (!svg_->done()) return true;
  auto texture = std::make_shared<Texture>(0, 0);
  texture->width_ = width_;
  texture->height_ = height_;
  if (svg_->width() == width_ && svg_->height() == height_) {
    texture->pixels_ = svg_->takePixels();
    texture->opaque_ = svg_->opaque();
  } else {
    // Fitted a pixel smaller than declared (rounding): cut or filled with transparent pixels, as fromSurface does.
    std::vector<std::uint8_t> drawn = svg_->takePixels();
    // For example, 10 x 10 declared but 10 x 9 drawn: nine rows are copied and the tenth stays
    // transparent. The two buffers have their own row lengths, so rows are copied one by one, and
    // the opacity is scanned again because the added pixels are not opaque.
    texture->pixels_.assign(texture->memoryBytes(), 0);
    const std::size_t rows = static_cast<std::size_t>(std::min(svg_->height(), height_));
    const std::size_t copied = static_cast<std::size_t>(std::min(svg_->width(), width_)) * 4;
    for (std::size_t y = 0; y < rows; ++y)
      std::memcpy(texture->pixels_.data() + y * static_cast<std::size_t>(width_) * 4,
                  drawn.data() + y * static_cast<std::size_t>(svg_->width()) * 4, copied);
    texture = withOpacity(std::move(texture));
  }
  svg_.reset();
  result_ = std::move(texture);
  finished_ = true;
  return false;
}

// To be called once step() has returned false. The result or the message is moved out, so a second
// call gives nullptr and no reason.
std::shared_ptr<Texture> Texture::Decode::take(std::string& error) {
  if (!result_) error = std::move(error_);
  return std::move(result_);
}

bool Texture::decodeStep() {
  if (!deferred_) return false;
  if (deferred_->decodeStep()) return true;
  settle();
  return false;
}

void Texture::settleDeferred() const {
  std::string error;
  std::shared_ptr<Texture> made = deferred_->take(error);
  // The name is copied before deferred_ is let go, since the object it comes from may end there.
  const std::string file = deferred_->file();
  deferred_.reset();
  if (!made) {
    Log::error("cannot read picture \"" + file + "\": " + error);
    // A failed decode leaves a transparent picture of the declared size, so that those already
    // holding the texture can go on using it.
    pixels_.assign(memoryBytes(), 0);
    return;
  }
  width_ = made->width_;
  height_ = made->height_;
  pixels_ = std::move(made->pixels_);
  opaque_ = made->opaque_;
}

std::shared_ptr<Texture> Texture::fromPngBytes(std::string_view bytes, int maxSide, std::string& error) {
  std::string refused;
  // The limits are tested on what the header declares, before any pixel memory is taken. If the
  // header cannot be read, `refused` already holds the reason and the tests below leave it alone.
  // With maxSide 4096, a picture declared 4097 x 10 is refused.
  auto info = PictureInfo::read(bytes, /*svgByName=*/false, refused);
  if (info && info->format != PictureInfo::Format::Png) refused = "not a PNG picture";
  else if (info && (info->width > maxSide || info->height > maxSide))
    refused = "declares " + std::to_string(static_cast<long long>(info->width)) + " x " +
              std::to_string(static_cast<long long>(info->height)) + " pixels, more than " +
              std::to_string(maxSide) + " a side";
  else if (info) refused = info->refusal();
  if (!refused.empty()) {
    error = "picture refused: " + refused;
    return nullptr;
  }
  // SDL takes the length as an int; this limit, 1073741824 bytes, keeps the cast below in range.
  if (bytes.size() > (1u << 30)) {
    error = "picture refused: too many bytes";
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, /*freesrc=*/1, "PNG") : nullptr;
  if (!loaded) {
    error = std::string("cannot decode picture: ") + IMG_GetError();
    return nullptr;
  }
  return withOpacity(fromSurface(loaded, "downloaded picture", error));
}

std::string Texture::encodePng() const {
  if (width_ <= 0 || height_ <= 0) return "";
  restorePixels();
  // The surface borrows pixels_ and copies nothing, so the pixels must be restored before this and
  // stay in place until it is freed. The const_cast only satisfies SDL's signature: saving reads
  // them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels_.data()), width_, height_,
                                                            32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return "";
  std::string bytes;
  SDL_RWops* out = SDL_AllocRW();
  out->type = SDL_RWOPS_UNKNOWN;
  out->hidden.unknown.data1 = &bytes;
  out->size = [](SDL_RWops*) -> Sint64 { return -1; };
  out->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  // SDL2 expects the number of items written, not of bytes, so `count` is returned although size *
  // count bytes are appended.
  out->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  out->close = [](SDL_RWops* rw) -> int {
    SDL_FreeRW(rw);
    return 0;
  };
  // With freedst set, SDL_image closes the stream itself, which runs the close function above and
  // frees `out`; it must not be freed again here.
  bool saved = IMG_SavePNG_RW(surface, out, /*freedst=*/1) == 0;
  SDL_FreeSurface(surface);
  return saved ? bytes : "";
}

std::shared_ptr<Texture> Texture::loadAsset(Assets& assets, const std::string& path, std::string& error) {
  std::string file = assets.fullPath(path);
  auto texture = fromFile(file, error);
  if (!texture) return nullptr;
  std::string sidecar = file + ".json";
  if (!std::filesystem::exists(sidecar)) return texture;
  try {
    nlohmann::json doc = SceneLoader::readJsonFile(sidecar, path + ".json");
    if (!doc.is_object()) throw ContentError(path + ".json: expected an object");
    for (auto& [key, value] : doc.items()) {
      // A value that is not a string becomes "", which matches none of the accepted words and so
      // ends in the error below. One unknown field or value refuses the whole texture, not just
      // that setting.
      std::string v = value.is_string() ? value.get<std::string>() : "";
      if (key == "filter" && (v == "Point" || v == "Linear")) texture->setFilter(v == "Point" ? Filter::Point : Filter::Linear);
      else if (key == "wrap" && (v == "Clamp" || v == "Repeat")) texture->setWrap(v == "Clamp" ? Wrap::Clamp : Wrap::Repeat);
      else throw ContentError(path + ".json: field \"" + key + "\": unknown field or value");
    }
  } catch (const ContentError& e) {
    error = e.what();
    return nullptr;
  }
  return texture;
}

void Texture::setFilter(Filter f) {
  filter_ = f;
  if (gpu_) SDL_SetTextureScaleMode(gpu_, scaleModeOf(f));
}

// Only stores the function; the pixels go at the next refresh of a renderer-side copy. The
// function must give the same picture at the same size, because restorePixels turns to it when no
// other copy is left.
void Texture::releasePixelsOnceUploaded(Redecode redecode) { redecode_ = std::move(redecode); }

const std::vector<std::uint8_t>& Texture::restorePixels() const {
  settle();
  if (!released_) return pixels_;
  // From the headless renderer's words or the packed ones when there are (nothing is decoded), else decoded.
  const std::size_t count = pixelCount();
  std::unique_ptr<std::uint32_t[]> unpacked;
  // The renderer's words serve only while they match the current version; after a change they
  // would bring back the old picture.
  const std::uint32_t* words = raster_ && gpuVersion_ == version_ ? raster_.get() : nullptr;
  if (!words && !packed_.empty()) {
    unpacked = uninitialisedWords(count);
    if (PackedWords::unpack(packed_, unpacked.get(), count)) words = unpacked.get();
  }
  if (words) {
    pixels_.resize(memoryBytes());
    for (std::size_t i = 0; i < count; ++i) SoftwareRaster::unpacked(words[i], pixels_.data() + i * 4);
  } else if (std::shared_ptr<Texture> again = redecode_ ? redecode_() : nullptr;
             again && again->width_ == width_ && again->height_ == height_) {
    pixels_ = std::move(again->pixels_);
  } else {
    pixels_.assign(memoryBytes(), 0);  // the file went or changed: transparent rather than a hole
  }
  released_ = false;
  return pixels_;
}

// Must come before any write to pixels_: the packed words and the decoding function both describe
// the unchanged picture and would undo the edit at a later restore. Swapping with an empty vector
// gives the memory back, which clear() would not.
void Texture::keepPixels() {
  restorePixels();
  redecode_ = nullptr;
  std::vector<std::uint32_t>().swap(packed_);
}

// Shrinks an unused picture to its packed words and returns the bytes it still holds. A picture
// that cannot be decoded again, or that has an SDL texture, is left as it is and reported at full
// size. Words packed earlier are used again, as keepPixels drops them before a change.
std::size_t Texture::keep() {
  if (deferred_) return 0;  // nothing decoded yet
  if (!redecode_ || gpu_) return memoryBytes();
  const std::size_t count = pixelCount();
  if (packed_.empty()) {
    if (raster_ && gpuVersion_ == version_) {
      packed_ = PackedWords::pack(raster_.get(), count);
    } else if (!released_) {
      auto words = uninitialisedWords(count);
      for (std::size_t i = 0; i < count; ++i) words[i] = SoftwareRaster::packed(pixels_.data() + i * 4);
      packed_ = PackedWords::pack(words.get(), count);
    } else {
      return 0;  // released with no renderer-side copy: it holds nothing
    }
  }
  // Comes after the packing, which may read raster_, and dropGpu frees that.
  dropGpu();
  std::vector<std::uint8_t>().swap(pixels_);
  released_ = true;
  return packed_.size() * sizeof(std::uint32_t);
}

// The caller must call markDirty after writing, as nothing here raises the version and the
// renderer would go on showing its old copy. From now on the pixels are no longer released after
// an upload.
std::uint8_t* Texture::mutablePixels() {
  keepPixels();
  return pixels_.data();
}

bool Texture::upload(const std::uint8_t* rgba, std::size_t size) {
  // Settled before the size is compared, because settling may replace the declared size with the
  // decoded one.
  settle();
  if (size != memoryBytes() || (!rgba && size != 0)) return false;
  keepPixels();
  if (size) std::memcpy(pixels_.data(), rgba, size);
  markDirty();
  return true;
}

void Texture::markDirty() {
  settle();
  // Taken as not opaque without a scan: the new pixels may hold any alpha.
  opaque_ = false;
  ++version_;
  gpuStale_ = {0, 0, width_, height_};
}

// `rgba` is a whole picture of the texture's size, of which only the rectangle is copied, and the
// rectangle counts rows as `rgba` does. Returns the bytes copied, 0 when refused or wholly
// outside.
std::size_t Texture::uploadRect(const std::uint8_t* rgba, std::size_t size, Rect rect, RowOrder order) {
  settle();
  if (size != memoryBytes() || !rgba) return 0;
  rect = clip(rect, width_, height_);
  if (rect.empty()) return 0;
  keepPixels();
  const std::size_t stride = static_cast<std::size_t>(width_) * 4;
  const std::size_t rowBytes = static_cast<std::size_t>(rect.width) * 4;
  const std::size_t column = static_cast<std::size_t>(rect.x) * 4;
  for (int row = rect.y; row < rect.y + rect.height; ++row) {
    // Bottom-up in a texture 10 high, with a rectangle at y 2 and height 3: source rows 2, 3, 4
    // land in rows 7, 6, 5, and the stale rectangle below starts at 10 - 2 - 3 = 5.
    int to = order == RowOrder::BottomUp ? height_ - 1 - row : row;
    std::memcpy(pixels_.data() + static_cast<std::size_t>(to) * stride + column,
                rgba + static_cast<std::size_t>(row) * stride + column, rowBytes);
  }
  opaque_ = false;
  ++version_;
  Rect inTexture = rect;
  if (order == RowOrder::BottomUp) inTexture.y = height_ - rect.y - rect.height;
  gpuStale_ = unite(gpuStale_, inTexture);
  return rowBytes * static_cast<std::size_t>(rect.height);
}

std::shared_ptr<Texture> Texture::copyRect(Rect rect) const {
  auto out = create(std::max(rect.width, 0), std::max(rect.height, 0));
  restorePixels();
  // What lies outside the texture is not copied, but keeps its place in the result: for {-1,0,3,1}
  // on a wide enough texture, two pixels are written, starting at column 1 of three. Clipped after
  // restorePixels, which may settle the size.
  Rect inside = clip(rect, width_, height_);
  const std::size_t stride = static_cast<std::size_t>(width_) * 4, outStride = static_cast<std::size_t>(out->width_) * 4;
  for (int row = inside.y; row < inside.y + inside.height; ++row)
    std::memcpy(out->pixels_.data() + static_cast<std::size_t>(row - rect.y) * outStride +
                    static_cast<std::size_t>(inside.x - rect.x) * 4,
                pixels_.data() + static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(inside.x) * 4,
                static_cast<std::size_t>(inside.width) * 4);
  return out;
}

Texture::Rect Texture::staleForRenderer() const {
  if (gpuVersion_ == 0) return {0, 0, width_, height_};  // a new renderer-side copy holds nothing yet
  return clip(gpuStale_, width_, height_);
}

// Called after the copy has been brought up to date: marks it current, empties the stale rectangle
// and, when the picture can be decoded again, frees the bytes that are now held twice.
void Texture::refreshedRenderer(const Rect& sent) {
  gUploadBytes += static_cast<std::uint64_t>(sent.width) * static_cast<std::uint64_t>(sent.height) * 4;
  gpuVersion_ = version_;
  gpuStale_ = {};
  ++gUploads;
  if (redecode_) {
    std::vector<std::uint8_t>().swap(pixels_);
    released_ = true;
  }
}

SDL_Texture* Texture::sdlTexture(SDL_Renderer* renderer) {
  settle();
  // A texture has one renderer-side copy at a time, so one made for another renderer, or the
  // headless words, goes first.
  if ((gpu_ && gpuOwner_ != renderer) || raster_) dropGpu();
  if (!gpu_) {
    // A picture that lets go of its pixels does not change: a static texture keeps no CPU copy of its own.
    const int access = redecode_ ? SDL_TEXTUREACCESS_STATIC : SDL_TEXTUREACCESS_STREAMING;
    gpu_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width_, height_);
    if (!gpu_) return nullptr;
    gpuOwner_ = renderer;
    // Zero marks a copy that holds nothing yet, which makes staleForRenderer return the whole
    // picture. This relies on version_ not being 0, or the new copy would pass for current and
    // never be filled.
    gpuVersion_ = 0;
    texturesOnGpu().push_back(this);
    SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu_, scaleModeOf(filter_));
  }
  if (gpuVersion_ != version_) {
    Rect r = staleForRenderer();
    if (!r.empty()) {
      restorePixels();
      SDL_Rect area{r.x, r.y, r.width, r.height};
      // Starts at the rectangle's first pixel and steps by whole texture rows: in a texture 10
      // wide, x 3 and y 2 start at byte (2 * 10 + 3) * 4 = 92.
      SDL_UpdateTexture(gpu_, &area, pixels_.data() + (static_cast<std::size_t>(r.y) * width_ + r.x) * 4, width_ * 4);
    }
    refreshedRenderer(r);
  }
  return gpu_;
}

// The headless counterpart of sdlTexture, with the same version rules. The view returned points
// into raster_, so it holds only until dropGpu frees those words.
const RasterPicture& Texture::rasterPicture() {
  settle();
  if (gpu_) dropGpu();
  const std::size_t count = pixelCount();
  if (!raster_) {
    texturesOnGpu().push_back(this);  // the headless renderer's: owner null
    raster_ = uninitialisedWords(count);
    gpuVersion_ = 0;
  }
  if (gpuVersion_ != version_) {
    Rect r = staleForRenderer();
    // A kept picture comes back from its packed words, without its pixels.
    const bool unpacked = gpuVersion_ == 0 && released_ && PackedWords::unpack(packed_, raster_.get(), count);
    if (!r.empty() && !unpacked) {
      restorePixels();
      for (int y = r.y; y < r.y + r.height; ++y) {
        const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(r.x);
        const std::uint8_t* from = pixels_.data() + at * 4;
        for (std::uint32_t* to = raster_.get() + at, *end = to + r.width; to != end; ++to, from += 4)
          *to = SoftwareRaster::packed(from);
      }
    }
    refreshedRenderer(r);
  }
  rasterView_ = {raster_.get(), width_, height_, opaque_};
  return rasterView_;
}

void Texture::dropGpu() {
  if (!gpu_ && !raster_) return;
  if (gpu_) SDL_DestroyTexture(gpu_);
  gpu_ = nullptr;
  gpuOwner_ = nullptr;
  gpuVersion_ = 0;
  raster_.reset();
  auto& list = texturesOnGpu();
  // The last entry takes the freed place, as the order of the list does not matter. Pixels already
  // released stay so, and restorePixels must then use the packed words or decode again.
  if (auto it = std::find(list.begin(), list.end(), this); it != list.end()) {
    *it = list.back();
    list.pop_back();
  }
}

void Texture::releaseGpu(SDL_Renderer* renderer) {
  auto& list = texturesOnGpu();
  // Runs backwards because dropGpu moves the last entry into the freed place: that entry has
  // already been looked at, so none is skipped. A null renderer matches the headless copies, whose
  // owner is null.
  for (std::size_t i = list.size(); i-- > 0;)
    if (list[i]->gpuOwner_ == renderer) list[i]->dropGpu();
}

std::uint64_t Texture::gpuUploads() { return gUploads; }
std::uint64_t Texture::gpuUploadBytes() { return gUploadBytes; }

}  // namespace eng
