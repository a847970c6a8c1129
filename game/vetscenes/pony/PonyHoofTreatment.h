#pragma once
// PonyHoofTreatment: the pony's hoof treatment (activity 11). The child presses the hoof opener; three sore
// hooves pop up with coloured dots, and a hint panel shows the colour to press next. The dots of each hoof
// are pressed in the order of HoofDotTable; a hoof whose dots are done heals (its dots pop away, its sore
// look fades) and the next hoof's dots pop up. After the third hoof the cutter comes for the damaged shoe;
// cutting it away (CutterDone) brings the towel, and drying the leg (WashCollision) ends the activity.
//
// A dot acts only in its turn: a dot of the open hoof pressed early makes the dot in turn swell twice with the
// arrow sound (pointAtNext), so the child sees which one is next; a dot pressed again does nothing.
#include <cstddef>

#include "engine/api/Core.h"
#include "engine/api/Tween.h"
#include "game/vetscenes/HubScript.h"

namespace vet {

class HorseWorkingScript;

class PonyHoofTreatment : public HubStage<HorseWorkingScript> {
 public:
  using HubStage::HubStage;

  void Start() override;
  void SecondPopUpMethod();
  // The press of the dot of HoofDotTable row `row`.
  void Press(std::size_t row);
  void CutterDone();
  // The towel has dried the leg: the towel leaves, the hooves close and the pony is happy.
  void LegDried();

  // The row whose dot is pressable now (the table's size once every dot is done).
  std::size_t nextRow() const { return next_; }

 private:
  // The steps between the child's actions: each waits for its tweens and goes with the hub.
  eng::Sequence openHooves();
  eng::Sequence groupDone(int group);
  eng::Sequence cutterForTowel();
  eng::Sequence towelOut();
  // The idle hint taps the dot whose turn it is.
  void hintNextDot();
  eng::Sequence Make();
  eng::Sequence Make1();
  eng::Sequence Make2();
  eng::Sequence nextHoof(eng::Handle<eng::GameObject> dots, int colour);
  void setHintColour(int colour);
  void pointAtNext();

  std::size_t next_ = 0;
  bool cutterReady_ = false;
  bool cut_ = false;
  eng::TweenRef pointing_;
};

}  // namespace vet
