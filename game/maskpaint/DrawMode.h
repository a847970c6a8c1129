#pragma once
// DrawMode: what a press or a move paints on a mask canvas (stored as a 32-bit int; scenes may write the
// number or the name).
#include <cstdint>

#include "engine/content/FieldCodec.h"

namespace vet {

enum class DrawMode : std::int32_t { Default = 0, CustomBrush = 1, FloodFill = 2, Pattern = 3, ShapeLines = 4, Eraser = 5 };

}  // namespace vet

template <>
struct eng::EnumNames<vet::DrawMode> {
  static std::vector<std::pair<const char*, vet::DrawMode>> names() {
    using M = vet::DrawMode;
    return {{"Default", M::Default},     {"CustomBrush", M::CustomBrush}, {"FloodFill", M::FloodFill},
            {"Pattern", M::Pattern},     {"ShapeLines", M::ShapeLines},   {"Eraser", M::Eraser}};
  }
};
