#pragma once
// Text: a UI label drawn with SDL2_ttf in the system DejaVu font, centred in its rectangle by default.
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

class Text : public Graphic {
 public:
  enum class Align { Left, Center, Right };
  std::string text;
  int fontSize = 32;  // canvas units
  Align align = Align::Center;

  Text() { raycastTarget = false; }
  void submit(DrawList& out) override;
};

}  // namespace eng
