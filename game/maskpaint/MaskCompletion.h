#pragma once
// MaskCompletion: when the mask canvas measures its coverage, and what its finish moves on in the scene.
//
// Every kMeasureEvery-th dab measures: p = 200 * Z / N - 100 (Z of N pixels fully transparent), +100 all gone,
// -100 nothing gone. Without listeners, or on an empty canvas, the count restarts and nothing is measured.
// A remove-mode canvas is done once p >= threshold - 1, a paint-in one once p <= threshold.
//
// A finish moves the running scene's CanvasSteps on: every remove-mode finish stops them; in activity 0 a
// finish counts, and the first and second count run FirstCheck and SecondCheck (a remove-mode one runs
// CutterDone before). Without steps, or in another activity, it logs why nothing moved.
#include <optional>
#include <string>

#include "game/maskpaint/MaskBuffer.h"

namespace vet {

class MaskCompletion {
 public:
  static constexpr int kMeasureEvery = 30;  // dabs between two coverage measurements

  // Counts a dab; the percentage when this dab measures (and someone listens).
  std::optional<float> dab(const MaskBuffer& pixels, bool listened);
  static bool reached(float percentage, float threshold, bool remove) {
    return remove ? percentage >= threshold - 1 : percentage <= threshold;
  }
  // Moves the scene's steps on for the finished canvas `name`.
  static void moveStepsOn(const std::string& name, bool remove);

  int dabsUntilMeasure() const { return untilMeasure_; }

 private:
  int untilMeasure_ = kMeasureEvery;
};

}  // namespace vet
