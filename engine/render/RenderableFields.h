#pragma once
// The scene-file fields every renderable shares, for ENG_COMPONENT descriptions of renderable classes:
//   "sortingLayer": layer name (Renderable::sortingLayerName), "sortingOrder": whole number.
#include "engine/content/Registry.h"
#include "engine/render/Renderable.h"

namespace eng {

template <class T>
void describeRenderableFields(TypeBuilder<T>& t) {
  t.field("sortingLayer", static_cast<std::string T::*>(&Renderable::sortingLayerName));
  t.field("sortingOrder", static_cast<int T::*>(&Renderable::sortingOrder));
}

}  // namespace eng
