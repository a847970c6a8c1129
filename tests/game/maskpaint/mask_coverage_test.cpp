// Coverage of the mask canvas: the measurement every 30th dab, the percentage, completion in remove and
// paint-in mode, the horse care steps it moves on, and the companion listener.
#include <gtest/gtest.h>

#include <random>

#include "MaskWorld.h"
#include "game/maskpaint/CanvasSteps.h"

using vettest::MaskWorld;

namespace {

// Horse care steps that record what a finished canvas called.
class RecordingSteps : public eng::Component, public vet::CanvasSteps {
 public:
  // Calls are kept in order and added up across canvases, so a test compares the whole history so
  // far rather than the last call.
  std::vector<std::string> calls;
  void CutterDone() override { calls.push_back("CutterDone"); }
  void FirstCheck() override { calls.push_back("FirstCheck"); }
  void SecondCheck() override { calls.push_back("SecondCheck"); }
};

class MaskCoverageTest : public MaskWorld {
 protected:
  // A canvas whose first `clear` pixels (in buffer order) start transparent, with a recording listener.
  vet::LumaroMasking* measured(int clear, bool remove, float complete, const std::string& name = "Canvas") {
    // The predicate numbers the pixels row by row, so `clear` is the exact count of transparent
    // ones: 512 on a 64 x 32 canvas is its first 8 rows.
    auto* c = canvas(picture(kW, kH, [clear](int x, int y) { return y * kW + x < clear; }),
                     [&](vet::LumaroMasking& m) {
                       m.IsRemove = remove;
                       m.Complete = complete;
                     },
                     name);
    // The subscription does more than record: without a listener the canvas neither stores a
    // percentage nor completes, so tests that expect completion depend on it.
    c->OnPrecentageAlphaChange.subscribe([this](float p) { reported.push_back(p); });
    return c;
  }
  // Dabs that change nothing (far off the canvas) but count toward the next measurement.
  static void idleDabs(vet::LumaroMasking& c, int n) {
    for (int i = 0; i < n; ++i) c.DrawCircle(-1000, -1000);
  }
  std::vector<float> reported;
};

}  // namespace

TEST_F(MaskCoverageTest, MeasuresEveryThirtiethDabAsTwoHundredTimesTheTransparentShareMinusOneHundred) {
  // 512 of 2048 pixels is 0.25, and 200 * 0.25 - 100 = -50. A percentage cannot pass 100, so a
  // threshold of 200 is out of reach and the canvas stays open for the second measurement.
  auto* c = measured(512, true, 200);  // a quarter transparent; never completes
  idleDabs(*c, 29);
  EXPECT_TRUE(reported.empty());
  idleDabs(*c, 1);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_FLOAT_EQ(reported[0], -50);
  EXPECT_FLOAT_EQ(c->TotalPainted, -50);
  // The radius exceeds the canvas, so one dab at (10, 10) reaches every pixel. The idle dabs still
  // miss, because -1000 + 999 = -1 lies left of column 0.
  c->SetBrushSize(999);
  idleDabs(*c, 29);
  c->DrawCircle(10, 10);  // the 60th dab clears everything
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_FLOAT_EQ(reported[1], 100);
  EXPECT_FALSE(c->completed);
}

TEST_F(MaskCoverageTest, WithoutListenersNothingIsReportedAndNothingCompletes) {
  auto* c = canvas(picture(), [](vet::LumaroMasking& m) {
    m.IsRemove = true;
    // With 0 as the threshold a cleared canvas at 100 would complete at once, so only the absent
    // listener can explain why it doesn't.
    m.Complete = 0;
  });
  c->SetBrushSize(999);
  // 90 dabs pass three measuring points (30, 60 and 90), and the first dab already clears the
  // canvas.
  for (int i = 0; i < 90; ++i) c->DrawCircle(10, 10);
  EXPECT_EQ(transparent(*c), static_cast<std::size_t>(kW * kH));
  EXPECT_EQ(c->TotalPainted, 0);
  EXPECT_FALSE(c->completed);
}

