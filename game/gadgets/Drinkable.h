#pragma once
// Drinkable: a cup or glass (with a FillingGlass) that a character drinks from. Put in a hand, the object's
// animationToTrigger plays on the hand (the drop resolution does that); when that clip reaches sipAt seconds
// and the cup is full, the character has drunk: the cup is empty again, sipSound plays and "The <character>
// drinks from the <cup>" is logged. An empty cup goes to the mouth too (pretend drinking) and stays empty.
#include "engine/api/Core.h"
#include "game/world/Interactable.h"

namespace vet {

class FillingGlass;

class Drinkable : public eng::Component {
 public:
  float sipAt = 0.8f;
  Clip sipSound;

  void onEnable() override;
  void onUpdate() override;

 private:
  eng::Handle<Interactable> item_;
  eng::Handle<FillingGlass> glass_;
};

}  // namespace vet
