/*
 * Holds the presses of the hoof treatment as one constant list, built on first use; the hub picks
 * rows by position, so their order matters.
 */
#include "game/vetscenes/pony/HoofDotTable.h"

namespace vet {

namespace {
constexpr int N = HoofDot::kNone;
}

const std::array<HoofDot, 13>& HoofDotTable::Rows() {
  // Within a hoof, each row enables the next row's dot: row 3 enables child 4, which row 4
  // presses.
  static const std::array<HoofDot, 13> rows{{
      {"FirstClick", 0, 0, 1, 1, N, false},
      {"SecondClick", 0, 1, 2, 5, 4, false},
      {"ThiredClick", 0, 2, N, N, 5, true},
      {"NewSecondOne", 1, 0, 4, 6, N, false},
      {"NewSecondSec", 1, 4, 1, 1, 9, false},
      {"NewSecondthi", 1, 1, 5, 2, 8, false},
      {"NewSecondForth", 1, 5, 2, 3, 7, false},
      {"NewSecondFifth", 1, 2, N, N, 6, true},
      {"NewThirdOne", 2, 0, 3, 5, N, false},
      {"NewThirdSec", 2, 3, 2, 3, 6, false},
      {"NewThirdthi", 2, 2, 4, 6, 8, false},
      {"NewThirdForth", 2, 4, 1, 1, 9, false},
      {"NewThirdFifth", 2, 1, N, N, 7, true},
  }};
  return rows;
}

}  // namespace vet
