/*
 * Dresses the pony by button presses alone, with no coroutine: each method shows and hides hub
 * objects and returns. What is visible carries the order, since a valid hair pick shows the tick,
 * ShoeCheck swaps the hair panel for the shoe panel, and a valid shoe pick shows the button that
 * leads to the end.
 */
#include "game/vetscenes/pony/PonyHairAndShoes.h"

#include <string>

#include "engine/api/Core.h"
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/pony/HorseWorkingScript.h"

namespace vet {

void PonyHairAndShoes::Start() {
  ObjectSteps::Show(hub.HairsPopUp);
  ObjectSteps::Hide(hub.HorseMud);
}

bool PonyHairAndShoes::ShowOnly(const ObjectList& styles, int index, const char* what) {
  // With 4 styles, 0 to 3 pass while -1 and 4 are refused; an empty list refuses every index. The
  // negative test comes before the cast to an unsigned type.
  if (index < 0 || static_cast<std::size_t>(index) >= styles.size()) {
    eng::Log::warning(std::string(what) + " " + std::to_string(index) + " is not one of the " +
                      std::to_string(styles.size()) + " styles of the scene");
    return false;
  }
  for (const auto& style : styles) ObjectSteps::Hide(style);
  ObjectSteps::Show(styles[static_cast<std::size_t>(index)]);
  return true;
}

namespace {
// Each choice has a sound of its own; the buttons that move the child on keep the button sound.
constexpr const char* kHairSound = "sounds/swish.wav";
constexpr const char* kShoeSound = "sounds/clop.wav";
}  // namespace

void PonyHairAndShoes::choiceMade(const char* sound) {
  ObjectSteps::Play(hub.winParticle);
  if (sound) SoundManager::EffectNamed(sound);
  else SoundManager::Effect(&SoundManager::NormalButtonSound);
}

void PonyHairAndShoes::HairHorseMehtod(int hairvalue) {
  // A refused index leaves before the sound and the smile, and does not bring up the tick.
  if (!ShowOnly(hub.HorseHair, hairvalue, "hair style")) return;
  choiceMade(kHairSound);
  hub.Smile();  // the pony likes its new look at once
  ObjectSteps::Show(hub.ShoesCheckBtn);
}

void PonyHairAndShoes::ShoeCheck() {
  choiceMade();
  ObjectSteps::Hide(hub.ShoesCheckBtn);
  ObjectSteps::Hide(hub.HairsPopUp);
  ObjectSteps::Show(hub.ShoesPopUp);
}

void PonyHairAndShoes::ShoeHorseMehtod(int Shoevalue) {
  if (!ShowOnly(hub.HorseShoes, Shoevalue, "shoe style")) return;
  choiceMade(kShoeSound);
  ObjectSteps::Show(hub.DoneBtn);
}

void PonyHairAndShoes::DoneCheckMethod() {
  choiceMade();
  ObjectSteps::Hide(hub.DoneBtn);
  ObjectSteps::Hide(hub.ShoesPopUp);
  hub.ShowHappyPony();
  eng::Log::info("Next Btn");
}

}  // namespace vet
