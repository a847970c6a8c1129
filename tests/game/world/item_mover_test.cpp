// The item mover and the camera pan, driven by a finger through MainScript's events: which object is taken,
// the drag limits and height scaling, the release 0.05 s after the lift, the world-busy lock, and the pan that
// never shows beyond the background and freezes while something is held.
#include "WorldFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace worldtest {
namespace {

// Builds a small world with a floor, two drag stops, an item mover and a panning camera, then
// feeds it finger input and checks where objects and the view end up. A test places its items and
// runs frames before it presses, moves and releases. Landing takes further time after the release,
// so checks on it first let seconds pass. CornerDrops runs the same world at a chosen screen size
// with a UI button added. The held item and the two stop flags are static, shared by the mover,
// the camera and the tests.
class Mover : public WorldTest {
 protected:
  explicit Mover(eng::Vec2 screen = {1280, 720}) : WorldTest(screen) {
    GameObject* movers = make("Movers");
    // The object stays inactive until both stops are set, so the mover never becomes active with
    // null limits.
    movers->setActive(false);
    mover = movers->addComponent<vet::ItemMover>();
    mover->isScalingEffectUse = false;
    mover->leftStop = make("LeftStop", {-14, 0, 0});
    mover->rightStop = make("RightStop", {14, 0, 0});
    movers->setActive(true);
    pan = eng::Camera::main()->gameObject().addComponent<vet::CameraController>();
    // Centred on y = -3 and 3 high, the floor reaches from -4.5 up to -1.5; the drops below rely
    // on that top edge.
    floor = ground("Floor", {0, -3, 0}, {30, 3});
    frames();
  }
  GameObject* cameraObject() const { return &eng::Camera::main()->gameObject(); }

