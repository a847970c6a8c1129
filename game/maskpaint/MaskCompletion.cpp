/*
 * Counts a canvas's dabs, turns every thirtieth into a coverage percentage, and moves the scene's
 * steps on at the finish. The two halves share no state: dab() uses its own counter and the
 * buffer's kept count, while moveStepsOn() is static and changes the running CanvasSteps.
 */
#include "game/maskpaint/MaskCompletion.h"

#include "engine/api/Core.h"
#include "game/foundation/GameManager.h"
#include "game/maskpaint/CanvasSteps.h"

namespace vet {

std::optional<float> MaskCompletion::dab(const MaskBuffer& pixels, bool listened) {
  if (--untilMeasure_ != 0) return std::nullopt;
  untilMeasure_ = kMeasureEvery;
  if (!listened || pixels.pixelCount() == 0) return std::nullopt;
  // s counts +1 for each transparent pixel and -1 for each other one; the kept count makes it O(1).
  const std::size_t zeros = pixels.transparentCount();
  // Signed arithmetic, because a mostly opaque canvas gives a negative s. With 75 of 100 pixels
  // transparent, s = 50 and byteCount() is 400, so the result is 50 / 400 * 100 * 4 = 50.
  const auto s = static_cast<long long>(zeros) - static_cast<long long>(pixels.pixelCount() - zeros);
  return static_cast<float>(s) / static_cast<float>(pixels.byteCount()) * 100 * 4;
}

void MaskCompletion::moveStepsOn(const std::string& name, bool remove) {
  CanvasSteps* steps = CanvasSteps::Current();
  if (remove) {
    if (!steps) {
      eng::Log::warning("Mask canvas \"" + name + "\" finished without horse care steps to move on");
      return;
    }
    steps->Stop = true;
    eng::Log::info(std::string("dsd") + (steps->Stop ? "True" : "False"));
  }
  const int activity = GameManager::Instance().CatergorySelection;
  if (activity != 0) {
    eng::Log::info("Mask canvas \"" + name + "\" finished in activity " + std::to_string(activity) +
                   ": only activity 0 moves the horse care steps on");
    return;
  }
  if (!steps) {
    eng::Log::warning("Mask canvas \"" + name + "\" finished without horse care steps to move on");
    return;
  }
  if (remove) {
    eng::Log::info("SAISJPOA");
    steps->CutterDone();
  }
  ++steps->count;
  // These tests see the count with this finish included; from 3 on, a remove-mode finish only
  // clears a CheckCount of 1.
  if (steps->count == 2) steps->SecondCheck();
  else if (steps->count == 1) steps->FirstCheck();
  else if (remove && steps->CheckCount == 1) {
    eng::Log::info("SA");
    steps->CheckCount = 0;
  }
}

}  // namespace vet
