/*
 * Keeps the physics and sorting layer names in one static state, where a name's position in its
 * list is its number. The setters replace a whole list and make sure "Default" is in it; the
 * lookups search the current list, so a number or mask worked out earlier is not updated when a
 * list changes.
 */
#include "engine/core/Layers.h"

#include <algorithm>

namespace eng {
namespace {

struct LayerState {
  std::vector<std::string> physics{"Default"};
  std::vector<std::string> sorting{"Default"};
};

LayerState& state() {
  static LayerState s;
  return s;
}

int indexOf(const std::vector<std::string>& list, const std::string& name) {
  auto it = std::find(list.begin(), list.end(), name);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::vector<std::string> withDefaultFirst(std::vector<std::string> names) {
  // Removing it first avoids a duplicate and moves it to index 0: {"Water", "Default", "UI"}
  // becomes {"Default", "Water", "UI"}, so Water goes from 0 to 1.
  std::erase(names, "Default");
  names.insert(names.begin(), "Default");
  return names;
}

}  // namespace

void Layers::setPhysicsLayers(std::vector<std::string> names) {
  names = withDefaultFirst(std::move(names));
  // The cut keeps each index below 32, the width that the shift in mask() relies on.
  if (names.size() > 32) names.resize(32);
  state().physics = std::move(names);
}

// Sorting layers keep the project's order (a "Background" layer may come before "Default"); "Default" is
// added in front only when the list lacks it.
void Layers::setSortingLayers(std::vector<std::string> names) {
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  state().sorting = std::move(names);
}

int Layers::physicsLayer(const std::string& name) { return indexOf(state().physics, name); }

std::string Layers::physicsLayerName(int index) {
  auto& p = state().physics;
  return index >= 0 && index < static_cast<int>(p.size()) ? p[static_cast<std::size_t>(index)] : "";
}

unsigned Layers::mask(const std::vector<std::string>& names) {
  unsigned m = 0;
  for (auto& n : names)
    if (int i = physicsLayer(n); i >= 0) m |= 1u << i;
  return m;
}

int Layers::sortingLayer(const std::string& name) { return indexOf(state().sorting, name); }
const std::vector<std::string>& Layers::sortingLayers() { return state().sorting; }

}  // namespace eng
