/*
 * Draws a frame of the running scenes and delivers it to the screen, a PNG file or a texture. Each
 * of these paths goes through renderFrame, which fills list_ and ends in flush, where the batches
 * go either to a SoftwareRaster or to SDL. Where pixels land is member state: renderToTexture sets
 * targetWidth_ and targetHeight_ (and offscreen_ in software), and width(), height(), raster() and
 * readPixels() follow it until it is reset. list_, items_ and stats_ are reused by every frame, so
 * one frame must finish before another starts, and lastFrame() describes whichever picture was
 * drawn last.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/EngineConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Running.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderable.h"
#include "engine/render/SoftwareRaster.h"
#include "engine/render/SurfaceBackend.h"
#include "engine/render/Texture.h"
#include "engine/render/WindowBackend.h"

namespace eng {
namespace {

Uint8 toByte(float c) { return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

std::unique_ptr<RenderBackend> makeBackend(const EngineConfig& config) {
  if (config.headless) return std::make_unique<SurfaceBackend>(config.width, config.height);
  return std::make_unique<WindowBackend>(config.windowTitle, config.width, config.height);
}

// Makes a render target texture current for the lifetime of the scope, and puts the screen back after.
class TargetScope {
 public:
  TargetScope(SDL_Renderer* r, int width, int height) : renderer_(r) {
    // ARGB8888 keeps the picture's alpha and is a format SDL's software blitters draw into quickly.
    target_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    // Either failure leaves target_ null, so ok() covers both and the destructor has nothing to
    // undo.
    if (target_ && SDL_SetRenderTarget(r, target_) != 0) {
      SDL_DestroyTexture(target_);
      target_ = nullptr;
    }
  }
  ~TargetScope() {
    if (!target_) return;
    // The screen becomes the target again before the texture that was the target is destroyed.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(target_);
  }
  // A copy would destroy the same texture twice.
  TargetScope(const TargetScope&) = delete;
  TargetScope& operator=(const TargetScope&) = delete;
  bool ok() const { return target_ != nullptr; }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* target_ = nullptr;
};

}  // namespace

Renderer::Renderer(const EngineConfig& config) : backend_(makeBackend(config)) {
  // SDL applies the renderer's own blend mode to geometry without a texture; textured batches set
  // theirs in drawWithSdl.
  if (backend_->sdl()) SDL_SetRenderDrawBlendMode(backend_->sdl(), SDL_BLENDMODE_BLEND);
}

// Defined here because the header only forward-declares RenderBackend and SDL_Vertex, whose full
// types the members' destructors need.
Renderer::~Renderer() = default;

int Renderer::width() const {
  if (targetWidth_ > 0) return targetWidth_;
  int w = 0, h = 0;
  backend_->outputSize(w, h);
  return w;
}

int Renderer::height() const {
  if (targetHeight_ > 0) return targetHeight_;
  int w = 0, h = 0;
  backend_->outputSize(w, h);
  return h;
}

ScreenInsets Renderer::safeArea() const {
  if (targetWidth_ > 0) return {};
  return safeArea_.fittedTo(width(), height());
}

bool Renderer::headless() const { return backend_->headless(); }
SDL_Renderer* Renderer::sdlRenderer() const { return backend_->sdl(); }

SoftwareRaster* Renderer::raster() const { return offscreen_ ? offscreen_ : backend_->raster(); }

void Renderer::upload(Texture& texture) {
  // Asks the backend rather than raster(), and drops the result: the call is made for the copy the
  // texture prepares.
  if (backend_->raster()) texture.rasterPicture();
  else texture.sdlTexture(backend_->sdl());
}

void Renderer::draw() {
  renderFrame(Camera::main(), true);
  backend_->present();
}

bool Renderer::screenshot(const std::string& file) {
  auto picture = readScreen();
  // A window is presented only after its pixels were read, since SDL does not keep the back
  // buffer's contents past a present. It is presented even if the read failed.
  if (!headless()) backend_->present();
  if (!picture) return false;
  std::error_code ec;
  // A bare file name has no parent directory to create. With `ec` a failure here does not throw;
  // it shows up as a failed write below.
  if (auto dir = std::filesystem::path(file).parent_path(); !dir.empty()) std::filesystem::create_directories(dir, ec);
  const bool saved = PngWriter::write(file, picture->pixels().data(), picture->width(), picture->height(),
                                     picture->width() * 4);
  if (!saved) Log::error("cannot write screenshot \"" + file + "\"");
  return saved;
}

std::shared_ptr<Texture> Renderer::readScreen() {
  renderFrame(Camera::main(), true);
  return readPixels();
}

std::shared_ptr<Texture> Renderer::renderToTexture(const Camera& camera, int width, int height) {
  // Zero must not get through: width() and height() take a target size of 0 to mean the screen.
  if (width <= 0 || height <= 0) return nullptr;
  if (backend_->raster()) {
    SoftwareRaster picture(width, height);
    // Points at a local, so it has to be reset before `picture` goes out of scope; readPixels has
    // copied the pixels out by then.
    offscreen_ = &picture;
    targetWidth_ = width;
    targetHeight_ = height;
    renderFrame(&camera, false);
    auto pixels = readPixels();
    offscreen_ = nullptr;
    targetWidth_ = targetHeight_ = 0;
    return pixels;
  }
  TargetScope target(backend_->sdl(), width, height);
  if (!target.ok()) {
    Log::error(std::string("cannot render into a picture: ") + SDL_GetError());
    return nullptr;
  }
  targetWidth_ = width;
  targetHeight_ = height;
  renderFrame(&camera, false);
  // Read while `target` is still current and the target size still set; the scope restores the
  // screen on return.
  auto picture = readPixels();
  targetWidth_ = targetHeight_ = 0;
  return picture;
}

std::shared_ptr<Texture> Renderer::readPixels() {
  auto picture = Texture::create(width(), height());
  if (SoftwareRaster* r = raster()) {
    r->readRgba(picture->mutablePixels(), /*opaque=*/!offscreen_);  // the screen has no alpha of its own
    picture->markDirty();
    return picture;
  }
  // RGBA32 means the bytes R, G, B, A in memory on any byte order, and the last argument is the
  // row length in bytes.
  if (SDL_RenderReadPixels(backend_->sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, picture->mutablePixels(),
                           picture->width() * 4) != 0) {
    Log::error(std::string("cannot read the screen: ") + SDL_GetError());
    return nullptr;
  }
  picture->markDirty();
  return picture;
}

