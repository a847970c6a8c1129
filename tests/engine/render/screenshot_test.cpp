#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>

#include "RenderWorld.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"

using namespace eng;
using rendertest::pixelAt;
using rendertest::RenderWorld;
using rendertest::Rgba;
using rendertest::solid;

namespace {

constexpr Rgba kBlue{0, 0, 255, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kMagenta{255, 0, 255, 255},
    kYellow{255, 255, 0, 255}, kCyan{0, 255, 255, 255};

std::shared_ptr<Sprite> square(Color c) { return Sprite::fromTexture(solid(20, 20, c), {}, {0.5f, 0.5f}, 10); }

// 160 x 90 pixels at 10 pixels a unit, world (0, 0) at pixel (80, 45) (y down), over a blue background.
struct SmallScene : RenderWorld {
  SmallScene() {
    camera({0, 0, -10}, 4.5f, {0, 0, 1, 1});
    sprite("Red", square({1, 0, 0, 1}), {3, 1, 0});                // pixels x 100..120, y 25..45
    sprite("Green", square({0, 1, 0, 1}), {4, 1, 0}, 1);            // higher order, over Red: x 110..130
    sprite("Magenta", square({1, 0, 1, 1}), {1.5f, 1, 0});          // same order, later: over Red, x 85..105
    sprite("Ghost", square({1, 1, 1, 1}), {-4, 2, 0})->color = {1, 1, 1, 0.5f};  // x 30..50, y 15..35

    // Left half red, right half green; flipped it shows green on the left.
    auto halves = solid(20, 20, {1, 0, 0, 1});
    for (int y = 0; y < 20; ++y)
      for (int x = 10; x < 20; ++x) {
        std::uint8_t* p = halves->mutablePixels() + (y * 20 + x) * 4;
        p[0] = 0;
        p[1] = 255;
      }
    halves->markDirty();
    sprite("Flipped", Sprite::fromTexture(halves, {}, {0.5f, 0.5f}, 10), {-4, -2, 0})->flipX = true;  // y 55..75

    auto* line = scene().createObject("Line")->addComponent<LineRenderer>();
    line->positions = {{1, -3, 0}, {6, -3, 0}};  // pixels x 90..140 at y 75, 6 pixels thick
    line->setWidth(0.6f);
    line->setColor({1, 1, 0, 1});

    GameObject* quad = scene().createObject("Quad");
    quad->setLocalPosition({-6.5f, -3.5f, 0});  // pixels x 10..20, y 75..85
    quad->addComponent<MeshRenderer>()->material.setTexture("_MainTex", solid(2, 2, {0, 1, 1, 1}));
  }
};

std::shared_ptr<Texture> readPng(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  auto t = Texture::create(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(t->mutablePixels() + y * rgba->w * 4, static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return t;
}

void expectClose(Rgba actual, Rgba expected, int tolerance) {
  EXPECT_NEAR(actual.r, expected.r, tolerance) << actual;
  EXPECT_NEAR(actual.g, expected.g, tolerance) << actual;
  EXPECT_NEAR(actual.b, expected.b, tolerance) << actual;
}

}  // namespace

TEST(Screenshot, SmallSceneIsSavedAsPngWithEachThingWhereItBelongs) {
  SmallScene world;
  std::string file = (std::filesystem::path(::testing::TempDir()) / "render_shots" / "small.png").string();
  std::filesystem::remove(file);
  ASSERT_TRUE(world.renderer().screenshot(file));
  auto shot = readPng(file);
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width(), 160);
  ASSERT_EQ(shot->height(), 90);

  EXPECT_EQ(pixelAt(*shot, 60, 50), kBlue);
  EXPECT_EQ(pixelAt(*shot, 107, 35), kRed);
  EXPECT_EQ(pixelAt(*shot, 115, 35), kGreen);    // higher order on top
  EXPECT_EQ(pixelAt(*shot, 102, 35), kMagenta);  // same order: later in the scene on top
  EXPECT_EQ(pixelAt(*shot, 125, 35), kGreen);
  expectClose(pixelAt(*shot, 40, 25), {128, 128, 255, 255}, 3);  // half-transparent white over blue
  EXPECT_EQ(pixelAt(*shot, 33, 65), kGreen);  // flipped
  EXPECT_EQ(pixelAt(*shot, 47, 65), kRed);
  EXPECT_EQ(pixelAt(*shot, 115, 75), kYellow);
  EXPECT_EQ(pixelAt(*shot, 115, 70), kBlue);
  EXPECT_EQ(pixelAt(*shot, 15, 80), kCyan);

  // The screen read into a texture is the same picture.
  auto screen = world.renderer().readScreen();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->pixels(), shot->pixels());
}

TEST(Screenshot, HiddenThingsAreNotDrawnAndAFailedWriteIsReported) {
  SmallScene world;
  world.scene().find("Red")->setActive(false);
  world.scene().find("Magenta")->getComponent<SpriteRenderer>()->setEnabled(false);
  auto screen = world.renderer().readScreen();
  EXPECT_EQ(pixelAt(*screen, 107, 35), kBlue);
  EXPECT_EQ(pixelAt(*screen, 95, 35), kBlue);

  Log::clear();
  EXPECT_FALSE(world.renderer().screenshot(rendertest::fixtures() + "/sprites/box.svg/shot.png"));
  EXPECT_TRUE(Log::contains("cannot write screenshot"));
}

TEST(Screenshot, CameraRendersIntoAPictureOfItsOwnAspect) {
  SmallScene world;
  // 90 x 90: the view is 9 units wide, so world (0, 0) sits at pixel (45, 45).
  auto picture = Camera::main()->renderToTexture(90, 90);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 90);
  EXPECT_EQ(pixelAt(*picture, 72, 30), kRed);
  EXPECT_EQ(pixelAt(*picture, 88, 30), kGreen);
  // The screen is back to its own size afterwards.
  EXPECT_EQ(Camera::screenWidth(), 160);
  EXPECT_EQ(pixelAt(*world.renderer().readScreen(), 72, 30), kBlue);
}

TEST(MeshRenderer, FindsTheTextureCoordinateOfAWorldPoint) {
  RenderWorld world;
  GameObject* o = world.scene().createObject("Canvas");
  o->setLocalPosition({2, 3, 0});
  o->setLocalScale({2, 2, 1});
  auto* mesh = o->addComponent<MeshRenderer>();
  Vec2 uv;
  ASSERT_TRUE(mesh->uvAt({2.5f, 3.25f, 0}, uv));
  EXPECT_NEAR(uv.x, 0.75f, 1e-5f);
  EXPECT_NEAR(uv.y, 0.625f, 1e-5f);
  EXPECT_FALSE(mesh->uvAt({3.1f, 3, 0}, uv));
  EXPECT_FLOAT_EQ(mesh->bounds().max().x, 3);
}
