#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/content/Assets.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneLoader.h"
#include "engine/render/DeferredPicture.h"
#include "engine/render/PictureInfo.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

std::vector<float> numbers(const nlohmann::json& j, std::size_t count, const std::string& where) {
  if (!j.is_array() || j.size() != count) throw ContentError(where + ": expected " + std::to_string(count) + " numbers");
  std::vector<float> out;
  for (auto& v : j) {
    if (!v.is_number()) throw ContentError(where + ": expected " + std::to_string(count) + " numbers");
    out.push_back(v.get<float>());
  }
  return out;
}

// Reads "<file>.json" into the sprite; throws ContentError naming the sidecar and the field.
void readSidecar(Sprite& sprite, const std::string& file, const std::string& shownName) {
  nlohmann::json doc = SceneLoader::readJsonFile(file, shownName);
  if (!doc.is_object()) throw ContentError(shownName + ": expected an object");
  for (auto& [key, value] : doc.items()) {
    std::string where = shownName + ": field \"" + key + "\"";
    if (key == "pixelsPerUnit") {
      if (!value.is_number() || value.get<float>() <= 0) throw ContentError(where + ": expected a number above 0");
      sprite.pixelsPerUnit = value.get<float>();
    } else if (key == "pivot") {
      auto p = numbers(value, 2, where);
      sprite.pivot = {p[0], p[1]};
    } else if (key == "border") {
      auto b = numbers(value, 4, where);
      for (int i = 0; i < 4; ++i) sprite.border[i] = b[static_cast<std::size_t>(i)];
    } else if (key == "filter") {
      std::string f = value.is_string() ? value.get<std::string>() : "";
      if (f != "Point" && f != "Linear") throw ContentError(where + ": expected \"Point\" or \"Linear\"");
      // The filter belongs to the texture and not to the sprite, so sprite.texture must be set
      // before the sidecar is read.
      sprite.texture->setFilter(f == "Point" ? Texture::Filter::Point : Texture::Filter::Linear);
    } else {
      // An unknown key is an error, so a misspelt field does not pass unnoticed. Fields handled
      // before it have already changed the sprite, which withSidecar then drops by returning null.
      throw ContentError(where + ": unknown field (known: pixelsPerUnit, pivot, border, filter)");
    }
  }
}

}  // namespace

std::shared_ptr<Sprite> Sprite::loadAsset(Assets& assets, const std::string& path, std::string& error) {
  std::string file = assets.fullPath(path);
  DeferredPicture::Collect* later = DeferredPicture::Collect::current();
  // Read once: what the file declares sizes the sprite, and its bytes are what is decoded.
  auto read = Texture::readPicture(file, error);
  if (!read) return nullptr;
  const PictureInfo declared = read->info;
  // SVG art is drawn at the size it is shown on this screen, within the largest picture the engine decodes.
  float scale = 1;
  if (declared.format == PictureInfo::Format::Svg && (later || assets.pictureScale() != 1))
    scale = std::min(assets.pictureScale(),
                     static_cast<float>(PictureInfo::kMaxSide / std::max({std::ceil(declared.width), std::ceil(declared.height), 1.0})));
  // A sprite's picture is only drawn: once the renderer holds it, that copy is the one kept (decoded again
  // from the file should its pixels be needed and not be at hand).
  auto releaseOnceUploaded = [file, scale](Texture& texture) {
    texture.releasePixelsOnceUploaded([file, scale] {
      std::string ignored;
      return Texture::fromFile(file, ignored, scale);
    });
  };
  auto texture = later ? Texture::deferredFromRead(std::move(*read), error, scale, later->pictures)
                       : Texture::fromRead(std::move(*read), error, scale);
  if (!texture) return nullptr;
  releaseOnceUploaded(*texture);
  if (scale == 1 && !later) {
    auto sprite = fromTexture(texture, {0, 0, texture->width(), texture->height()});
    sprite->path = path;
    return withSidecar(sprite, file, path, error);
  }
  // Rasterised at another size, or later: the geometry comes from the size the file declares.
  const int w = static_cast<int>(std::ceil(declared.width)), h = static_cast<int>(std::ceil(declared.height));
  auto sprite = fromTexture(texture, {0, 0, w, h});
  sprite->sheetSize = {static_cast<float>(w), static_cast<float>(h)};
  sprite->path = path;
  return withSidecar(sprite, file, path, error);
}

std::shared_ptr<Sprite> Sprite::withSidecar(std::shared_ptr<Sprite> sprite, const std::string& file,
                                            const std::string& path, std::string& error) {
  if (std::string sidecar = file + ".json"; std::filesystem::exists(sidecar)) {
    try {
      readSidecar(*sprite, sidecar, path + ".json");
    } catch (const ContentError& e) {
      error = e.what();
      return nullptr;
    }
  }
  return sprite;
}

Vec2 Sprite::sheet() const {
  // A recorded size wins over the texture's, since the two differ once a picture is rasterised at
  // another scale.
  if (sheetSize.x > 0 && sheetSize.y > 0) return sheetSize;
  return texture ? Vec2{static_cast<float>(texture->width()), static_cast<float>(texture->height())} : Vec2{0, 0};
}

std::size_t Sprite::memoryBytes() const { return texture ? texture->memoryBytes() : 0; }

std::size_t Sprite::keep() {
  if (!texture) return 0;
  return texture.use_count() == 1 ? texture->keep() : texture->memoryBytes();
}

std::shared_ptr<Sprite> Sprite::fromTexture(std::shared_ptr<Texture> texture, PixelRect region, Vec2 pivot,
                                            float pixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  // A region with neither side above zero stands for the whole texture; one with a single such
  // side is kept as given.
  if (texture && region.w <= 0 && region.h <= 0) region = {0, 0, texture->width(), texture->height()};
  sprite->texture = std::move(texture);
  sprite->region = region;
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return sprite;
}

}  // namespace eng
