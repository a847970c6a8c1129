#pragma once
// Layers: the project's physics layer names (index 0 to 31) and sorting layer names (draw order, first
// drawn first). Both lists are content (layers.json); "Default" is physics layer 0 and always a sorting layer.
#include <string>
#include <vector>

namespace eng {

class Layers {
 public:
  static void setPhysicsLayers(std::vector<std::string> names);
  static void setSortingLayers(std::vector<std::string> names);
  // Index of a physics layer, or -1 when unknown.
  static int physicsLayer(const std::string& name);
  static std::string physicsLayerName(int index);
  // Bit mask of the named physics layers (unknown names are skipped).
  static unsigned mask(const std::vector<std::string>& names);
  // Draw position of a sorting layer, or -1 when unknown.
  static int sortingLayer(const std::string& name);
  static const std::vector<std::string>& sortingLayers();
};

}  // namespace eng
