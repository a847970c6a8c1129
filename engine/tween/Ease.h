#pragma once
// The standard easing set (Penner's equations). evaluate(ease, t) maps 0..1 to the eased fraction.
// Every curve gives exactly 0 at t <= 0 and exactly 1 at t >= 1 (which forces the expo ends); back uses
// overshoot 1.70158; elastic takes an amplitude and a period (see Tween.h for how the period is scaled).
namespace eng {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The ease of every tween that names none.
constexpr Ease kDefaultEase = Ease::OutQuad;

struct EaseParams {
  float amplitude = 1;  // elastic: below 1 acts as 1, with the phase a quarter period
  float period = 0;     // elastic: as a fraction of the duration here (0 = 0.3; in-out 0.45, as Penner's)
  float overshoot = 1.70158f;  // back
};

float evaluate(Ease ease, float t, const EaseParams& params = {});

}  // namespace eng
