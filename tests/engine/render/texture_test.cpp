#include <gtest/gtest.h>

#include <fstream>
#include <numeric>

#include "RenderWorld.h"
#include "engine/content/Assets.h"
#include "engine/render/DrawList.h"
#include "tests/engine/platform/TempDir.h"

using namespace eng;
using rendertest::pixelAt;
using rendertest::RenderWorld;
using rendertest::Rgba;

TEST(Texture, UploadReplacesThePixelsAndReadsBackTheSameBytes) {
  auto t = Texture::create(3, 2);
  EXPECT_EQ(t->readPixels(), std::vector<std::uint8_t>(24, 0));  // starts transparent black
  std::vector<std::uint8_t> bytes(24);
  // Every byte differs, so a swapped row or channel would show. Pixel (2, 1) starts at byte (1 * 3
  // + 2) * 4 = 20 and therefore holds 21 to 24.
  std::iota(bytes.begin(), bytes.end(), std::uint8_t{1});
  auto before = t->version();
  ASSERT_TRUE(t->upload(bytes.data(), bytes.size()));
  EXPECT_EQ(t->readPixels(), bytes);
  EXPECT_GT(t->version(), before);
  EXPECT_EQ(pixelAt(*t, 2, 1), (Rgba{21, 22, 23, 24}));  // row 1, column 2

  // Four bytes short of the 24 that 3 x 2 pixels need; the upload is refused and the earlier
  // pixels stay whole.
  std::vector<std::uint8_t> wrong(20, 9);
  EXPECT_FALSE(t->upload(wrong.data(), wrong.size()));
  EXPECT_EQ(t->readPixels(), bytes);
}

TEST(Texture, PixelsGoToTheGpuOnlyAfterTheyChange) {
  RenderWorld world;
  world.camera({0, 0, 0}, 4.5f);
  auto tex = rendertest::solid(20, 20, {1, 0, 0, 1});
  for (int i = 0; i < 5; ++i) world.sprite("S", Sprite::fromTexture(tex, {}, {0.5f, 0.5f}, 10), {});

  auto start = Texture::gpuUploads();
  world.renderer().draw();
  world.renderer().draw();
  EXPECT_EQ(Texture::gpuUploads() - start, 1u);  // one texture, five sprites, two frames

  // A streaming upload shows in the next frame.
  std::vector<std::uint8_t> green(20 * 20 * 4);
  for (std::size_t i = 0; i < green.size(); i += 4) green[i + 1] = green[i + 3] = 255;
  tex->upload(green.data(), green.size());
  // There is no draw() after the upload: readScreen() renders a frame itself, and that frame sends
  // the new pixels.
  auto screen = world.renderer().readScreen();
  EXPECT_EQ(Texture::gpuUploads() - start, 2u);
  EXPECT_EQ(pixelAt(*screen, 80, 45), (Rgba{0, 255, 0, 255}));
}

TEST(Texture, RectangleUploadCopiesOnlyItsPixelsInEitherRowOrderAndSendsOnlyThemToTheGpu) {
  RenderWorld world;
  world.camera({0, 0, 0}, 4.5f);
  auto tex = rendertest::solid(8, 4, {1, 0, 0, 1});
  world.sprite("S", Sprite::fromTexture(tex, {}, {0.5f, 0.5f}, 10), {});
  // Gets the first full upload out of the way, so the byte counts below hold just the rectangles.
  world.renderer().draw();
  const std::vector<std::uint8_t> red = tex->readPixels();

  // Laid out like the whole 8 x 4 texture, 128 bytes; a rectangle picks its part out of it.
  std::vector<std::uint8_t> buffer(8 * 4 * 4);
  std::iota(buffer.begin(), buffer.end(), std::uint8_t{0});
  struct Case {
    const char* what;
    Texture::RowOrder order;
    // Bottom up, buffer row 1 lands in texture row 4 - 1 - 1 = 2.
    int textureRow;  // where buffer row 1 lands
  };
  for (const Case& c : {Case{"top down", Texture::RowOrder::TopDown, 1}, Case{"bottom up", Texture::RowOrder::BottomUp, 2}}) {
    SCOPED_TRACE(c.what);
    // Puts the red pixels back and draws them before the counter is read, so neither the last
    // case's rectangle nor this reset is counted.
    ASSERT_TRUE(tex->upload(red.data(), red.size()));
    world.renderer().draw();
    auto bytesBefore = Texture::gpuUploadBytes();
    // Columns 2..4 of buffer row 1, and a rectangle hanging off the right edge cut to column 7.
    EXPECT_EQ(tex->uploadRect(buffer.data(), buffer.size(), {2, 1, 3, 1}, c.order), 12u);
    // Columns 7 to 11 are asked for but the texture ends at 7, so one pixel is copied; the result
    // is the number of bytes copied.
    EXPECT_EQ(tex->uploadRect(buffer.data(), buffer.size(), {7, 1, 5, 1}, c.order), 4u);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 8; ++x) {
        std::size_t at = static_cast<std::size_t>(y * 8 + x) * 4;
        bool copied = y == c.textureRow && ((x >= 2 && x <= 4) || x == 7);
        std::size_t from = static_cast<std::size_t>(8 + x) * 4;  // buffer row 1
        // Comparing the first byte of each pixel is enough: it is 255 in the red texture and
        // between 32 and 60 in buffer row 1.
        EXPECT_EQ(tex->pixels()[at], copied ? buffer[from] : red[at]) << x << ", " << y;
      }
    world.renderer().draw();
    // Two uploads before one draw are merged into their bounding rectangle, so the untouched
    // columns 5 and 6 travel too: 24 bytes sent for 16 copied.
    EXPECT_EQ(Texture::gpuUploadBytes() - bytesBefore, 6u * 4) << "the united rectangle: columns 2..7 of one row";
  }
  // Twelve bytes would hold the single pixel asked for, but the buffer must have the size of the
  // whole texture.
  std::vector<std::uint8_t> wrong(12);
  EXPECT_EQ(tex->uploadRect(wrong.data(), wrong.size(), {0, 0, 1, 1}), 0u);
  EXPECT_EQ(tex->uploadRect(buffer.data(), buffer.size(), {9, 0, 2, 2}), 0u) << "entirely outside";
}

