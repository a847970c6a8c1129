#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "RenderWorld.h"

using namespace eng;
using rendertest::pixelAt;
using rendertest::Rgba;

// The window backend, run on SDL's dummy video driver (no display), or on a real display when
// VETGAME_WINDOW_TEST is set: it must open its window, draw the same picture as the software backend and
// give the video subsystem back when it goes.
TEST(WindowBackend, OpensTheGameWindowAndDrawsTheScene) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  bool dummy = driver && std::strcmp(driver, "dummy") == 0;
  if (!dummy && !std::getenv("VETGAME_WINDOW_TEST"))
    GTEST_SKIP() << "would open a real window: set SDL_VIDEODRIVER=dummy, or VETGAME_WINDOW_TEST=1 to allow it";
  {
    EngineConfig config = rendertest::headlessConfig(1280, 720);
    config.headless = false;
    Log::setEcho(false);
    Engine engine(config);
    EXPECT_FALSE(engine.renderer().headless());
    SDL_Window* window = SDL_RenderGetWindow(engine.renderer().sdlRenderer());
    ASSERT_TRUE(window);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Animal Vet");
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE);
    EXPECT_EQ(Camera::screenWidth(), 1280);
    EXPECT_EQ(Camera::screenHeight(), 720);

    engine.scenes().setBuilder([](const std::string& name) { return std::make_unique<Scene>(name); });
    engine.scenes().loadNow("Window");
    GameObject* cam = engine.scenes().active()->createObject("Camera");
    cam->addComponent<Camera>()->backgroundColor = {0, 0, 1, 1};
    GameObject* box = engine.scenes().active()->createObject("Box");
    box->addComponent<SpriteRenderer>()->sprite = Sprite::fromTexture(rendertest::solid(100, 100, {1, 0, 0, 1}));
    engine.frame();  // draws and presents in window mode
    auto screen = engine.renderer().readScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(pixelAt(*screen, 640, 360), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(*screen, 10, 10), (Rgba{0, 0, 255, 255}));
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}
