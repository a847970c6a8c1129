#pragma once
// DrawMode: what a press or a move paints on a mask canvas (stored as a 32-bit int; scenes may write the
// number or the name).
#include <cstdint>

#include "engine/api/Content.h"

namespace vet {

enum class DrawMode : std::int32_t { Default = 0, CustomBrush = 1, FloodFill = 2, Pattern = 3, ShapeLines = 4, Eraser = 5 };

}  // namespace vet

template <>
struct eng::EnumNames<vet::DrawMode> {
  static std::vector<std::pair<const char*, vet::DrawMode>> names() {
    using Mode = vet::DrawMode;
    return {{"Default", Mode::Default},     {"CustomBrush", Mode::CustomBrush}, {"FloodFill", Mode::FloodFill},
            {"Pattern", Mode::Pattern},     {"ShapeLines", Mode::ShapeLines},   {"Eraser", Mode::Eraser}};
  }
};
