// Injected pointer, touch and key input as components see it frame by frame.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/input/Input.h"

namespace {

using eng::TouchPhase;
using eng::Vec2;

class InputFrames : public testing::Test {
 protected:
  InputFrames() : engine(config()), input(engine.input()) {}
  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.loadSceneList = false;
    return c;
  }
  // "D" pressed, "H" held, "U" released, "-" none: the primary pointer's state this frame.
  std::string primary() const {
    std::string s;
    if (input.primaryDown()) s += "D";
    if (input.primaryHeld()) s += "H";
    if (input.primaryUp()) s += "U";
    return s.empty() ? "-" : s;
  }
  std::vector<TouchPhase> phases() const {
    std::vector<TouchPhase> out;
    for (const eng::Touch& t : input.touches()) out.push_back(t.phase);
    return out;
  }
  std::vector<int> fingers() const {
    std::vector<int> out;
    for (const eng::Touch& t : input.touches()) out.push_back(t.fingerId);
    return out;
  }

  eng::Engine engine;
  eng::Input& input;
};

TEST_F(InputFrames, DownAndUpInDifferentFramesGivePressedHeldReleased) {
  input.injectFinger(0, true, {10, 20});
  engine.frame();
  EXPECT_EQ(primary(), "DH");
  EXPECT_EQ(phases(), std::vector{TouchPhase::Began});
  EXPECT_EQ(input.primaryPosition(), (Vec2{10, 20}));

  engine.frame();
  EXPECT_EQ(primary(), "H");
  EXPECT_EQ(phases(), std::vector{TouchPhase::Stationary});

  input.injectFinger(0, true, {15, 20});
  input.injectFinger(0, true, {30, 25});  // two moves in a frame: the last position counts
  engine.frame();
  EXPECT_EQ(primary(), "H");
  ASSERT_EQ(phases(), std::vector{TouchPhase::Moved});
  EXPECT_EQ(input.touches()[0].deltaPosition, (Vec2{20, 5}));

  input.injectFinger(0, false, {40, 25});
  engine.frame();
  EXPECT_EQ(primary(), "U");
  EXPECT_EQ(phases(), std::vector{TouchPhase::Ended});
  EXPECT_EQ(input.primaryPosition(), (Vec2{40, 25}));

  engine.frame();
  EXPECT_EQ(primary(), "-");
  EXPECT_TRUE(input.touches().empty());
}

TEST_F(InputFrames, AQuickTapStillTakesAPressedAndAReleasedFrame) {
  input.injectFinger(0, true, {5, 5});
  input.injectFinger(0, false, {5, 5});
  input.injectFinger(0, true, {7, 7});  // and a second tap queued behind it
  input.injectFinger(0, false, {7, 7});
  std::string seen;
  for (int i = 0; i < 5; ++i) {
    engine.frame();
    seen += primary() + " ";
  }
  EXPECT_EQ(seen, "DH U DH U - ");
}

TEST_F(InputFrames, OtherFingersAreTouchesButNotThePrimaryPointer) {
  input.injectFinger(3, true, {100, 100});
  engine.frame();
  EXPECT_EQ(primary(), "-");
  input.injectFinger(0, true, {1, 1});
  engine.frame();
  EXPECT_EQ(fingers(), (std::vector{3, 0}));
  EXPECT_EQ(primary(), "DH");
}

TEST_F(InputFrames, MultiTouchOffReportsOnlyTheFirstFinger) {
  input.setMultiTouch(false);
  input.injectFinger(1, true, {100, 100});
  input.injectFinger(0, true, {200, 200});  // second finger: ignored, also as the primary pointer
  engine.frame();
  EXPECT_EQ(fingers(), std::vector{1});
  EXPECT_EQ(primary(), "-");

  input.injectFinger(1, false, {100, 100});
  input.injectFinger(0, true, {210, 200});  // still the same ignored press, even with finger 1 gone
  engine.frame();
  EXPECT_EQ(phases(), std::vector{TouchPhase::Ended});
  engine.frame();
  EXPECT_TRUE(input.touches().empty());
  EXPECT_EQ(primary(), "-");

  input.injectFinger(0, false, {210, 200});
  engine.frame();
  input.injectFinger(0, true, {50, 50});  // a fresh press with nothing else down counts
  engine.frame();
  EXPECT_EQ(fingers(), std::vector{0});
  EXPECT_EQ(primary(), "DH");

  input.setMultiTouch(true);
  input.injectFinger(2, true, {60, 60});
  engine.frame();
  EXPECT_EQ(fingers(), (std::vector{0, 2}));
}

TEST_F(InputFrames, BackKeyGoesDownOnceAndIsHeldForAtLeastAFrame) {
  input.injectKey(eng::Key::Escape, true);
  engine.frame();
  EXPECT_TRUE(input.keyDown(eng::Key::Escape));
  input.injectKey(eng::Key::Escape, true);  // still held: no second press
  engine.frame();
  EXPECT_FALSE(input.keyDown(eng::Key::Escape));
  EXPECT_TRUE(input.keyHeld(eng::Key::Escape));
  input.injectKey(eng::Key::Escape, false);
  engine.frame();
  EXPECT_FALSE(input.keyHeld(eng::Key::Escape));
  input.injectKey(eng::Key::Escape, true);  // a quick press and release: down and held for a frame
  input.injectKey(eng::Key::Escape, false);
  engine.frame();
  EXPECT_TRUE(input.keyDown(eng::Key::Escape));
  EXPECT_TRUE(input.keyHeld(eng::Key::Escape));
  engine.frame();
  EXPECT_FALSE(input.keyHeld(eng::Key::Escape));
}

}  // namespace