std::vector<Renderable*> Renderer::drawOrder() {
  // Refills items_, so this must not be called from a renderable's submit(), which runs while
  // renderFrame walks that vector.
  gatherRenderables();
  std::vector<Renderable*> out;
  for (auto& item : items_) out.push_back(item.renderable);
  return out;
}

// ---- one frame

void Renderer::renderFrame(const Camera* camera, bool withUi) {
  // Without a camera the picture is cleared to opaque black and the world is skipped, but the
  // screen layers are still drawn.
  Color bg = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
  if (SoftwareRaster* r = raster()) {
    r->clear(bg);
  } else {
    SDL_Renderer* sdl = backend_->sdl();
    SDL_SetRenderDrawColor(sdl, toByte(bg.r), toByte(bg.g), toByte(bg.b), toByte(bg.a));
    SDL_RenderClear(sdl);
  }
  list_.clear();
  stats_ = {};
  if (camera) {
    gatherRenderables();
    for (auto& item : items_) item.renderable->submit(list_, *camera);
    stats_.renderables = static_cast<int>(items_.size());
  }
  if (withUi)
    for (const ScreenLayer& layer : screenLayers_) layer(list_);
  flush();
}

void Renderer::gatherRenderables() {
  items_.clear();
  SceneManager* scenes = Running<SceneManager>::get();
  if (!scenes) return;
  for (Scene* scene : scenes->running())
    for (auto& root : scene->roots()) gatherFrom(*root);
  // std::sort is not stable; the unique sequence breaks every tie, so equal layers and orders
  // cannot swap between frames.
  std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
}

// Walks the tree with an explicit stack instead of recursion. items_ is not cleared here, so the
// sequence taken from its size keeps rising across roots and scenes.
void Renderer::gatherFrom(GameObject& root) {
  stack_.clear();
  stack_.push_back(&root);
  while (!stack_.empty()) {
    GameObject* o = stack_.back();
    stack_.pop_back();
    if (!o->activeSelf()) continue;  // nothing below an inactive object is drawn
    for (auto& c : o->components())
      if (c->enabled() && c->alive())
        if (auto* r = dynamic_cast<Renderable*>(c.get()))
          items_.push_back({r, r->sortingLayerIndex(), r->sortingOrder, static_cast<int>(items_.size())});
    // Pushed last to first so that child 0 is popped first: for children A and B, A and everything
    // below it come before B.
    for (std::size_t i = o->childCount(); i-- > 0;) stack_.push_back(o->child(i));
  }
}

