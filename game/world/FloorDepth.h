#pragma once
// FloorDepth: the depth of a room's floor, on its ground strip (tag "Ground", with a box collider). The strip's
// box is the floor's depth band: its top edge is the back of the room, its bottom edge the front. A character
// standing on the floor, or carried over it, is drawn at its own scale times the factor of its height in the
// band: backScale at the top edge, frontScale at the bottom, in a straight line between; above the band the
// back's factor, below it the front's. Only characters follow the floor (CharacterManager); toys keep their
// size, and furniture, seats and the character bar give a character the size they were drawn for.
//
// The factor is a function of the height alone, so a character carried over the floor changes size smoothly
// and lands at the size it had in the finger. Where no floor with depth spans a point's x the factor is 1.
#include "engine/api/Core.h"

namespace vet {

class FloorDepth : public eng::Component {
 public:
  float backScale = 0.75f;  // at the band's top edge
  float frontScale = 1;     // at its bottom edge

  // This floor's factor at height y (clamped to the band).
  float ScaleAt(float y) const;
  // Whether the band spans x.
  bool Spans(float x) const;
  // The first enabled floor with depth of the running scenes whose band spans x, or nullptr.
  static FloorDepth* Under(float x);
  // The factor at a world point: that of the floor with depth under it, or 1 where there is none.
  static float At(eng::Vec3 position);
};

}  // namespace vet
