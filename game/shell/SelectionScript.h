#pragma once
// SelectionScript: the activity selection screen, one card for each activity of the catalogue
// (ActivityCatalogue). Each time it opens it works out, from the progress in GameManager, which cards can be
// pressed, which overlays carry a tick and which dress-up buttons show the clean animal. Its button operations
// (one named operation for each of the fifteen, Choose(number) for any other) record the chosen activity and
// go to its catalogue scene through the loading screen. A locked card that is tapped shakes with a padlock's rattle (kRattleSound), so no tap
// goes unanswered.
#include <memory>
#include <string>
#include <vector>

#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "engine/api/Ui.h"
#include "game/foundation/Activity.h"

namespace vet {

class SelectionScript : public eng::Component {
 public:
  static constexpr const char* kRattleSound = "sounds/rattle.wav";
  static constexpr float kRattleDegrees = 7;
  static constexpr float kRattleSwing = 0.06f;  // seconds from the middle to one side
  static constexpr int kRattleSwings = 6;       // an even count: the card ends where it began

  std::vector<eng::Handle<eng::Image>> AllBlacks;
  std::shared_ptr<eng::Sprite> Tick;
  std::shared_ptr<eng::Sprite> LionClean, ElephantClean, PonyClean;
  eng::Handle<eng::GameObject> LionDressBtn, ElephantDressBtn, PonyDressBtn;
  std::vector<eng::Handle<eng::Button>> AllBtn;

  void onStart() override;

  void LionInfectionFunction();
  void LionTreatmentFunction();
  void LionBathFunction();
  void LionHairFunction();
  void LionDressFunction();
  void ElephantInfectionFunction();
  void ElephantAntFunction();
  void ElephantTreamtmentFunction();
  void ElephantBathFunction();
  void ElephantDressingFunction();
  void HorseWorkingFunction();
  void HorseTreatFunction();
  void HorseHairFunction();
  void HorseBathFunction();
  void HorseDressFunction();
  // The card of activity `activity` of the catalogue; a number outside it does nothing.
  void Choose(int activity);

  // The scene each activity's button leads to, by activity number ("" outside the catalogue).
  static const std::string& ActivityScene(int activity);

 private:
  void choose(Activity activity);
  eng::Sequence goToActivity(Activity activity);
  void openButtons(int level);
  void tick(int first, int last);
  static void setPicture(eng::GameObject* button, const std::shared_ptr<eng::Sprite>& sprite);
  eng::Image* overlay(int index) const;

  void rattle(eng::Button& card);

  bool choosing_ = false;  // a button was pressed; its activity's scene is on the way
};

}  // namespace vet
