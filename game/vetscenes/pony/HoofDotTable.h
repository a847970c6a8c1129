#pragma once
// HoofDotTable: the coloured dots of the hoof treatment, one row a dot in the order they must be pressed.
// Each hoof's dots are children of its dot group; the group's other children are the marks that show as
// the child goes (and one picture that stays). A row names the operation the dot's press is bound to, the
// dot itself, the dot it makes pressable next, the colour hint it puts up for that next dot, the mark it
// shows, and whether it finishes its hoof. Child and colour numbers are those of the scene; kNone is "no
// such step".
#include <array>

namespace vet {

struct HoofDot {
  static constexpr int kNone = -1;

  const char* operation;
  int group;       // 0, 1, 2: Hoove1Dots, Hoove2Dots, Hoove3Dots
  int dot;         // the child pressed
  int enables;     // the child whose collider this press switches on
  int nextColour;  // the index into AllColorDots put into the hint panel
  int shows;       // the mark child shown
  bool finishes;   // the last dot of its hoof
};

class HoofDotTable {
 public:
  static constexpr int kGroups = 3;
  static const std::array<HoofDot, 13>& Rows();
};

}  // namespace vet