TEST_F(MaskCoverageTest, CompletesAtTheThresholdInBothModesAndSnapsToItsEndState) {
  struct Case {
    const char* what;
    bool remove;
    float complete;
    int clear;  // transparent pixels of 2048
    bool completes;
  };
  // Each pair of cases is one pixel apart around the threshold. Remove mode finishes one point
  // early: 1936 / 2048 gives 89.06, which passes 90 - 1. Paint-in mode has no such margin and
  // needs the percentage at or below Complete, so a Complete of 100 is met by any canvas.
  const Case cases[] = {{"remove, 94.48 %: p 88.96", true, 90, 1935, false},
                        {"remove, 94.53 %: p 89.06 >= 90 - 1", true, 90, 1936, true},
                        {"paint-in, 5.03 %: p -89.94", false, -90, 103, false},
                        {"paint-in, 4.98 %: p -90.04 <= -90", false, -90, 102, true},
                        {"paint-in at 100 completes at once", false, 100, 0, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    eng::Log::clear();
    reported.clear();
    auto* c = measured(k.clear, k.remove, k.complete, k.what);
    // Exactly 30 dabs give one measurement; the single report checked next shows that the result
    // comes from the starting picture alone.
    idleDabs(*c, 30);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(c->completed, k.completes);
    // Completion switches the collider off, which takes the canvas out of reach of the pointer's
    // ray.
    EXPECT_EQ(c->gameObject().getComponent<eng::MeshCollider>()->enabled(), !k.completes);
    EXPECT_EQ(eng::Log::contains(k.remove ? "removed" : "Completed"), k.completes);
    if (k.completes) {
      EXPECT_FALSE(c->enableTouch);
      // Remove mode: everything transparent, colours kept; paint-in: the starting picture again.
      EXPECT_EQ(transparent(*c), k.remove ? static_cast<std::size_t>(kW * kH) : static_cast<std::size_t>(k.clear));
      // The picture holds its column number in the red byte, so pixel (7, 5) still reads 7 after
      // the snap has changed alpha.
      EXPECT_EQ(c->buffer().bytes()[(5 * kW + 7) * 4], 7) << "colour bytes stay";
      EXPECT_TRUE(eng::Log::contains("without horse care steps"));
    }
    eng::Engine::destroyImmediate(&c->gameObject());
  }
}

TEST_F(MaskCoverageTest, AMeasurementAfterCompletionReportsAgainWithoutFinishingTwice) {
  // 1940 / 2048 gives 89.45, enough to finish at 90 - 1, and the snap then clears the remaining
  // 108 pixels.
  auto* c = measured(1940, true, 90);  // the top rows' last pixels start opaque
  idleDabs(*c, 30);
  ASSERT_TRUE(c->completed);
  // Emptied here so that the message of the first completion can't satisfy or spoil the check at
  // the end.
  eng::Log::clear();
  // Opaque paint gives pixels their alpha back, which pulls the second percentage below 100. This
  // dab and the 29 idle ones make up the next 30.
  c->SetPaintColor({0, 0, 0, 255});
  c->DrawCircle(40, 31);  // the rest of a stroke still dabs into the snapped buffer
  idleDabs(*c, 29);
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_LT(reported[1], 100);
  EXPECT_FALSE(eng::Log::contains("removed"));
}

TEST_F(MaskCoverageTest, FinishedCanvasesMoveTheHorseCareStepsOnOnlyInActivityZero) {
  auto* steps = make("HorseCare")->addComponent<RecordingSteps>();
  // The second argument ties the published steps to an owner; destroying that object at the end of
  // the test makes Current() null again.
  vet::CanvasSteps::Publish(*steps, *steps);
  struct Finish {
    bool remove;
    int activity;
    std::vector<std::string> calls;  // all calls so far
    int count;
    const char* log;
  };
  steps->CheckCount = 1;
  // The rows depend on their order, since one steps object serves all five canvases. Its count
  // rises by one for each finish in activity 0 and stays at 3 for the two in activity 12.
  const Finish finishes[] = {
      {true, 0, {"CutterDone", "FirstCheck"}, 1, "SAISJPOA"},
      {false, 0, {"CutterDone", "FirstCheck", "SecondCheck"}, 2, "Completed"},
      {true, 0, {"CutterDone", "FirstCheck", "SecondCheck", "CutterDone"}, 3, "SA"},
      {true, 12, {"CutterDone", "FirstCheck", "SecondCheck", "CutterDone"}, 3, "only activity 0"},
      {false, 12, {"CutterDone", "FirstCheck", "SecondCheck", "CutterDone"}, 3, "only activity 0"}};
  int n = 0;
  for (const Finish& f : finishes) {
    SCOPED_TRACE(n);
    eng::Log::clear();
    // Reset for each canvas, as a value left by an earlier remove-mode finish would hide whether
    // this one set it.
    steps->Stop = false;
    vet::GameManager::Instance().CatergorySelection = f.activity;
    // Both starting pictures are already past their thresholds: a clear canvas measures 100
    // against 89, an opaque one -100 against 100.
    auto* c = measured(f.remove ? 2048 : 0, f.remove, f.remove ? 90 : 100, "Canvas" + std::to_string(n++));
    idleDabs(*c, 30);
    ASSERT_TRUE(c->completed);
    EXPECT_EQ(steps->calls, f.calls);
    EXPECT_EQ(steps->count, f.count);
    EXPECT_EQ(steps->Stop, f.remove) << "every remove-mode finish sets Stop";
    if (f.remove) {
      EXPECT_TRUE(eng::Log::contains("dsdTrue"));
    }
    EXPECT_TRUE(eng::Log::contains(f.log));
  }
  // Two remove-mode canvases finish in activity 0, but only the first calls FirstCheck; CheckCount
  // has gone from 1 to 0 by the end.
  EXPECT_EQ(steps->CheckCount, 0);
  eng::Engine::destroyImmediate(&steps->gameObject());
  EXPECT_EQ(vet::CanvasSteps::Current(), nullptr) << "the steps go with their owner";
}

TEST_F(MaskCoverageTest, TheCompanionListenerSwitchesReportingOnWhileItIsEnabled) {
  // Fully transparent from the start, so the percentage is 100 and only the companion's state
  // decides whether the canvas completes.
  auto* c = canvas(picture(kW, kH, [](int, int) { return true; }), [](vet::LumaroMasking& m) {
    m.IsRemove = true;
    m.Complete = 90;
  });
  auto* companion = c->gameObject().addComponent<vet::terynaam>();
  companion->setEnabled(false);
  idleDabs(*c, 30);
  EXPECT_FALSE(c->completed);
  companion->setEnabled(true);
  idleDabs(*c, 30);
  EXPECT_TRUE(c->completed);
  EXPECT_FLOAT_EQ(c->TotalPainted, 100);
}

TEST_F(MaskCoverageTest, KeptCountEqualsAFullCountAfterRandomStrokesOfEveryModeClearsAndSnaps) {
  auto brush = eng::Texture::create(6, 5);
  // Only the alpha bytes (3, 7, 11, ...) are set. The product wraps at 256, giving mixed
  // strengths: 33, 77, 121, and 41 for byte 27.
  for (std::size_t i = 3; i < brush->pixels().size(); i += 4) brush->mutablePixels()[i] = static_cast<std::uint8_t>(i * 11);
  auto* c = measured(300, true, 200);  // never finishes by itself: the snaps come below
  c->customBrushes = {brush};
  c->selectedBrush = 0;
  c->ReadCurrentCustomBrush();
  c->connectBrushStokes = true;
  c->brushAlphaStrength = 0.5f;
  // The fixed seed makes a failing stroke repeatable.
  std::mt19937 rng(7);
  // Points run from -8 to 71 across and -8 to 39 up, so some strokes begin, end or cross outside
  // the 64 x 32 canvas.
  auto randomPoint = [&] { return worldOf(static_cast<float>(rng() % 80) - 8, static_cast<float>(rng() % 48) - 8); };
  const vet::DrawMode modes[] = {vet::DrawMode::Default, vet::DrawMode::CustomBrush, vet::DrawMode::ShapeLines,
                                 vet::DrawMode::Eraser};
  for (int stroke = 0; stroke < 40; ++stroke) {
    c->drawMode = modes[rng() % 4];
    // About a third of the strokes restore full alpha. The others use 0 or 1, on either side of
    // the line between transparent and barely visible.
    c->SetPaintColor({0, 0, 0, static_cast<std::uint8_t>(rng() % 3 == 0 ? 255 : rng() % 2)});
    c->SetBrushSize(static_cast<int>(rng() % 12) + 1);
    press(randomPoint());
    moveTo(randomPoint(), 3);
    release();
    // The whole-canvas changes come at different strokes: 5, 18, 31 here, then 3, 14, 25, 36, then
    // 8 and 25, then 12 and 29. Each has to leave the kept count right for the strokes that
    // follow.
    if (stroke % 13 == 5) c->ClearImage();
    if (stroke % 11 == 3) c->EraseWithImage(static_cast<int>(rng() % 64), static_cast<int>(rng() % 32));
    if (stroke % 17 == 8) c->ClearImageWithAlphaZero();
    if (stroke % 17 == 12) c->ClearImageWithImage();
    // Compared after every stroke, so the first operation that lets the kept count drift is the
    // one reported.
    ASSERT_EQ(c->buffer().transparentCount(), transparent(*c)) << "after stroke " << stroke;
  }
  EXPECT_FALSE(reported.empty());
}
