#pragma once
// Text: a UI label drawn with SDL2_ttf in the system DejaVu font, centred in its rectangle by default
// (vertically always centred; lines break at '\n'). fontSize is in canvas units: the string is rasterised at
// fontSize times the canvas scale, once, and again only when the string, that size or the alignment change;
// the element's own scale (a pop tween) stretches the same picture.
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

class Texture;

class Text : public Graphic {
 public:
  enum class Align { Left, Center, Right };
  std::string text;
  int fontSize = 32;  // canvas units
  Align align = Align::Center;

  Text() { raycastTarget = false; }
  void submit(DrawList& out) override;

  // The picture of the current string (after a submit), or nullptr.
  const Texture* texture() const { return texture_.get(); }

 private:
  void refresh(int pixelSize);

  std::shared_ptr<Texture> texture_;
  std::string shownText_;
  int shownSize_ = 0;
  Align shownAlign_ = Align::Center;
};

}  // namespace eng
