/*
 * Sizes the line to its point list once at start, then copies each point object's position into
 * the line vertex of the same index every frame.
 */
#include "game/gadgets/ThreadRenderer.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Render.h"

namespace vet {

ENG_COMPONENT(ThreadRenderer) { t.field("arrayOfThreadPoints", &ThreadRenderer::arrayOfThreadPoints); }

void ThreadRenderer::onStart() {
  length = static_cast<int>(arrayOfThreadPoints.size());
  if (auto* line = gameObject().getComponent<eng::LineRenderer>()) line->setPositionCount(length);
}

void ThreadRenderer::onUpdate() {
  auto* line = gameObject().getComponent<eng::LineRenderer>();
  // Also skips a line holding fewer vertices than length, so that setPosition stays within its
  // range.
  if (!line || line->positionCount() < length) return;
  for (int i = 0; i < length; ++i)
    if (const auto& p = arrayOfThreadPoints[static_cast<std::size_t>(i)]) line->setPosition(i, p->position());
}

}  // namespace vet
