/*
 * Draws strings into textures, starting SDL_ttf and opening fonts only when a string first needs
 * them. render() answers from a map of weak references and falls back to rasterise(), which gets
 * its font from font(). The cache owns the fonts but not the textures, which live as long as a
 * caller holds them.
 */
#include "engine/ui/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace eng {

FontCache& FontCache::shared() {
  static FontCache cache;
  return cache;
}

FontCache::~FontCache() {
  // Fonts have to be closed before TTF_Quit(); sizes that failed to open are stored as null and
  // skipped.
  for (auto& [size, f] : fonts_)
    if (f) TTF_CloseFont(f);
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontCache::font(int pixelSize) {
  if (failed_) return nullptr;
  // Also returns a stored null, so a size that failed is neither retried nor logged again.
  if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
  if (!ttfStarted_) {
    if (TTF_Init() != 0) {
      failed_ = true;
      Log::warning(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
      return nullptr;
    }
    ttfStarted_ = true;
  }
  TTF_Font* f = TTF_OpenFont(kFontFile, pixelSize);
  if (!f)
    Log::warning(std::string("text: cannot open ") + kFontFile + " at " + std::to_string(pixelSize) +
                 " pixels: " + TTF_GetError());
  fonts_[pixelSize] = f;
  return f;
}

std::shared_ptr<Texture> FontCache::render(const std::string& text, int pixelSize, Text::Align align) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  Key key{text, pixelSize, align};
  if (auto it = strings_.find(key); it != strings_.end())
    if (auto held = it->second.lock()) return held;
  // Expired entries are swept only on a miss, which is the only time the map can grow.
  std::erase_if(strings_, [](const auto& entry) { return entry.second.expired(); });
  auto texture = rasterise(text, pixelSize, align);
  // A failure is not stored, so the next request for the same string tries again.
  if (texture) strings_[key] = texture;
  return texture;
}

std::shared_ptr<Texture> FontCache::rasterise(const std::string& text, int pixelSize, Text::Align align) {
  TTF_Font* f = font(pixelSize);
  if (!f) return nullptr;
  int wrapAlign = align == Text::Align::Left ? TTF_WRAPPED_ALIGN_LEFT
                  : align == Text::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                : TTF_WRAPPED_ALIGN_CENTER;
  TTF_SetFontWrappedAlign(f, wrapAlign);
  SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (!drawn) {
    Log::warning("text: cannot draw \"" + text + "\": " + TTF_GetError());
    return nullptr;
  }
  // RGBA32 means the bytes lie in the order R, G, B, A on any platform.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return nullptr;
  auto texture = Texture::create(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  std::uint8_t* target = texture->mutablePixels();
  const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  // Surface rows may be padded, so pitch can exceed width * 4; copying row by row leaves the
  // padding out.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(target + static_cast<std::size_t>(y) * row, source + static_cast<std::size_t>(y) * rgba->pitch, row);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  texture->markDirty();
  ++rasterCount_;
  return texture;
}

}  // namespace eng
