#pragma once
// ElephantDessingScript: runs the three dress-ups (lion, elephant and pony; one scene each). A column of five
// category buttons opens one category panel at a time (caps, decorations, dresses, glasses, shoes); an item
// button of the open panel puts that item on the animal in place of the category's earlier one. The fifth
// category press (presses, not distinct categories) shows the next button; each scene binds its next button
// to one of the return operations (all three alike: the scene's own activity's progress, from the catalogue)
// and goes back to the selection screen.
#include <vector>

#include "engine/api/Core.h"
#include "engine/api/Tween.h"
#include "game/foundation/Published.h"
#include "game/vettools/ObjectSteps.h"

namespace eng {
class ParticleSystem;
}

namespace vet {

class ElephantDessingScript : public eng::Component, public Published<ElephantDessingScript> {
 public:
  using Ref = eng::Handle<eng::GameObject>;


  // Anchored x of a category button: the open category's stands out, the others rest.
  static constexpr float kButtonRestX = 44;
  static constexpr float kButtonOutX = 61;
  static constexpr int kPressesToFinish = 5;

  ObjectList AllObjectTypes;    // the category panels, index = category number
  ObjectList AllDecorationBtn;  // the category buttons (UI), same order as AllObjectTypes
  ObjectList AllCaps, AllDecoration, AllDresses, AllGlasses, AllShoes;  // worn items; one of each shows
  int Count = 0;                // category presses in this scene
  Ref nextBtn;
  eng::Handle<eng::ParticleSystem> TaskComplete, winParticle;
  Ref Hint;  // points at the category column until the first press; optional

  void onStart() override;

  void AllTypeBtnClick(int BtnValue);
  void AllCapsTypeBtnClick(int BtnValue);
  void AllDecorationTypeBtnClick(int BtnValue);
  void AllDressesTypeBtnClick(int BtnValue);
  void AllGlassesTypeBtnClick(int BtnValue);
  void AllShoesTypeBtnClick(int BtnValue);

  // The next buttons of the lion, elephant and pony scenes (the names their scenes bind).
  void BackToScene();
  void BackToScene1();
  void BackToScene2();

 private:
  // Shows items[index] and hides the rest of its category; an index outside the list changes nothing.
  void wear(const ObjectList& items, int index, const char* category);
  // Writes the scene's activity's progress and goes back to the selection screen (ActivityEnd::Finish). Only
  // the first press of a next button counts; false for the later ones.
  bool finish();

  // The animal wearing the items (their parent) pops a little at each change, from the scale it had at start.
  void pop(eng::GameObject* animal);

  bool leaving_ = false;
  eng::Vec3 animalScale_{1, 1, 1};
  bool animalScaleKnown_ = false;
  eng::TweenRef pop_;
};

}  // namespace vet
