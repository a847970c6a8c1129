// SVG pictures rasterised in pieces: the very pixels SDL_image makes of the same file (every picture of the
// game), whatever the pieces' size, each piece stopping at its budget of work; and a picture decoded in pieces
// ahead of its use is the texture an immediate decode gives.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/render/DeferredPicture.h"
#include "engine/render/SvgRaster.h"
#include "engine/render/Texture.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/engine/render/RenderWorld.h"

using namespace eng;

namespace {

constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
const std::string kSprites = std::string(VETGAME_CONTENT_DIR) + "/sprites";

std::string readFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
};

// What SDL_image makes of `svg` fitted into `width` x `height`.
Picture sdlImage(const std::string& svg, int width, int height) {
  SDL_RWops* in = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(in, width, height);
  SDL_RWclose(in);
  Picture p;
  if (!surface) return p;
  EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_RGBA32);
  p.width = surface->w;
  p.height = surface->h;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    p.pixels.insert(p.pixels.end(), row, row + static_cast<std::size_t>(surface->w) * 4);
  }
  SDL_FreeSurface(surface);
  return p;
}

// The same in pieces of `budget` units; each piece's units in `pieces`.
Picture inPieces(const std::string& svg, int width, int height, std::size_t budget, std::vector<std::size_t>* pieces = nullptr) {
  SvgRaster raster(svg, width, height);
  EXPECT_FALSE(raster.failed());
  while (!raster.done()) {
    const std::size_t units = raster.step(budget);
    if (pieces) pieces->push_back(units);
  }
  EXPECT_EQ(raster.step(budget), 0u) << "nothing once done";
  return {raster.width(), raster.height(), raster.takePixels()};
}

std::vector<std::string> contentPictures() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kSprites))
    if (entry.path().extension() == ".svg") files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

// The file's declared size, as SDL_image reads it (its width and height at 96 dpi).
std::pair<float, float> ownSize(const std::string& file) {
  SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(in, 0, 0);
  SDL_RWclose(in);
  std::pair<float, float> size{surface ? surface->w : 0, surface ? surface->h : 0};
  if (surface) SDL_FreeSurface(surface);
  return size;
}

}  // namespace

// Every picture of the game at the size a small phone and a desktop window draw it (fit into a size given
// by its width and height, rounded), and the full-screen ones at the reference screen's size and at twice it.
TEST(SvgRaster, MakesSdlImagesPixelsOfEveryPictureOfTheGame) {
  const auto files = contentPictures();
  ASSERT_GT(files.size(), 100u);
  int compared = 0;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const std::string svg = readFile(file);
    const auto [w, h] = ownSize(file);
    ASSERT_GT(w, 0);
    std::vector<float> scales{0.37f};
    if (w * h >= 1000 * 600) scales.insert(scales.end(), {1.0f, 2.0f});
    for (float scale : scales) {
      const int width = static_cast<int>(std::ceil(w * scale)), height = static_cast<int>(std::ceil(h * scale));
      const Picture expected = sdlImage(svg, width, height);
      const Picture made = inPieces(svg, width, height, kAll);
      ASSERT_EQ(made.width, expected.width) << "at " << scale;
      ASSERT_EQ(made.height, expected.height) << "at " << scale;
      ASSERT_TRUE(made.pixels == expected.pixels) << "at " << scale;
      ++compared;
    }
  }
  EXPECT_GT(compared, static_cast<int>(files.size()));
}

