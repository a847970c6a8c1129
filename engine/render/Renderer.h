#pragma once
// Renderer: draws the main camera's view, in a window or into a software surface (headless).
//
// A frame: clear to the main camera's background colour; gather the enabled renderables on active objects of
// the running scenes; sort them (see Renderable.h); let each append its triangles to the DrawList; append the
// screen layers (the UI, then the platform overlay, as the engine sets them) after the world; hand the list,
// one run of triangles that share a texture at a time, to SDL_RenderGeometry (a window) or to the engine's own
// SoftwareRaster (headless: upright quads drawn a row at a time, see SoftwareRaster.h). The DrawList and the
// other frame buffers keep their capacity, and a texture's pixels go to the renderer-side copy only after they
// change, so a steady frame neither allocates nor uploads.
//
// Headless, draw() is not called each frame; screenshot(), readScreen() and Camera::renderToTexture() draw
// what they need when they are called.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ScreenInsets.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace eng {

struct EngineConfig;
class Camera;
class GameObject;
class Renderable;
class RenderBackend;
class SoftwareRaster;
class Texture;

class Renderer {
 public:
  // Opens the window, or (config.headless) makes a software picture of config.width x config.height.
  // Throws std::runtime_error when neither can be made.
  explicit Renderer(const EngineConfig& config);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // What is drawn over the world, in screen pixels, in order. The engine sets them once (the UI, then the
  // platform overlay); every frame, screenshot and readScreen appends them after the world.
  using ScreenLayer = std::function<void(DrawList& out)>;
  void setScreenLayers(std::vector<ScreenLayer> layers) { screenLayers_ = std::move(layers); }

  // Draws the frame and shows it.
  void draw();
  // Draws the current frame into a PNG file; false (and a logged error) when it cannot be written.
  bool screenshot(const std::string& file);
  // Draws the current frame and returns its pixels as a texture (row 0 at the top).
  std::shared_ptr<Texture> readScreen();
  // Draws the running scenes through `camera` (no UI) into a new picture of width x height.
  std::shared_ptr<Texture> renderToTexture(const Camera& camera, int width, int height);

  // Size of the output in pixels: the window or the headless picture (the picture being rendered into while
  // renderToTexture runs).
  int width() const;
  int height() const;
  bool headless() const;
  // The screen's safe area as the device reports it (the engine passes it on every frame), kept within a
  // quarter of the output at each edge; none while rendering into a texture.
  void setSafeArea(ScreenInsets insets) { safeArea_ = insets; }
  ScreenInsets safeArea() const;
  SDL_Renderer* sdlRenderer() const;  // null headless
  // Makes or refreshes the renderer's copy of `texture` now, rather than at its first draw.
  void upload(Texture& texture);

  // The renderables the next frame draws, in draw order (tests and tools).
  std::vector<Renderable*> drawOrder();

  struct FrameStats {
    int renderables = 0;     // submitted this frame
    int geometryCalls = 0;   // runs of triangles drawn (SDL_RenderGeometry calls in a window)
    int vertices = 0;
    int indices = 0;
  };
  const FrameStats& lastFrame() const { return stats_; }
  // What the last frame drew (tests): vertices in SDL pixels, batches by texture.
  const DrawList& lastDrawList() const { return list_; }

 private:
  struct DrawItem {
    Renderable* renderable;
    int layer, order, sequence;
  };
  void renderFrame(const Camera* camera, bool withUi);
  void gatherRenderables();
  void gatherFrom(GameObject& root);
  void flush();
  void convertVertices();
  bool drawWithSdl(const DrawList::Batch& batch);
  static bool opaqueBatch(const Texture& texture, const Vertex* vertices, int count);
  // What the frame is drawn into in software: the headless screen or, during renderToTexture, the picture
  // being made; null when an SDL renderer draws.
  SoftwareRaster* raster() const;
  std::shared_ptr<Texture> readPixels();

  std::unique_ptr<RenderBackend> backend_;
  std::vector<ScreenLayer> screenLayers_;
  int targetWidth_ = 0, targetHeight_ = 0;  // set while rendering into a texture
  ScreenInsets safeArea_;
  SoftwareRaster* offscreen_ = nullptr;     // headless, while rendering into a texture
  DrawList list_;
  std::vector<DrawItem> items_;
  std::vector<GameObject*> stack_;
  std::vector<SDL_Vertex> sdlVertices_;
  FrameStats stats_;
};

}  // namespace eng
