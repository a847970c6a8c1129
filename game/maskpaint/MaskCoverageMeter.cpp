/*
 * Shows a canvas's coverage reports as a sprite's alpha, listening only while the component is
 * enabled.
 */
#include "game/maskpaint/MaskCoverageMeter.h"

#include <algorithm>

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "game/maskpaint/LumaroMasking.h"

namespace vet {

ENG_COMPONENT(MaskCoverageMeter) { t.field("canvas", &MaskCoverageMeter::canvas); }

void MaskCoverageMeter::onEnable() {
  // Remembered apart from the field, so onDisable leaves the canvas that was joined even if
  // `canvas` has changed since.
  subscribed_ = canvas;
  if (subscribed_) subscribed_->OnPrecentageAlphaChange.subscribe(this, &MaskCoverageMeter::Show);
}

void MaskCoverageMeter::onDisable() {
  if (subscribed_) subscribed_->OnPrecentageAlphaChange.unsubscribe(this, &MaskCoverageMeter::Show);
  subscribed_.reset();
}

void MaskCoverageMeter::Show(float precentage) {
  // Maps -100..100 onto 0..1: a report of 50 gives alpha 0.75.
  if (auto* sprite = gameObject().getComponent<eng::SpriteRenderer>())
    sprite->color.a = std::clamp((precentage + 100) / 200, 0.0f, 1.0f);
}

}  // namespace vet
