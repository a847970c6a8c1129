#pragma once
// FloorDepth: the depth of a room's floor, on its ground strip (tag "Ground", with a box collider). The floor's
// depth band runs from the bottom edge of the strip's box (the front of the room) up to its top edge, or
// reachAbove higher (the back of the room): a strip that is only a line where things fall to can still have a
// floor behind it where the friends stand. A character let go anywhere in the band stands where it is, as on
// the strip itself (toys still fall to the strip). A character standing in the band, or carried over it, is
// drawn at its own scale times the factor of its height: backScale at the back edge, frontScale at the front,
// in a straight line between; above the band the back's factor, below it the front's. Only characters follow
// the floor (CharacterManager); toys keep their size, and furniture, seats and the character bar give a
// character the size they were drawn for.
//
// The factor is a function of the height alone, so a character carried over the floor changes size smoothly
// and lands at the size it had in the finger. Where no floor with depth spans a point's x the factor is 1.
#include "engine/api/Core.h"

namespace vet {

class FloorDepth : public eng::Component {
 public:
  float backScale = 0.75f;  // at the band's back (top) edge
  float frontScale = 1;     // at its front (bottom) edge
  float reachAbove = 0;     // how far the band reaches above the top of the strip's box, in world units

  // This floor's factor at height y (clamped to the band).
  float ScaleAt(float y) const;
  // Whether the band spans x; whether it holds a point (x and height).
  bool Spans(float x) const;
  bool Holds(eng::Vec3 position) const;
  // The first enabled floor with depth of the running scenes whose band spans x, or nullptr.
  static FloorDepth* Under(float x);
  // The first enabled floor with depth of the running scenes whose band holds the point, or nullptr.
  static FloorDepth* Holding(eng::Vec3 position);
  // The factor at a world point: that of the floor with depth under it, or 1 where there is none.
  static float At(eng::Vec3 position);
};

}  // namespace vet
