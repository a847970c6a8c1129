/*
 * Checks the easing curves as plain functions of progress, with no engine or clock behind them. A
 * table holds the expected values at three inner points, and one test walks it, comparing those
 * points with a small tolerance and both ends exactly. Two further tests pass explicit parameters
 * to show how amplitude, period and overshoot change the elastic and back curves.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using eng::Ease;

// Eased progress expected at t = 0.25, 0.5 and 0.75. It may leave the range 0 to 1: OutBack is
// already at 1.087697 halfway.
struct EaseCase {
  Ease ease;
  float quarter, half, threeQuarters;
};

// Reference values from Penner's equations (b = 0, c = 1, d = 1; elastic with its default amplitude and period).
const EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.5f, 0.75f},
    {Ease::InSine, 0.07612047f, 0.2928932f, 0.6173166f},
    {Ease::OutSine, 0.3826834f, 0.7071068f, 0.9238795f},
    {Ease::InOutSine, 0.1464466f, 0.5f, 0.8535534f},
    {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
    {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
    {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
    {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
    {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
    {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
    {Ease::InQuart, 0.00390625f, 0.0625f, 0.3164062f},
    {Ease::OutQuart, 0.6835938f, 0.9375f, 0.9960938f},
    {Ease::InOutQuart, 0.03125f, 0.5f, 0.96875f},
    {Ease::InQuint, 0.0009765625f, 0.03125f, 0.2373047f},
    {Ease::OutQuint, 0.7626953f, 0.96875f, 0.9990234f},
    {Ease::InOutQuint, 0.015625f, 0.5f, 0.984375f},
    {Ease::InExpo, 0.005524272f, 0.03125f, 0.1767767f},
    {Ease::OutExpo, 0.8232233f, 0.96875f, 0.9944757f},
    {Ease::InOutExpo, 0.015625f, 0.5f, 0.984375f},
    {Ease::InCirc, 0.03175416f, 0.1339746f, 0.3385622f},
    {Ease::OutCirc, 0.6614378f, 0.8660254f, 0.9682458f},
    {Ease::InOutCirc, 0.0669873f, 0.5f, 0.9330127f},
    {Ease::InBack, -0.06413656f, -0.0876975f, 0.1825903f},
    {Ease::OutBack, 0.8174097f, 1.087697f, 1.064137f},
    {Ease::InOutBack, -0.09968184f, 0.5f, 1.099682f},
    {Ease::InElastic, -0.005524272f, -0.015625f, 0.08838835f},
    {Ease::OutElastic, 0.9116117f, 1.015625f, 1.005524f},
    {Ease::InOutElastic, 0.01196944f, 0.5f, 0.9880306f},
    {Ease::InBounce, 0.02734375f, 0.234375f, 0.5273438f},
    {Ease::OutBounce, 0.4726562f, 0.765625f, 0.9726562f},
    {Ease::InOutBounce, 0.1171875f, 0.5f, 0.8828125f},
};

TEST(Ease, EveryCurveMatchesPennersValuesAndEndsExactly) {
  // Relies on InOutBounce being the last enumerator and on numbering from 0. An ease added before
  // it without a row here stops the test before the loop.
  ASSERT_EQ(std::size(kCases), static_cast<std::size_t>(Ease::InOutBounce) + 1) << "every ease is in the table";
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    // Exact, because a decaying curve such as OutExpo or OutElastic only comes close to 1 by its
    // formula.
    EXPECT_EQ(eng::evaluate(c.ease, 0), 0.0f);
    EXPECT_EQ(eng::evaluate(c.ease, 1), 1.0f);
    EXPECT_NEAR(eng::evaluate(c.ease, 0.25f), c.quarter, 2e-6);
    EXPECT_NEAR(eng::evaluate(c.ease, 0.5f), c.half, 2e-6);
    EXPECT_NEAR(eng::evaluate(c.ease, 0.75f), c.threeQuarters, 2e-6);
  }
}

TEST(Ease, ElasticAmplitudeBelowOneActsAsOneAndPeriodShapesTheCurve) {
  eng::EaseParams small{0.25f, 0.5f};
  eng::EaseParams one{1.0f, 0.5f};
  eng::EaseParams big{2.0f, 0.5f};
  for (float t : {0.1f, 0.3f, 0.6f}) {
    EXPECT_EQ(eng::evaluate(Ease::OutElastic, t, small), eng::evaluate(Ease::OutElastic, t, one));
    // Shows that amplitude matters at these points, so the equality above is not trivial.
    EXPECT_NE(eng::evaluate(Ease::OutElastic, t, big), eng::evaluate(Ease::OutElastic, t, one));
  }
  // Period 0.5 of the duration: Penner's out-elastic at t = 0.1 with a = 1, p = 0.5.
  EXPECT_NEAR(eng::evaluate(Ease::OutElastic, 0.1f, one), 0.8454915f, 2e-6);
}

TEST(Ease, BackTakesItsOvershoot) {
  eng::EaseParams none;
  none.overshoot = 0;
  EXPECT_NEAR(eng::evaluate(Ease::InBack, 0.5f, none), 0.125f, 1e-6);  // overshoot 0 is a cubic
}

}  // namespace
