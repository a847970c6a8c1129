#pragma once
// WorldHouseScript: the scene script of the pretend-play house. It hides the banner as every activity does,
// keeps the character bar under the camera as the camera pans along the room, takes the pen out of its cap
// when the pen case is put on the desk (tapping the pen puts both back, see HandlingTwoItems), and leaves for
// the main menu through the loading screen by the home button or the back key, once.
//
// For play scripts it publishes three game-wide readings: "WorldBusy" (an object is held or a landing still
// holds the world-busy lock), "WorldLocked" (that, or the camera's pan lock is still set) and
// "WorldObjectsAway" (objects of the running scene outside the part of the room the camera can show; parked
// characters and hidden objects do not count).
#include <string>
#include <vector>

#include "engine/api/Core.h"
#include "game/foundation/Published.h"

namespace vet {

class HandlingTwoItems;
class Interactable;
class PlacingObjectData;

class WorldHouseScript : public eng::Component, public Published<WorldHouseScript> {
 public:
  static constexpr float kPenOutSeconds = 0.4f;

  eng::Handle<eng::GameObject> barHolder;
  eng::Handle<PlacingObjectData> penDesk;
  eng::Handle<Interactable> penCase;
  std::vector<eng::Handle<HandlingTwoItems>> penParts;
  std::vector<eng::Vec3> penPartsOut;  // local positions of the parts once taken out, in penParts order
  std::string homeScene = "MainMenu";

  void onStart() override;
  void onDisable() override;
  void onUpdate() override;

  void GoHome();
  void TakeOutPen(eng::GameObject* point);
  // A tap on the pen: once the finger is up both parts go home and the case can be carried again (not while
  // the finger that tapped is still down, or that touch would pick the case up at once).
  void PutPenBack();

  // Objects of the running scenes outside the room's reachable view.
  static int ObjectsAway();

 private:
  eng::Sequence putBackOnLift();

  bool leaving_ = false;
  float viewTop_ = 5, viewBottom_ = -5;
  unsigned deskSubscription_ = 0;
};

}  // namespace vet
