/*
 * Looks up a layer's draw position, treating a negative index as an unknown name.
 */
#include "engine/render/Renderable.h"

#include "engine/core/Layers.h"

namespace eng {

int Renderable::sortingLayerIndex() const {
  int index = Layers::sortingLayer(sortingLayerName);
  return index >= 0 ? index : Layers::sortingLayer("Default");
}

}  // namespace eng
