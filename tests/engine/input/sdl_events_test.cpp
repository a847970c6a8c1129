// The window-mode event source, fed through SDL's own event queue (no window needed).
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/runtime/Engine.h"
#include "engine/input/Input.h"

namespace {

using eng::Vec2;

// Two inputs exist side by side: the engine's headless one, and a windowed one that reads SDL's
// queue when a test calls pollEvents.
class SdlEvents : public testing::Test {
 protected:
  SdlEvents() : engine(headless()), input(windowed()) {}
  void SetUp() override {
    // ASSERT macros return from the function, which a constructor does not allow, so this is done
    // in SetUp. Flushing removes events queued earlier that would otherwise be polled as part of
    // the test.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
  static eng::EngineConfig headless() {
    eng::EngineConfig c;
    c.loadSceneList = false;
    return c;  // 1280 x 720: the screen size the events are converted with
  }
  static eng::EngineConfig windowed() {
    eng::EngineConfig c = headless();
    c.headless = false;
    return c;
  }
  // SDL copies the event into its queue, so passing a local is fine. A result of 1 means queued, 0
  // filtered out, and negative an error.
  static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static void mouseButton(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  // SDL gives finger coordinates as fractions of the window from 0 to 1, unlike mouse coordinates,
  // which are pixels.
  static void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    push(e);
  }
  static void key(SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    push(e);
  }

  eng::Engine engine;  // its own input is headless and leaves SDL's queue alone
  eng::Input input;
};

TEST_F(SdlEvents, MouseIsThePrimaryPointerAndTouchZeroWithYFlipped) {
  // Skipped where a touch device is present, as the expectations here are for a mouse that also
  // acts as touch 0.
  if (SDL_GetNumTouchDevices() > 0) GTEST_SKIP() << "this machine has a touch device";
  mouseButton(true, 100, 20);  // 20 pixels below the top
  ASSERT_TRUE(input.pollEvents());
  EXPECT_TRUE(input.primaryDown());
  // SDL counts y from the top and the engine from the bottom: 720 - 20 = 700.
  EXPECT_EQ(input.primaryPosition(), (Vec2{100, 700}));
  ASSERT_EQ(input.touches().size(), 1u);
  EXPECT_EQ(input.touches()[0].fingerId, 0);

  mouseButton(false, 100, 20);
  input.pollEvents();
  EXPECT_TRUE(input.primaryUp());
  EXPECT_EQ(input.touches()[0].phase, eng::TouchPhase::Ended);
}

TEST_F(SdlEvents, FingersKeepTheirIdsAndBecomePixels) {
  finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f);
  input.pollEvents();
  ASSERT_EQ(input.touches().size(), 1u);
  EXPECT_EQ(input.touches()[0].fingerId, 7);
  EXPECT_EQ(input.touches()[0].position, (Vec2{320, 540}));
  EXPECT_TRUE(input.primaryDown());  // the first finger down is the primary pointer
  EXPECT_EQ(input.primaryPosition(), (Vec2{320, 540}));

  finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
  input.pollEvents();
  EXPECT_EQ(input.touches()[0].phase, eng::TouchPhase::Moved);
  EXPECT_EQ(input.touches()[0].deltaPosition, (Vec2{320, -180}));
}

// A phone's browser lost one lift (the page lost focus mid-touch): SDL lists no finger, but the game still held
// it. The next finger lifts it first, so it neither keeps the primary pointer nor, with multi-touch off, shuts
// out every later finger; SDL's mouse made from fingers is not the primary pointer (it stops pressing for good
// once it has lost a release).
TEST_F(SdlEvents, AFingerWhoseLiftWasLostNeverBlocksTheNextOne) {
  input.setMultiTouch(false);
  finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f);
  input.pollEvents();
  ASSERT_TRUE(input.primaryDown());

  finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f);  // 7's lift never came
  input.pollEvents();
  EXPECT_TRUE(input.primaryUp());
  input.pollEvents();
  EXPECT_TRUE(input.primaryDown());
  EXPECT_EQ(input.primaryPosition(), (Vec2{640, 360}));
  ASSERT_EQ(input.touches().size(), 1u);
  EXPECT_EQ(input.touches()[0].fingerId, 8);

  SDL_Event emulated{};
  emulated.type = SDL_MOUSEBUTTONUP;
  emulated.button.button = SDL_BUTTON_LEFT;
  emulated.button.which = SDL_TOUCH_MOUSEID;
  push(emulated);
  input.pollEvents();
  EXPECT_TRUE(input.primaryHeld());  // only finger 8's own lift ends the press
  finger(SDL_FINGERUP, 8, 0.5f, 0.5f);
  input.pollEvents();
  EXPECT_TRUE(input.primaryUp());
}

TEST_F(SdlEvents, EscapeAndAndroidBackAreTheBackKeyAndQuitEndsTheRun) {
  key(SDLK_ESCAPE);
  input.pollEvents();
  EXPECT_TRUE(input.keyDown(eng::Key::Escape));

  SDL_Event up{};
  up.type = SDL_KEYUP;
  up.key.keysym.sym = SDLK_ESCAPE;
  // Both key codes map to the same engine key, so Escape has to be released first. Otherwise the
  // back key would count as still held and give no new press.
  push(up);
  input.pollEvents();
  key(SDLK_AC_BACK);
  input.pollEvents();
  EXPECT_TRUE(input.keyDown(eng::Key::Escape));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  // The return value is the signal to stop: false once a quit event has been read.
  EXPECT_FALSE(input.pollEvents());
}

}  // namespace
