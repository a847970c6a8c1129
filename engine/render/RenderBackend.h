#pragma once
// RenderBackend: where the Renderer's SDL_Renderer draws. Two kinds: a window (WindowBackend) and a
// software surface for headless runs and screenshots (SurfaceBackend). The Renderer draws the same way
// through either; only creation, the output size and presenting differ.
struct SDL_Renderer;

namespace eng {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual SDL_Renderer* sdl() const = 0;
  // Size of what is drawn into, in pixels.
  virtual void outputSize(int& width, int& height) const = 0;
  // Shows the finished frame (a window flips its buffers; a surface already holds the picture).
  virtual void present() = 0;
  virtual bool headless() const = 0;
};

}  // namespace eng