  vet::ItemMover* mover = nullptr;
  vet::CameraController* pan = nullptr;
  GameObject* floor = nullptr;
};

TEST_F(Mover, TakesTheObjectWhoseVisibleOwnPartsReachHighestAndDropsItAfterTheLift) {
  auto* back = item("Back", {0, -3, 0}, {1, 8});
  auto* front = item("Front", {0.2f, -3, 0}, {5});
  // Hiding Back's second part takes its order 8 out of the contest, which leaves 1 against Front's
  // 5.
  back->gameObject().getComponentsInChildren<eng::SpriteRenderer>(true)[1]->color.a = 0;
  frames();
  press({0.1f, -3, 0});
  EXPECT_EQ(vet::ItemMover::selectedItem.get(), &front->gameObject());
  EXPECT_TRUE(vet::ItemMover::stop);
  EXPECT_EQ(front->gameObject().getComponent<eng::SpriteRenderer>()->sortingLayerName, "Drag_Layer");
  // Front stands at x = 0.2 and was pressed at 0.1, so it keeps 0.1 ahead of the finger: 3.1 + 0.1
  // = 3.2.
  moveTo({3.1f, -2.5f, 0}, 6);
  expectNear(front->gameObject().position(), {3.2f, -2.5f, 0}, 0.02f);  // the grab offset is kept
  release();
  EXPECT_TRUE(vet::ItemMover::selectedItem) << "still held for 0.05 s";
  seconds(0.1f);
  EXPECT_FALSE(vet::ItemMover::selectedItem);
  EXPECT_FALSE(vet::ItemMover::stop) << "landed on the floor it was dropped on";
  EXPECT_EQ(front->gameObject().getComponent<eng::SpriteRenderer>()->sortingLayerName, "Default");
}

TEST_F(Mover, AnObjectLetGoWithAPartPastTheScreensSideLandsWhollyInView) {
  auto* car = item("Car", {0, -3, 0}, {0}, {2, 1});
  frames();
  float edge = eng::Camera::main()->halfWidth();
  // The car is 2 wide, so the finger holds it 0.9 left of its centre. With the finger 0.05 inside
  // the screen's edge the centre is 0.85 past it and the right side 1.85 past it, still well short
  // of the drag stop at 14.
  press({-0.9f, -3, 0});  // by its left end
  moveTo({edge - 0.05f, -3, 0}, 8);
  EXPECT_GT(car->gameObject().getComponent<eng::BoxCollider>()->bounds().max().x, edge) << "held, it reaches past";
  release();
  seconds(0.1f);
  EXPECT_NEAR(car->gameObject().getComponent<eng::BoxCollider>()->bounds().max().x, edge, 1e-3f);
  EXPECT_FALSE(vet::ItemMover::stop);
}

// A button in the screen's bottom-left corner, as the friends button stands, 200 pixels square.
struct CornerDrop {
  const char* what;
  eng::Vec2 screen;
  Vec3 from, to;   // where the toy is taken and let go (world; the camera shows x -6.7 to 6.7 at 4:3)
  bool nearButton; // else it must rest exactly where it would without the button
};

class CornerDrops : public Mover, public testing::WithParamInterface<CornerDrop> {
 protected:
  // The parameter is already available here because googletest sets it before it constructs the
  // fixture; the screen size must be known when the world is built.
  CornerDrops() : Mover(GetParam().screen) {
    GameObject* canvas = make("Canvas");
    canvas->addComponent<eng::Canvas>();
    GameObject* button = make("FriendsButton", {}, canvas);
    auto* rt = button->addComponent<eng::RectTransform>();
    // Anchors and pivot at zero pin the button's own bottom-left corner to that of the canvas.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->sizeDelta = {200, 200};
    button->addComponent<eng::Image>();
    button->addComponent<eng::Button>();
    buttonRect = rt->screenRect();
  }
  eng::ScreenRect buttonRect;
};

TEST_P(CornerDrops, AToyLetGoUnderAButtonRestsWhollyClearOfIt) {
  const CornerDrop& c = GetParam();
  auto* toy = item("Toy", c.from);
  frames();
  press(c.from);
  moveTo(c.to, 8);
  // A toy that was never taken would still lie at its start, clear of the button, so the pick-up
  // has to be proved before the drop is judged.
  ASSERT_EQ(vet::ItemMover::selectedItem.get(), &toy->gameObject());
  release();
  seconds(1);
  EXPECT_FALSE(vet::ItemMover::stop);
  const eng::Bounds b = toy->gameObject().getComponent<eng::BoxCollider>()->bounds();
  const eng::Camera* camera = eng::Camera::main();
  const Vec3 low = camera->worldToScreen(Vec3(b.min())), high = camera->worldToScreen(Vec3(b.max()));
  // The button fills the screen's corner, so comparing the toy's left and bottom sides is enough:
  // it is clear once it lies wholly to the right of the button or wholly above it.
  const bool under = low.x < buttonRect.x + buttonRect.w && low.y < buttonRect.y + buttonRect.h;
  EXPECT_FALSE(under) << c.what << ": the toy's screen box " << low.x << "," << low.y << " to " << high.x << ","
                      << high.y;
  EXPECT_GE(low.x, 0) << c.what << ": in view";
  // On the floor it was let go on, or fallen onto the floor's line: only moved sideways.
  const float restY = c.to.y < -1.5f ? c.to.y : -3;
  EXPECT_NEAR(toy->gameObject().position().y, restY, 1e-3f) << c.what;
  // At 4:3 a world unit is 76.8 pixels, so the 200 pixel button covers about 2.6 units from the
  // left edge at -6.67. The toy's left side must then rest near x = -4.06.
  if (c.nearButton)
    EXPECT_NEAR(b.min().x, camera->screenToWorld({buttonRect.x + buttonRect.w, 0, 0}).x, 0.05f)
        << c.what << ": moved the least way, to the button's edge";
  else
    EXPECT_NEAR(toy->gameObject().position().x, c.to.x, 1e-3f) << c.what << ": where it was let go";
}

INSTANTIATE_TEST_SUITE_P(
    Mover, CornerDrops,
    testing::Values(CornerDrop{"4:3, let go on the floor under the button", {1024, 768}, {0, -3.5f, 0}, {-5.5f, -3.5f, 0}, true},
                    CornerDrop{"4:3, let go above the button, falls under it", {1024, 768}, {0, 1, 0}, {-5.5f, 1, 0}, true},
                    CornerDrop{"4:3, let go half over the button's edge", {1024, 768}, {0, -3.5f, 0}, {-4, -3.5f, 0}, true},
                    CornerDrop{"16:9, let go on the floor away from buttons", {1280, 720}, {0, -3.5f, 0}, {-4, -3.5f, 0}, false},
                    CornerDrop{"16:9, let go above the floor away from buttons", {1280, 720}, {0, 1, 0}, {-4, 1, 0}, false}));

// Both targets lie far outside the limits, so the result shows the clamp alone: x = 40 stops at
// the right stop's 14, and y = -20 and 20 stop at -6 and 6.
TEST_F(Mover, KeepsTheHeldObjectWithinTheDragLimits) {
  auto* toy = item("Toy", {0, -3, 0});
  frames();
  press({0, -3, 0});
  moveTo({0, -20, 0}, 4);
  EXPECT_NEAR(toy->gameObject().position().y, -6, 0.01f) << "half the background's height below the camera";
  moveTo({40, 20, 0}, 4);
  expectNear(toy->gameObject().position(), {14, 6, 0}, 0.01f);
  release();
}

TEST_F(Mover, ScalesWithHeightBetweenItsLimits) {
  mover->isScalingEffectUse = true;
  mover->TopYLimit = 3;  // cancels out of the formula
  GameObject* o = make("Probe");
  // The expected scale is 0.4 - 0.3 * y, held between 0.4 and 1. At y = -1 that gives 0.7; y = 1
  // would give 0.1 and is raised to 0.4, and y = -3 would give 1.3 and is cut to 1.
  for (auto [y, s] : std::vector<std::pair<float, float>>{{1, 0.4f}, {0, 0.4f}, {-1, 0.7f}, {-2, 1}, {-3, 1}}) {
    o->setPosition({0, y, 0});
    mover->ChangeMyScaleAccordingToWorld(*o);
    EXPECT_NEAR(o->localScale().x, s, 1e-4f) << "at y = " << y;
  }
}

// Each lock is tried alone and undone before the next, so a refused press has just one possible
// cause.
TEST_F(Mover, NothingIsTakenWhileTheWorldIsBusyOrAPopUpOwnsTheInput) {
  auto* toy = item("Toy", {0, -3, 0});
  frames();
  vet::ItemMover::stop = true;
  press({0, -3, 0});
  EXPECT_FALSE(vet::ItemMover::selectedItem);
  release();
  vet::ItemMover::stop = false;
  vet::GameManager::Instance().ForUI = true;
  press({0, -3, 0});
  EXPECT_FALSE(vet::ItemMover::selectedItem);
  release();
  vet::GameManager::Instance().ForUI = false;
  toy->isAllowToDrag = false;
  press({0, -3, 0});
  EXPECT_FALSE(vet::ItemMover::selectedItem);
  release();
}

TEST_F(Mover, APickUpTakesOverFromALandingStillUnderWay) {
  auto* toy = item("Toy", {0, 3, 0});
  frames();
  press({0, 3, 0});
  release();
  seconds(0.2f);  // falling toward the floor
  // The fall still holds the world busy, and with the flag set the second press would be refused.
  vet::ItemMover::stop = false;  // as a locker's touch end would
  Vec3 midFall = toy->gameObject().position();
  press(midFall);
  moveTo({-5, 2, 0}, 10);
  // A fall that was still running would pull the toy down during this wait, so holding at y = 2
  // shows that the pick-up ended it.
  seconds(0.5f);
  expectNear(toy->gameObject().position(), {-5, 2, 0}, 0.02f);
  release();
  seconds(0.7f);
  expectNear(toy->gameObject().position(), {-5, -3, 0}, 0.02f);
  EXPECT_FALSE(vet::ItemMover::stop);
}

// Static flags outlive a scene, so a lock left closed would carry over into the next one. Adding
// just a new mover must open the camera's lock as well as its own.
TEST_F(Mover, ANewSceneStartsWithTheLocksOpen) {
  vet::ItemMover::stop = true;
  vet::CameraController::stop = true;
  make("NextMovers")->addComponent<vet::ItemMover>();
  frames();
  EXPECT_FALSE(vet::ItemMover::stop);
  EXPECT_FALSE(vet::CameraController::stop);
}

TEST_F(Mover, TheCameraPansWithTheFingerButNeverBeyondTheBackgroundAndNotWhileHolding) {
  float half = eng::Camera::main()->halfWidth();
  EXPECT_NEAR(pan->minimum_CameraX, -15 + half, 1e-3f);
  EXPECT_NEAR(pan->maximum_CameraX, 15 - half, 1e-3f);
  // The finger works in pixels here: the camera moves under it. 72 pixels make a world unit.
  auto finger = [&](bool down, float x, float y) {
    engine.input().injectFinger(0, down, {x, y});
    frames();
  };
  finger(true, 800, 500);
  // Four steps of 36 pixels make 144 pixels, or 2 world units. The finger goes left, so the camera
  // goes right, to x = 2.
  for (int k = 1; k <= 4; ++k) finger(true, 800 - 36 * k, 500);
  EXPECT_NEAR(cameraObject()->position().x, 2, 0.02f) << "the background stays under the finger";
  // A further 1600 pixels would be over 22 units, far more than the room left, so the camera has
  // to stop at its maximum.
  for (int k = 1; k <= 4; ++k) finger(true, 656 - 400 * k, 500);
  EXPECT_NEAR(cameraObject()->position().x, pan->maximum_CameraX, 1e-3f);
  finger(false, 0, 500);
  float x = cameraObject()->position().x;
  item("Toy", {x, -3, 0});
  frames();
  // The toy was placed at the camera's own x, so it shows at the middle of the screen, 640. Its y
  // of -3 is 2 units above the view's bottom edge, which is 144 pixels.
  finger(true, 640, 144);
  for (int k = 1; k <= 4; ++k) finger(true, 640 - 50 * k, 144);
  EXPECT_NEAR(cameraObject()->position().x, x, 1e-3f);
  finger(false, 440, 144);
  // The object is let go 0.05 s after the lift, so the camera's lock is read only after that
  // delay.
  seconds(0.1f);
  EXPECT_FALSE(vet::CameraController::stop);
}

}  // namespace
}  // namespace worldtest
