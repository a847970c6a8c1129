#pragma once
// PonyHairAndShoes: the pony's hair and shoes (activity 12). The child picks one of the hair styles (a second
// pick replaces the first), presses the tick, picks one of the shoe styles and presses the tick again; the
// pony is happy. A style button whose index is not a style of the scene logs a line and changes nothing.
#include "game/vetscenes/HubScript.h"
#include "game/vettools/ObjectSteps.h"

namespace vet {

class HorseWorkingScript;

class PonyHairAndShoes : public HubStage<HorseWorkingScript> {
 public:
  using HubStage::HubStage;

  void Start() override;
  void HairHorseMehtod(int hairvalue);
  void ShoeCheck();
  void ShoeHorseMehtod(int Shoevalue);
  void DoneCheckMethod();

  // Shows styles[index] and hides the others; false (and nothing changed) when index is not in the list.
  static bool ShowOnly(const ObjectList& styles, int index, const char* what);

 private:
  // The sparkles and `sound` (a content path; none: the button sound).
  void choiceMade(const char* sound = nullptr);

};

}  // namespace vet
