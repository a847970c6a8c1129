#pragma once
// PlacingObjectDataEventHandler: on a character's hand area. While the hand's point holds the "Guitar" or the
// "Baja" the character plays "PlayGuitar" or "PlayBaja"; once the instrument is taken away it goes back to
// "Ideal Position", once per removal. Other objects in the hand leave the character alone. Each time an
// instrument comes into the hand it logs "The <character> plays the <instrument>".
#include "engine/api/Core.h"

namespace vet {

class PlacingObjectDataEventHandler : public eng::Component {
 public:
  eng::Handle<eng::GameObject> character;
  bool check = true;

  void onUpdate() override;
};

}  // namespace vet