void Renderer::flush() {
  // What the last quad covering the whole picture hides is never seen: drawing starts with that quad (a
  // splash over a scene costs only the splash, and the pictures under it need not be decoded yet).
  std::size_t first = 0;
  int firstIndex = 0;
  const float w = static_cast<float>(width()), h = static_cast<float>(height());
  const auto& covers = list_.covers();
  // Searched from the back, because the latest full cover hides the most.
  for (auto it = covers.rbegin(); it != covers.rend(); ++it)
    if (it->left <= 0 && it->top <= 0 && it->right >= w && it->bottom >= h) {
      first = it->batch;
      firstIndex = it->firstIndex;
      break;
    }
  SoftwareRaster* software = raster();
  // Converts the whole list once, before the loop, as drawWithSdl points into sdlVertices_ by the
  // batch's firstVertex.
  if (!software) convertVertices();
  const auto& batches = list_.batches();
  for (std::size_t b = first; b < batches.size(); ++b) {
    // A copy, so the trimming below leaves list_ intact for lastDrawList().
    DrawList::Batch batch = batches[b];
    // The cover may start inside its batch: with firstIndex 12, indexCount 30 and a cover at 24,
    // 12 indices are dropped and 18 are drawn from 24 on.
    if (b == first && firstIndex > batch.firstIndex) {
      batch.indexCount -= firstIndex - batch.firstIndex;
      batch.firstIndex = firstIndex;
    }
    if (software) {
      const RasterPicture* picture = batch.texture ? &batch.texture->rasterPicture() : nullptr;
      // Indices count from the batch's first vertex, so the vertex pointer is moved there. The
      // vertex range is not trimmed: a faded vertex before the cover still keeps blending on.
      const Vertex* vertices = list_.vertices().data() + batch.firstVertex;
      software->draw(picture, !picture || !opaqueBatch(*batch.texture, vertices, batch.vertexCount), vertices,
                     list_.indices().data() + batch.firstIndex, batch.indexCount);
      ++stats_.geometryCalls;
    } else if (drawWithSdl(batch)) {
      ++stats_.geometryCalls;
    }
  }
  // Totals of the whole list, including what the cover made flush skip; geometryCalls counts only
  // the batches handed on.
  stats_.vertices = static_cast<int>(list_.vertices().size());
  stats_.indices = static_cast<int>(list_.indices().size());
  if (!software) SDL_RenderFlush(backend_->sdl());
}

// Blending costs most of a software frame; an opaque picture drawn at full alpha does not need it.
bool Renderer::opaqueBatch(const Texture& texture, const Vertex* vertices, int count) {
  // Alpha is compared after rounding, as it will be drawn: 0.999 becomes 255 and counts as opaque,
  // 0.997 becomes 254 and does not.
  return texture.opaque() && std::all_of(vertices, vertices + count, [](const Vertex& v) { return toByte(v.color.a) == 255; });
}

void Renderer::convertVertices() {
  const auto& vertices = list_.vertices();
  // Kept one to one with the list's vertices, so the same indices and batch offsets serve both
  // arrays.
  sdlVertices_.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    // SDL refuses a whole call if one coordinate strays outside 0..1, rounding errors included.
    sdlVertices_[i] = {{v.position.x, v.position.y},
                       {toByte(v.color.r), toByte(v.color.g), toByte(v.color.b), toByte(v.color.a)},
                       {std::clamp(v.uv.x, 0.0f, 1.0f), std::clamp(v.uv.y, 0.0f, 1.0f)}};
  }
}

bool Renderer::drawWithSdl(const DrawList::Batch& batch) {
  SDL_Renderer* sdl = backend_->sdl();
  SDL_Texture* texture = batch.texture ? batch.texture->sdlTexture(sdl) : nullptr;
  if (batch.texture && !texture) return false;  // could not be made on this renderer: skip, do not draw white
  if (texture) {
    const bool opaque = opaqueBatch(*batch.texture, list_.vertices().data() + batch.firstVertex, batch.vertexCount);
    // The blend mode belongs to the texture and outlasts the call, so it is set for each batch:
    // one texture can be drawn solid in one and faded in the next.
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
  // SDL returns 0 on success; a refused call yields false and is left out of geometryCalls.
  return SDL_RenderGeometry(sdl, texture, sdlVertices_.data() + batch.firstVertex, batch.vertexCount,
                            list_.indices().data() + batch.firstIndex, batch.indexCount) == 0;
}

}  // namespace eng
