#pragma once
// FillingGlass: a glass that juice is poured into. The juice inside is MyFillingLayer, a sliced sprite whose
// drawn height is the amount: it rises at kFlow a second while poured and the glass is full at kFull.
// Resetting the glass (its Interactable's ResetMe) empties it.
#include "engine/api/Core.h"
#include "engine/api/Render.h"

namespace vet {

class Interactable;

class FillingGlass : public eng::Component {
 public:
  static constexpr float kFull = 0.33f;
  static constexpr float kFlow = 0.1f;

  eng::Handle<eng::SpriteRenderer> MyFillingLayer;
  bool isFilled = false;

  void FillMe();
  void ResetMe();

  void onEnable() override;
  void onDisable() override;

 private:
  eng::Handle<Interactable> item_;
};

}  // namespace vet
