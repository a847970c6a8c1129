/*
 * Runs an endless back-and-forth scale tween while enabled, around a base scale that is read once
 * and put back on disable.
 */
#include "game/foundation/PulseHint.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Tween.h"

namespace vet {

ENG_COMPONENT(PulseHint) {
  t.field("period", &PulseHint::period);
  t.field("grow", &PulseHint::grow);
}

void PulseHint::onEnable() {
  if (!baseKnown_) {
    baseScale_ = gameObject().localScale();
    baseKnown_ = true;
  }
  gameObject().setLocalScale(baseScale_);
  // Each leg takes half the period: 1.2 s gives 0.6 s up to 1.15 times the base and 0.6 s back.
  eng::Tween::scale(gameObject(), baseScale_ * grow, period / 2).ease(eng::Ease::InOutSine).loops(-1, eng::LoopType::Yoyo);
}

void PulseHint::onDisable() {
  // Killed first, so that the tween cannot write over the restored scale.
  eng::Tween::kill(gameObject());
  gameObject().setLocalScale(baseScale_);
}

}  // namespace vet
