/*
 * Lets the comb be dragged, and at the first combing hides the knot, ends the drag and starts the
 * celebration; an unset comb or knot is skipped.
 */
#include "SixteenthScript.h"

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "game/shell/ActivityEnd.h"
#include "game/vettools/AllToolDrag.h"

namespace vettest {

ENG_COMPONENT(SixteenthScript) {
  t.field("Comb", &SixteenthScript::Comb);
  t.field("Knot", &SixteenthScript::Knot);
  t.field("Animal", &SixteenthScript::Animal);
  t.field("NextBtn", &SixteenthScript::NextBtn);
  t.op("BackToScene", &SixteenthScript::BackToScene);
}

void SixteenthScript::onStart() {
  // The knot's contact row reaches Combed through the published instance.
  publish();
  if (Comb) vet::AllToolDrag::AddTo(*Comb);
}

void SixteenthScript::Combed() {
  // Further contacts with the knot must not start a second celebration.
  if (combed_) return;
  combed_ = true;
  if (Knot) Knot->setActive(false);
  if (Comb) vet::AllToolDrag::RemoveFrom(*Comb);
  vet::ActivityEnd::Celebrate(*this, {}, {Animal}, NextBtn);
}

void SixteenthScript::BackToScene() { vet::ActivityEnd::Finish(*this); }

}  // namespace vettest
