/*
 * Turns a tween's progress fraction into an eased fraction. evaluate settles both ends first, so
 * the curve helpers see only values strictly between 0 and 1 and need not be exact at the ends.
 * Most families have an "in" and an "out" form, and the in-out forms join two half-height curves
 * at t = 0.5. The functions keep no state; back and elastic results may leave the 0..1 range on
 * the way.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace eng {
namespace {

constexpr float kTwoPi = 2 * kPi;

// Four parabolas of equal steepness that meet at height 1. Since n = d * d, the first reaches 1 at
// t = 1/d. Each later shift centres t on its arc's low point: t = 0.5 falls in the second arc,
// becomes about -0.045 and gives 0.765625.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Penner's amplitude rule: an amplitude below 1 acts as 1 with the phase a quarter period.
void elasticShape(const EaseParams& params, float defaultPeriod, float& amplitude, float& period, float& phase) {
  period = params.period > 0 ? params.period : defaultPeriod;
  amplitude = params.amplitude;
  // Without this, asin below would get an argument above 1 and return NaN.
  if (amplitude < 1) {
    amplitude = 1;
    phase = period / 4;
  } else {
    // Chosen so that amplitude * sin(phase * 2pi / period) is 1, which makes the out curve start
    // at 0. Amplitude 1 gives a quarter period, amplitude 2 a twelfth.
    phase = period / kTwoPi * std::asin(1 / amplitude);
  }
}

float inElastic(float t, const EaseParams& params) {
  float a, p, s;
  elasticShape(params, 0.3f, a, p, s);
  t -= 1;
  return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p));
}

// A swing around 1 that halves every tenth of the duration. With default parameters t = 0.15 gives
// 2^-1.5 * sin(pi/2) + 1, about 1.354.
float outElastic(float t, const EaseParams& params) {
  float a, p, s;
  elasticShape(params, 0.3f, a, p, s);
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

// In-out keeps Penner's longer default period, 0.3 * 1.5 of the duration.
float inOutElastic(float t, const EaseParams& params) {
  float a, p, s;
  elasticShape(params, 0.45f, a, p, s);
  // Rescales to -1..1 with the join at 0, where both branches give 0.5.
  t = t * 2 - 1;
  if (t < 0) return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p));
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1;
}

// Negative while t < s / (s + 1), about 0.63 for the default overshoot; that is the pull back.
float inBack(float t, float s) { return t * t * ((s + 1) * t - s); }
float outBack(float t, float s) {
  t -= 1;
  return t * t * ((s + 1) * t + s) + 1;
}
float inOutBack(float t, float s) {
  // Each half is drawn at half height, which would halve the overshoot too. Raising 1.70158 to
  // about 2.595 keeps the dip near 0.1.
  s *= 1.525f;
  t *= 2;
  if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
  t -= 2;
  return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

// In-out from an "in" curve: the first half runs it, the second half mirrors it.
template <class In>
float inOut(float t, In in) {
  // For inCirc, t = 0.75 gives 1 - inCirc(0.5) / 2, about 0.933.
  return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

float inPower(float t, int n) { return power(t, n); }
float outPower(float t, int n) { return 1 - power(1 - t, n); }
float inOutPower(float t, int n) {
  // The factor 2^(n-1) brings the first half to 0.5 at the join. For n = 3, t = 0.25 gives 0.0625
  // and t = 0.75 gives 0.9375.
  return t < 0.5f ? power(2, n - 1) * power(t, n) : 1 - power(-2 * t + 2, n) / 2;
}

float inExpo(float t) { return std::pow(2.0f, 10 * (t - 1)); }
float outExpo(float t) { return 1 - std::pow(2.0f, -10 * t); }
float inOutExpo(float t) {
  return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
}

// The square root needs t within -1..1, which evaluate's end checks ensure.
float inCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float outCirc(float t) {
  t -= 1;
  return std::sqrt(1 - t * t);
}

}  // namespace

float evaluate(Ease ease, float t, const EaseParams& params) {
  // Every curve starts at exactly 0 and ends at exactly 1 (expo would otherwise miss by 2^-10), so a tween's
  // first and last writes are its exact start and end values.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return inPower(t, 2);
    case Ease::OutQuad: return outPower(t, 2);
    case Ease::InOutQuad: return inOutPower(t, 2);
    case Ease::InCubic: return inPower(t, 3);
    case Ease::OutCubic: return outPower(t, 3);
    case Ease::InOutCubic: return inOutPower(t, 3);
    case Ease::InQuart: return inPower(t, 4);
    case Ease::OutQuart: return outPower(t, 4);
    case Ease::InOutQuart: return inOutPower(t, 4);
    case Ease::InQuint: return inPower(t, 5);
    case Ease::OutQuint: return outPower(t, 5);
    case Ease::InOutQuint: return inOutPower(t, 5);
    case Ease::InExpo: return inExpo(t);
    case Ease::OutExpo: return outExpo(t);
    case Ease::InOutExpo: return inOutExpo(t);
    case Ease::InCirc: return inCirc(t);
    case Ease::OutCirc: return outCirc(t);
    case Ease::InOutCirc: return inOut(t, inCirc);
    case Ease::InBack: return inBack(t, params.overshoot);
    case Ease::OutBack: return outBack(t, params.overshoot);
    case Ease::InOutBack: return inOutBack(t, params.overshoot);
    case Ease::InElastic: return inElastic(t, params);
    case Ease::OutElastic: return outElastic(t, params);
    case Ease::InOutElastic: return inOutElastic(t, params);
    case Ease::InBounce: return 1 - outBounce(1 - t);
    case Ease::OutBounce: return outBounce(t);
    // Each half runs a full bounce at half height: t = 0.25 gives (1 - outBounce(0.5)) / 2, about
    // 0.117.
    case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
  }
  // A value outside the enum acts as linear.
  return t;
}

}  // namespace eng
