/*
 * Writes point 0 of a line renderer once at the start and point 1 on every update.
 */
#include "game/gadgets/LineDraw.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"

namespace vet {

ENG_COMPONENT(LineDraw) {
  t.field("line", &LineDraw::line);
  t.field("StartingPoint", &LineDraw::StartingPoint);
  t.field("EndingPoint", &LineDraw::EndingPoint);
}

void LineDraw::onStart() {
  if (!line) line = gameObject().getComponent<eng::LineRenderer>();
  if (!line) return;
  // Indexes 0 and 1 must both exist before they are written; a longer line keeps its further
  // points.
  if (line->positionCount() < 2) line->setPositionCount(2);
  if (StartingPoint) line->setPosition(0, StartingPoint->position());
}

void LineDraw::onUpdate() {
  if (line && EndingPoint && line->positionCount() >= 2) line->setPosition(1, EndingPoint->position());
}

}  // namespace vet
