#pragma once
// CollisionForJuiceMachine: the jug's spout trigger. Over a glass ("Glass" tag) that is not full, while the
// jug holds juice, it shows the juice's colour in the glass and tilts the jug; each physics step it moves
// juice from the jug into the glass, and it stops the pour when the jug is empty, the glass full, or the
// glass leaves it.
#include "engine/api/Core.h"

namespace vet {

class JucierMachine;
class FillingGlass;

class CollisionForJuiceMachine : public eng::Component {
 public:
  static constexpr const char* kGlassTag = "Glass";

  eng::Handle<JucierMachine> JM;

  void onTriggerBegin(const eng::Contact& contact) override;
  void onTriggerStay(const eng::Contact& contact) override;
  void onTriggerEnd(const eng::Contact& contact) override;

 private:
  static FillingGlass* glassOf(const eng::Contact& contact);
};

}  // namespace vet