// Cut anywhere, the picture is the same; and a piece does its budget's work and stops, going past it by no
// more than the largest piece that cannot be cut (one row of a shape, or a shape's outline).
TEST(SvgRaster, PiecesOfAnySizeMakeTheWholePictureAndStopAtTheirBudget) {
  for (const char* name : {"ui/menu_background.svg", "lion/bath_background.svg", "ui/loading_advert.svg"}) {
    SCOPED_TRACE(name);
    const std::string svg = readFile(kSprites + "/" + name);
    const int width = 900, height = 500;
    const Picture whole = inPieces(svg, width, height, kAll);
    std::vector<std::size_t> smallest;
    ASSERT_TRUE(inPieces(svg, width, height, 1, &smallest).pixels == whole.pixels);
    const std::size_t uncut = *std::max_element(smallest.begin(), smallest.end());
    EXPECT_LT(uncut, static_cast<std::size_t>(width) * 3) << "a piece that cannot be cut is about a row";
    for (std::size_t budget : {std::size_t{7}, std::size_t{1000}, std::size_t{60'000}}) {
      SCOPED_TRACE(budget);
      std::vector<std::size_t> pieces;
      ASSERT_TRUE(inPieces(svg, width, height, budget, &pieces).pixels == whole.pixels);
      ASSERT_GT(pieces.size(), 1u);
      for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        EXPECT_GE(pieces[i], budget) << "piece " << i << " stopped early";
        EXPECT_LT(pieces[i], budget + uncut) << "piece " << i << " went on past its budget";
      }
      EXPECT_LT(pieces.back(), budget + uncut);
    }
  }
}

TEST(SvgRaster, WhatCannotBeParsedFails) {
  for (const char* svg : {"", "<svg width=\"0\" height=\"0\"></svg>", "not a picture"}) {
    SCOPED_TRACE(svg);
    SvgRaster raster(svg, 10, 10);
    EXPECT_TRUE(raster.failed());
    EXPECT_TRUE(raster.done());
    EXPECT_EQ(raster.step(100), 0u);
    EXPECT_TRUE(raster.takePixels().empty());
  }
}

// Texture::Decode in pieces and a picture decoded ahead in pieces give the texture fromRead gives: pixels,
// size, opacity; and a picture asked for part way through is finished at once, not begun again. A PNG is one
// piece.
TEST(SvgRaster, APictureDecodedInPiecesIsTheTextureOfAnImmediateDecode) {
  test::TempDir dir;
  const std::string png = dir.path() + "/picture.png";
  {
    std::string error;
    auto drawn = Texture::fromFile(rendertest::fixtures() + "/sprites/box.svg", error, 1.5f);
    ASSERT_TRUE(drawn) << error;
    std::ofstream(png, std::ios::binary) << drawn->encodePng();
  }
  struct Case {
    std::string file;
    float scale;
  };
  // The loading bar at 0.37 fits two pixels narrower than it declares: the rest of its texture is transparent.
  for (const Case& c : {Case{kSprites + "/common/vet_room.svg", 0.5f}, Case{kSprites + "/ui/loading_advert.svg", 1},
                        Case{kSprites + "/ui/loading_bar_fill.svg", 0.37f}, Case{rendertest::fixtures() + "/sprites/box.svg", 2},
                        Case{png, 1}}) {
    SCOPED_TRACE(c.file);
    const bool svg = c.file.ends_with(".svg");
    std::string error;
    auto now = Texture::fromFile(c.file, error, c.scale);
    ASSERT_TRUE(now) << error;
    auto read = Texture::readPicture(c.file, error);
    ASSERT_TRUE(read) << error;
    Texture::Decode decode(*read, c.scale);
    int pieces = 0;
    while (decode.step(500)) ++pieces;
    EXPECT_EQ(pieces > 1, svg);
    auto made = decode.take(error);
    ASSERT_TRUE(made) << error;
    EXPECT_EQ(made->width(), now->width());
    EXPECT_EQ(made->height(), now->height());
    EXPECT_EQ(made->opaque(), now->opaque());
    EXPECT_TRUE(made->pixels() == now->pixels());
    EXPECT_FALSE(decode.take(error)) << "handed out once";

    std::vector<std::weak_ptr<DeferredPicture>> later;
    auto deferred = Texture::deferredFromFile(c.file, error, c.scale, later);
    ASSERT_TRUE(deferred) << error;
    const std::size_t decodedBefore = Texture::picturesDecoded();
    EXPECT_EQ(deferred->decodeStep(), svg) << "an SVG's first piece reads the file; more is left";
    EXPECT_EQ(deferred->decoded(), !svg);
    EXPECT_TRUE(deferred->pixels() == now->pixels()) << "asked for part way: finished";
    EXPECT_EQ(Texture::picturesDecoded(), decodedBefore + 1) << "decoded once";
    EXPECT_FALSE(deferred->decodeStep()) << "nothing left";
  }
}

TEST(SvgRaster, APictureRefusedInPiecesIsRefusedAsAnImmediateDecodeIs) {
  std::string error;
  auto read = Texture::readPicture(rendertest::fixtures() + "/sprites/box.svg", error);
  ASSERT_TRUE(read) << error;
  const float tooBig = 1000;  // past the largest side decoded
  std::string immediate;
  EXPECT_EQ(Texture::fromRead(*read, immediate, tooBig), nullptr);
  Texture::Decode decode(*read, tooBig);
  EXPECT_FALSE(decode.step(kAll));
  std::string pieces;
  EXPECT_EQ(decode.take(pieces), nullptr);
  EXPECT_FALSE(pieces.empty());
  EXPECT_EQ(pieces, immediate);
}
