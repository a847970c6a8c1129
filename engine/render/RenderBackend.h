#pragma once
// RenderBackend: where the Renderer draws. Two kinds: a window (WindowBackend), drawn by an SDL_Renderer, and
// a picture in memory for headless runs and screenshots (SurfaceBackend), drawn by the engine's own
// SoftwareRaster. Creation, the output size and presenting differ; the Renderer hands both the same DrawList.
struct SDL_Renderer;

namespace eng {

class SoftwareRaster;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // The SDL renderer that draws (null when the engine draws in software itself).
  virtual SDL_Renderer* sdl() const = 0;
  // The picture the engine draws into itself (null when an SDL renderer draws).
  virtual SoftwareRaster* raster() { return nullptr; }
  // Size of what is drawn into, in pixels.
  virtual void outputSize(int& width, int& height) const = 0;
  // Shows the finished frame (a window flips its buffers; a picture in memory already holds it).
  virtual void present() = 0;
  virtual bool headless() const = 0;
};

}  // namespace eng
