/*
 * Calls Texture::releaseGpu on destruction, with the null that sdl() returns.
 */
#include "engine/render/SurfaceBackend.h"

#include "engine/render/Texture.h"

namespace eng {

SurfaceBackend::~SurfaceBackend() { Texture::releaseGpu(nullptr); }

}  // namespace eng
