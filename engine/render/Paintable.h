#pragma once
// Paintable: a drawing component whose look an animation clip can set: its colour, and its picture where it
// shows one (SpriteRenderer here; Image and Text in ui). Clips paint every Paintable on the animated object.
#include <memory>

#include "engine/core/Math.h"

namespace eng {

class Sprite;

class Paintable {
 public:
  virtual ~Paintable() = default;
  virtual Color& paintedColor() = 0;
  // Shows `sprite`; components without a picture ignore it.
  virtual void showSprite(std::shared_ptr<Sprite>) {}
};

}  // namespace eng
