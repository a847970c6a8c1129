// Hit testing, button clicks and the selected control, driven through injected pointer input.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using eng::Vec2;

// The three images overlap on purpose. Under covers 100 to 300 on both axes, Over 150 to 350, and
// Child, placed from Under's corner, 100 to 140. So (250, 120) lies in Under alone, because its y
// is above Over's top edge, while (200, 200) lies in both.
TEST(UiHitTest, TopmostRaycastTargetWins) {
  uitest::UiScene ui;
  eng::GameObject& front = ui.canvas->gameObject();
  eng::Image* under = ui.addImage("Under", front, 100, 100, 200, 200);
  eng::Image* over = ui.addImage("Over", front, 150, 150, 200, 200);  // later sibling: on top
  eng::Image* child = ui.addImage("Child", under->gameObject(), 0, 0, 40, 40);

  EXPECT_EQ(ui.engine.ui().hit({250, 120}), under);
  EXPECT_EQ(ui.engine.ui().hit({200, 200}), over);
  EXPECT_EQ(ui.engine.ui().hit({110, 110}), child);  // children draw over their parent
  EXPECT_EQ(ui.engine.ui().hit({50, 50}), nullptr);

  over->raycastTarget = false;
  EXPECT_EQ(ui.engine.ui().hit({200, 200}), under);
  // Switching Under off must take its child along, which is why (110, 110) finds nothing although
  // Child itself was never changed.
  under->gameObject().setActive(false);
  EXPECT_EQ(ui.engine.ui().hit({200, 200}), nullptr);
  EXPECT_EQ(ui.engine.ui().hit({110, 110}), nullptr);
}

// All the images cover the same 100 x 100 square, so at (50, 50) only the order of the canvases
// can decide the hit.
TEST(UiHitTest, CanvasesBySortingOrderThenSceneOrder) {
  uitest::UiScene ui;
  eng::Canvas* high = ui.canvas;  // first in the scene
  high->sortingOrder = 5;
  eng::Canvas* low = ui.addCanvas("Low", 0);
  eng::Canvas* sameAsHigh = ui.addCanvas("Same", 5);
  eng::Image* onHigh = ui.addImage("OnHigh", high->gameObject(), 0, 0, 100, 100);
  eng::Image* onLow = ui.addImage("OnLow", low->gameObject(), 0, 0, 100, 100);
  EXPECT_EQ(ui.engine.ui().hit({50, 50}), onHigh);

  eng::Image* onSame = ui.addImage("OnSame", sameAsHigh->gameObject(), 0, 0, 100, 100);
  EXPECT_EQ(ui.engine.ui().hit({50, 50}), onSame);  // equal orders: the later canvas is on top

  // With the first canvas at -1 and the third disabled, the canvas with order 0 is the highest one
  // left.
  high->sortingOrder = -1;
  sameAsHigh->setEnabled(false);
  EXPECT_EQ(ui.engine.ui().hit({50, 50}), onLow);
}

TEST(UiHitTest, PointerOverUiFollowsThePrimaryPointer) {
  uitest::UiScene ui;
  ui.addImage("Panel", ui.canvas->gameObject(), 0, 0, 100, 100);
  ui.addRect("Label", ui.canvas->gameObject(), 500, 500, 100, 100)->gameObject().addComponent<eng::Text>();
  ui.press({50, 50});
  EXPECT_TRUE(ui.engine.ui().pointerOverUI());
  // The release also moves the pointer, to a point inside the label's rectangle (500 to 600), so
  // the false result comes from the Text and not from empty space.
  ui.release({550, 550});  // a Text is no raycast target by default
  EXPECT_FALSE(ui.engine.ui().pointerOverUI());
}

// Two buttons side by side, each counting its clicks through `clicked`.
class ButtonClicks : public testing::Test {
 protected:
  ButtonClicks() {
    a = makeButton("A", 100);
    b = makeButton("B", 400);
    ui.addImage("Panel", ui.canvas->gameObject(), 700, 100, 200, 100);  // UI, but no control
    ui.engine.frame();  // buttons start
  }
  // The handler keeps its own copy of the name, since the parameter may be a temporary that is
  // gone before the first click. Appending to one string records which buttons were clicked, how
  // often and in what order.
  eng::Button* makeButton(const std::string& name, float x) {
    eng::Image* image = ui.addImage(name, ui.canvas->gameObject(), x, 100, 200, 100);
    auto* button = image->gameObject().addComponent<eng::Button>();
    button->clicked.subscribe([this, name] { clicks += name; });
    return button;
  }
  eng::Image* image(eng::Button* button) { return button->gameObject().getComponent<eng::Image>(); }

  uitest::UiScene ui;
  eng::Button* a = nullptr;
  eng::Button* b = nullptr;
  std::string clicks;
  // These are the centres of the rectangles made in the constructor: A spans x 100 to 300, B 400
  // to 600 and the panel 700 to 900, all with y 100 to 200. The last point lies outside all three.
  const Vec2 onA{200, 150}, onB{500, 150}, onPanel{800, 150}, nowhere{50, 600};
};

