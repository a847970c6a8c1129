#pragma once
// SixteenthScript: the made-up sixteenth activity's scene script ("SixteenthScene", written by
// sixteenth_scene.py). The comb can be dragged from the start; its contact with the knot (a row of
// SixteenthActivityRows.cpp) calls Combed, the happy end; the next button calls BackToScene. Both end the
// activity through ActivityEnd, as every activity does, so the progress it writes is the catalogue's.
#include "engine/api/Core.h"
#include "game/foundation/Published.h"

namespace vettest {

class SixteenthScript : public eng::Component, public vet::Published<SixteenthScript> {
 public:
  eng::Handle<eng::GameObject> Comb, Knot, Animal, NextBtn;

  void onStart() override;
  // The knot is combed out: it goes, the comb stops and the happy end shows (once).
  void Combed();
  void BackToScene();

 private:
  bool combed_ = false;
};

}  // namespace vettest