TEST(Texture, CopyRectKeepsThePixelsInsideAndLeavesTheRestTransparent) {
  auto t = Texture::create(4, 3);
  std::vector<std::uint8_t> bytes(4 * 3 * 4);
  std::iota(bytes.begin(), bytes.end(), std::uint8_t{1});
  t->upload(bytes.data(), bytes.size());
  // The result keeps the requested 3 x 2 size; column 4 does not exist in the source, so the last
  // column stays empty.
  auto part = t->copyRect({2, 1, 3, 2});  // one column past the right edge
  ASSERT_EQ(part->width(), 3);
  ASSERT_EQ(part->height(), 2);
  EXPECT_EQ(pixelAt(*part, 0, 0), pixelAt(*t, 2, 1));
  EXPECT_EQ(pixelAt(*part, 1, 1), pixelAt(*t, 3, 2));
  EXPECT_EQ(pixelAt(*part, 2, 0), (Rgba{0, 0, 0, 0}));
}

TEST(Texture, QuadsBeyondTheTextureAreCutIntoPiecesInsideIt) {
  struct WrapCase {
    const char* what;
    Texture::Wrap wrap;
    float u0, u1;
    std::vector<std::pair<float, float>> pieces;  // u range of each piece, left to right
    std::vector<float> cutsAt;                    // pixel x where the pieces meet
  };
  // Repeat spreads 2.5 textures over 100 pixels, 40 each, hence cuts at 40 and 80. Clamp spreads a
  // u range of 2, so u = 0 falls at pixel 25 and u = 1 at 75, and the outer pieces hold the edge
  // value at both ends.
  const WrapCase cases[] = {
      {"repeat", Texture::Wrap::Repeat, 0, 2.5f, {{0, 1}, {0, 1}, {0, 0.5f}}, {40, 80}},
      {"clamp", Texture::Wrap::Clamp, -0.5f, 1.5f, {{0, 0}, {0, 1}, {1, 1}}, {25, 75}},
      {"inside", Texture::Wrap::Repeat, 0.25f, 0.75f, {{0.25f, 0.75f}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Texture t(2, 2);
    t.setWrap(c.wrap);
    // 100 pixels wide, 10 high.
    Vertex q[4] = {{{0, 0}, {}, {c.u0, 0}}, {{100, 0}, {}, {c.u1, 0}}, {{100, 10}, {}, {c.u1, 1}}, {{0, 10}, {}, {c.u0, 1}}};
    DrawList list;
    list.quad(&t, q);
    ASSERT_EQ(list.vertices().size(), c.pieces.size() * 4);
    // The pieces share one texture, so cutting must not cost further draw calls.
    ASSERT_EQ(list.batches().size(), 1u);
    for (std::size_t p = 0; p < c.pieces.size(); ++p) {
      // Each piece has four vertices in the order of the input quad: top left, top right, bottom
      // right, bottom left.
      const Vertex* v = &list.vertices()[p * 4];
      EXPECT_NEAR(v[0].uv.x, c.pieces[p].first, 1e-5f);
      EXPECT_NEAR(v[1].uv.x, c.pieces[p].second, 1e-5f);
      EXPECT_EQ(v[0].uv.y, 0);
      EXPECT_EQ(v[3].uv.y, 1);
      if (p > 0) {
        EXPECT_NEAR(v[0].position.x, c.cutsAt[p - 1], 1e-3f);
      }
    }
  }
}

TEST(Texture, LoadsPngAndSvgFiles) {
  std::string error;
  auto png = Texture::fromFile(rendertest::fixtures() + "/textures/stripes.png", error);
  ASSERT_TRUE(png) << error;
  EXPECT_EQ(png->width(), 4);
  EXPECT_EQ(png->height(), 2);
  EXPECT_EQ(pixelAt(*png, 1, 0), (Rgba{0, 255, 0, 255}));
  // Blue stays 255 at alpha 128: colours are not multiplied by alpha on loading.
  EXPECT_EQ(pixelAt(*png, 2, 1), (Rgba{0, 0, 255, 128}));

  // The SVG's viewBox is 40 x 20: red on the left half, green on the right.
  auto svg = Texture::fromFile(rendertest::fixtures() + "/sprites/box.svg", error);
  ASSERT_TRUE(svg) << error;
  EXPECT_EQ(svg->width(), 40);
  EXPECT_EQ(svg->height(), 20);
  EXPECT_EQ(pixelAt(*svg, 5, 10), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(pixelAt(*svg, 35, 10), (Rgba{0, 255, 0, 255}));
  // The last argument scales the SVG's own size, 40 x 20 to 80 x 40.
  auto big = Texture::fromFile(rendertest::fixtures() + "/sprites/box.svg", error, 2);
  ASSERT_TRUE(big) << error;
  EXPECT_EQ(big->width(), 80);
  EXPECT_EQ(big->height(), 40);

  EXPECT_FALSE(Texture::fromFile(rendertest::fixtures() + "/sprites/none.png", error));
  EXPECT_NE(error.find("none.png"), std::string::npos) << error;
}

// A decoded picture whose every pixel is opaque is drawn without blending, unless its sprite is faded.
TEST(Texture, OpaquePicturesAreFoundWhenDecodedAndStillBlendWhenFaded) {
  std::string error;
  // The round trip through PNG matters, because the opaque flag is set by decoding and not by
  // filling a texture in code.
  auto opaque = Texture::fromPngBytes(rendertest::solid(8, 8, {1, 0, 0, 1})->encodePng(), 64, error);
  ASSERT_TRUE(opaque) << error;
  EXPECT_TRUE(opaque->opaque());
  auto seeThrough = Texture::fromPngBytes(rendertest::solid(8, 8, {1, 0, 0, 0.5f})->encodePng(), 64, error);
  ASSERT_TRUE(seeThrough) << error;
  EXPECT_FALSE(seeThrough->opaque());
  EXPECT_FALSE(rendertest::solid(8, 8, {1, 0, 0, 1})->opaque()) << "only decoded pictures are looked at";

  RenderWorld world;
  world.camera({0, 0, 0}, 4.5f);  // blue background
  SpriteRenderer* shown = world.sprite("S", Sprite::fromTexture(opaque, {}, {0.5f, 0.5f}, 1), {});
  const int cx = Camera::screenWidth() / 2, cy = Camera::screenHeight() / 2;
  EXPECT_EQ(pixelAt(*world.renderer().readScreen(), cx, cy), (Rgba{255, 0, 0, 255}));
  // Half red over the blue background gives about 128 red and 127 blue. Drawing without blending
  // because the texture is opaque would leave pure red.
  shown->color.a = 0.5f;
  Rgba faded = pixelAt(*world.renderer().readScreen(), cx, cy);
  EXPECT_NEAR(faded.r, 128, 2);
  EXPECT_NEAR(faded.b, 127, 2);

  // Drops the flag without looking at the pixels, which are in fact still opaque here.
  opaque->markDirty();
  EXPECT_FALSE(opaque->opaque()) << "pixels written later may be transparent";
}

// A sprite's picture keeps only the renderer's copy once drawn; reading or writing it, or a new renderer,
// brings its pixels back (from the headless renderer's words, else decoded again), and the screen stays the same.
TEST(Texture, ASpritesPictureKeepsOnlyTheRenderersCopyAndComesBackWhenAskedFor) {
  RenderWorld world;
  world.camera({0, 0, 0}, 4.5f);
  auto sprite = world.engine.assets().get<Sprite>("sprites/box.svg");
  ASSERT_TRUE(sprite);
  Texture& picture = *sprite->texture;
  world.sprite("S", sprite, {-2, 0, 0});
  const std::vector<std::uint8_t> shown = world.renderer().readScreen()->pixels();
  EXPECT_FALSE(picture.holdsPixels()) << "let go once uploaded";

  std::string error;
  // At the size the sprite is shown on this (small) test screen.
  auto decoded = Texture::fromFile(rendertest::fixtures() + "/sprites/box.svg", error, world.engine.assets().pictureScale());
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(picture.pixels(), decoded->pixels()) << "a read brings them back";

  // The renderer losing its copy, with the pixels held (just read) and with them released.
  for (const char* when : {"held", "released"}) {
    Texture::releaseGpu(world.renderer().sdlRenderer());
    EXPECT_EQ(world.renderer().readScreen()->pixels(), shown) << "drawn the same, pixels " << when;
    EXPECT_FALSE(picture.holdsPixels()) << when;
  }

  std::uint8_t* first = picture.mutablePixels();  // top-left pixel to blue
  first[0] = 0, first[1] = 0, first[2] = 255;
  picture.markDirty();
  auto written = world.renderer().readScreen();
  EXPECT_TRUE(picture.holdsPixels()) << "a written picture keeps its pixels";
  EXPECT_EQ(picture.pixels()[2], 255);
  EXPECT_NE(written->pixels(), shown);

  auto stripes = world.engine.assets().get<Texture>("textures/stripes.png");
  ASSERT_TRUE(stripes);
  world.sprite("T", Sprite::fromTexture(stripes), {2, 0, 0});
  world.renderer().draw();
  EXPECT_TRUE(stripes->holdsPixels()) << "other textures (mesh materials, the mask canvas) keep theirs";
}

// Kept but not shown, a sprite's picture packs itself, letting go of its pixels and of the renderer's words,
// whether it was drawn before or not; drawn or read again it is the same picture, never decoded again. A
// written picture no longer matches its file and is not packed.
TEST(Texture, AKeptPictureIsPackedAndComesBackTheSameWithoutADecode) {
  const std::string file = rendertest::fixtures() + "/sprites/box.svg";
  for (const bool drawnFirst : {true, false}) {
    SCOPED_TRACE(drawnFirst ? "drawn before it was kept" : "never drawn before");
    std::string error;
    auto picture = Texture::fromFile(file, error);
    ASSERT_TRUE(picture) << error;
    const std::vector<std::uint8_t> pixels = picture->pixels();
    const std::size_t count = pixels.size() / 4;
    auto wordsOf = [&] {
      const RasterPicture& r = picture->rasterPicture();
      return std::vector<std::uint32_t>(r.pixels, r.pixels + count);
    };
    int decodes = 0;
    picture->releasePixelsOnceUploaded([&] {
      ++decodes;
      std::string ignored;
      return Texture::fromFile(file, ignored);
    });
    std::vector<std::uint32_t> words;
    if (drawnFirst) words = wordsOf();

    const std::size_t held = picture->keep();
    EXPECT_LT(held, picture->memoryBytes());
    EXPECT_FALSE(picture->holdsPixels());
    EXPECT_EQ(picture->pixels(), pixels) << "read again";
    if (!drawnFirst) words = wordsOf();
    EXPECT_EQ(picture->keep(), held) << "kept again";
    EXPECT_EQ(wordsOf(), words) << "drawn again";
    EXPECT_EQ(words[0], SoftwareRaster::packed(pixels.data()));
    EXPECT_EQ(decodes, 0);

    picture->mutablePixels()[3] = 7;
    picture->markDirty();
    EXPECT_EQ(picture->keep(), picture->memoryBytes()) << "a written picture keeps what it holds";
    EXPECT_EQ(picture->pixels()[3], 7);
  }
}

// An SVG is decoded at exactly the size that was checked, whatever else its viewBox or shapes suggest, and
// one refused by its counts costs no decode.
TEST(Texture, AnSvgIsDecodedAtExactlyItsCheckedSize) {
  eng::test::TempDir dir;
  const struct {
    const char* what;
    const char* svg;
    float scale;
    int width, height;
  } cases[] = {
      {"stated size", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20"/></svg>)", 1, 40, 20},
      {"a viewBox of another shape", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 400 400"><rect width="400" height="400"/></svg>)", 1, 40, 20},
      {"scaled", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50"><rect width="100" height="50"/></svg>)", 1.5f, 150, 75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = dir.path() + "/picture.svg";
    std::ofstream(file) << c.svg;
    std::string error;
    auto t = Texture::fromFile(file, error, c.scale);
    ASSERT_TRUE(t) << error;
    EXPECT_EQ(t->width(), c.width);
    EXPECT_EQ(t->height(), c.height);
  }
  std::string polygon = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4000" height="4000"><polygon points=")";
  for (int i = 0; i < 200000; ++i) polygon += std::to_string(i * 37 % 4000) + "," + std::to_string(i * 91 % 4000) + " ";
  std::ofstream(dir.path() + "/hard.svg") << polygon << R"("/></svg>)";
  std::string error;
  EXPECT_FALSE(Texture::fromFile(dir.path() + "/hard.svg", error));
  EXPECT_NE(error.find("numbers (path points)"), std::string::npos) << error;
}