// A press on a button that is not interactable clicks nothing; it is reported as refused (a locked card shakes).
TEST_F(ButtonClicks, ClickNeedsPressAndReleaseOnTheSameInteractableButton) {
  struct Case {
    const char* name;
    Vec2 press, release;
    bool interactable;
    std::string clicks;
    int refused = 0;
  };
  int refused = 0;
  a->refused.subscribe([&refused] { ++refused; });
  for (const Case& c : {Case{"same button", onA, onA, true, "A"}, Case{"released elsewhere", onA, nowhere, true, ""},
                        Case{"released on another button", onA, onB, true, ""},
                        Case{"pressed elsewhere", nowhere, onA, true, ""},
                        Case{"not interactable", onA, onA, false, "", 1},
                        Case{"elsewhere while not interactable", nowhere, onA, false, ""}}) {
    SCOPED_TRACE(c.name);
    clicks.clear();
    refused = 0;
    a->interactable = c.interactable;
    ui.press(c.press);
    ui.release(c.release);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(refused, c.refused);
    EXPECT_FALSE(a->pressed());
  }
}

// The press is accepted here, unlike in the table's last row, so a check made only at press time
// would let this click through.
TEST_F(ButtonClicks, TurningInteractableOffWhileHeldCancelsTheClick) {
  ui.press(onA);
  EXPECT_TRUE(a->pressed());
  a->interactable = false;
  ui.release(onA);
  EXPECT_EQ(clicks, "");
}

TEST_F(ButtonClicks, LooksTintTheTargetImage) {
  a->pressedColor = {0.5f, 0.5f, 0.5f, 1};
  a->disabledColor = {0.2f, 0.2f, 0.2f, 0.5f};
  ui.press(onA);
  EXPECT_EQ(image(a)->tint, a->pressedColor);
  EXPECT_EQ(image(a)->color, (eng::Color{1, 1, 1, 1}));  // the image's own colour is left alone
  ui.release(onA);
  EXPECT_EQ(image(a)->tint, a->normalColor);
  a->interactable = false;
  // The disabled look is checked after a frame, not straight after the assignment.
  ui.engine.frame();
  EXPECT_EQ(image(a)->tint, a->disabledColor);
  // The image's own alpha is 1 and the disabled tint's is 0.5, so the drawn alpha of 0.5 shows
  // that the tint reaches the drawn colour.
  EXPECT_EQ(image(a)->drawColor().a, 0.5f);
}

TEST_F(ButtonClicks, SelectedIsTheLastClickedControlUntilAPressElsewhere) {
  eng::UiSystem& sys = ui.engine.ui();
  EXPECT_EQ(sys.selected(), nullptr);
  ui.tap(onA);
  EXPECT_EQ(sys.selected(), &a->gameObject());
  ui.press(onA);  // pressing the selected control again is not elsewhere
  ui.release(nowhere);
  EXPECT_EQ(sys.selected(), &a->gameObject());
  ui.press(onB);  // another control, even without a click
  EXPECT_EQ(sys.selected(), nullptr);
  ui.release(onB);
  EXPECT_EQ(sys.selected(), &b->gameObject());
  ui.press(onPanel);  // UI without a control counts as elsewhere
  EXPECT_EQ(sys.selected(), nullptr);
  ui.release(onPanel);
  // Selects A again, so that the press on empty space has a selection to clear.
  ui.tap(onA);
  ui.press(nowhere);
  EXPECT_EQ(sys.selected(), nullptr);
}

// Logs the gesture on a world object's collider: "down", "drag" and "up".
class GestureLog : public eng::Component {
 public:
  explicit GestureLog(std::string* log) : log_(log) {}
  void onPointerDown(const eng::PointerEvent&) override { *log_ += "down "; }
  void onPointerDrag(const eng::PointerEvent&) override { *log_ += "drag "; }
  void onPointerUp(const eng::PointerEvent&) override { *log_ += "up "; }

 private:
  std::string* log_;
};

// A press on a UI element is the UI's: the world object under it hears nothing of the press, nor of its drag or
// release, even when the finger slides off the UI; a press beside the UI is the object's.
TEST_F(ButtonClicks, APressTheUiTakesReachesNoColliderUnderIt) {
  std::string gestures;
  eng::GameObject* toy = ui.scene().createObject("Toy");
  toy->addComponent<GestureLog>(&gestures);
  ui.engine.input().setPointerQuery([toy](Vec2) { return std::vector<eng::GameObject*>{toy}; });  // under everything
  struct Case {
    const char* name;
    Vec2 press, release;
    std::string clicks, gestures;
    bool taken;
  };
  for (const Case& c : {Case{"on a button", onA, onA, "A", "", true},
                        Case{"on a button, slid off onto the world", onA, nowhere, "", "", true},
                        Case{"on a picture that is no control", onPanel, onPanel, "", "", true},
                        Case{"beside the UI", nowhere, nowhere, "", "down drag up ", false},
                        Case{"beside the UI, slid onto a button", nowhere, onB, "", "down drag up ", false}}) {
    SCOPED_TRACE(c.name);
    clicks.clear();
    gestures.clear();
    ui.press(c.press);
    EXPECT_EQ(ui.engine.input().pressTaken(), c.taken);
    ui.press(c.release);  // held, moved
    ui.release(c.release);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(gestures, c.gestures);
  }
}

TEST_F(ButtonClicks, ChildGraphicsBelongToTheirButton) {
  eng::Image* icon = ui.addImage("Icon", a->gameObject(), 10, 10, 20, 20);
  EXPECT_EQ(eng::UiSystem::buttonOf(*icon), a);
  // The icon starts 10 units inside A's corner at (100, 100) and covers 110 to 130, so this tap
  // lands on the icon and has to be passed up to the button.
  ui.tap({115, 115});
  EXPECT_EQ(clicks, "A");
}

}  // namespace
