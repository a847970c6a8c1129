/*
 * Runs a dress-up scene on two levels: a category press shows that category's panel in place of
 * the others, and an item press puts one of its items on the animal. Progress is measured in
 * category presses alone; when their count reaches kPressesToFinish, the celebration starts and is
 * handed the next button. Item presses change the animal's looks and never count. The three ways
 * back share finish, which lets only the first call through to ActivityEnd.
 */
#include "game/vetscenes/dress/ElephantDessingScript.h"

#include <string>

#include "engine/api/Anim.h"
#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Systems.h"
#include "engine/api/Tween.h"
#include "engine/api/Ui.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/ActivityEnd.h"

namespace vet {

namespace {
constexpr const char* kAnimal = "Animal";  // the animal the items are worn on; it hops at the end
}  // namespace

ENG_COMPONENT(ElephantDessingScript) {
  using Dressing = ElephantDessingScript;
  t.field("AllObjectTypes", &Dressing::AllObjectTypes);
  t.field("AllDecorationBtn", &Dressing::AllDecorationBtn);
  t.field("AllCaps", &Dressing::AllCaps);
  t.field("AllDecoration", &Dressing::AllDecoration);
  t.field("AllDresses", &Dressing::AllDresses);
  t.field("AllGlasses", &Dressing::AllGlasses);
  t.field("AllShoes", &Dressing::AllShoes);
  t.field("Count", &Dressing::Count);
  t.field("nextBtn", &Dressing::nextBtn);
  t.field("TaskComplete", &Dressing::TaskComplete);
  t.field("winParticle", &Dressing::winParticle);
  t.field("Hint", &Dressing::Hint);
  t.op("AllTypeBtnClick", &Dressing::AllTypeBtnClick);
  t.op("AllCapsTypeBtnClick", &Dressing::AllCapsTypeBtnClick);
  t.op("AllDecorationTypeBtnClick", &Dressing::AllDecorationTypeBtnClick);
  t.op("AllDressesTypeBtnClick", &Dressing::AllDressesTypeBtnClick);
  t.op("AllGlassesTypeBtnClick", &Dressing::AllGlassesTypeBtnClick);
  t.op("AllShoesTypeBtnClick", &Dressing::AllShoesTypeBtnClick);
  t.op("BackToScene", &Dressing::BackToScene);
  t.op("BackToScene1", &Dressing::BackToScene1);
  t.op("BackToScene2", &Dressing::BackToScene2);
}

namespace {

constexpr float kPopScale = 1.06f;   // the animal's size at the top of a pop, against its own
constexpr float kPopSeconds = 0.12f;  // each way

bool inRange(const ObjectList& list, int index) { return index >= 0 && index < static_cast<int>(list.size()); }

// Gives null for a place outside the list, for an empty entry and for an object without a
// RectTransform, so callers need to test only one pointer.
eng::RectTransform* rectOf(const ObjectList& list, int index) {
  if (!inRange(list, index) || !list[static_cast<std::size_t>(index)]) return nullptr;
  return list[static_cast<std::size_t>(index)]->getComponent<eng::RectTransform>();
}

}  // namespace

void ElephantDessingScript::onStart() {
  publish();
}

void ElephantDessingScript::AllTypeBtnClick(int BtnValue) {
  // The range is checked before Count goes up, so a wrong number wired to a button brings the end
  // no nearer.
  if (!inRange(AllObjectTypes, BtnValue)) {
    eng::Log::warning("dress-up: no category " + std::to_string(BtnValue));
    return;
  }
  ++Count;
  eng::Log::info(" Count : " + std::to_string(Count));
  SoundManager::Effect(&SoundManager::buttonClick);
  eng::GameObject* pressed = eng::system<eng::UiSystem>().selected();

  // The two lists run side by side: button i belongs to category i. A button list that is shorter
  // does no harm, since rectOf gives null past its end. Only x goes back to rest; each button
  // keeps its own height.
  for (int i = 0; i < static_cast<int>(AllObjectTypes.size()); ++i) {
    ObjectSteps::Hide(AllObjectTypes[static_cast<std::size_t>(i)]);
    if (auto* rest = rectOf(AllDecorationBtn, i)) rest->setAnchoredPosition({kButtonRestX, rest->anchoredPosition().y});
  }
  ObjectSteps::Show(AllObjectTypes[static_cast<std::size_t>(BtnValue)]);

  // The pressed button is found by its place among its siblings. Called with no category button selected
  // (from code, or while another control is), the category's own button stands out.
  auto* own = rectOf(AllDecorationBtn, BtnValue);
  int standing = BtnValue;
  // The sibling index is used as a place in AllDecorationBtn, so the buttons must stand under
  // their parent in list order with nothing before them. Pressing the third child, index 2, moves
  // entry 2 out.
  if (own && pressed && pressed->parent() == own->gameObject().parent())
    standing = static_cast<int>(pressed->siblingIndex());
  if (auto* out = rectOf(AllDecorationBtn, standing); out && own)
    out->setAnchoredPosition({kButtonOutX, own->anchoredPosition().y});

  ObjectSteps::Hide(Hint);
  // The test is for equality, so the celebration starts once and later presses merely carry Count
  // past the mark. Pressing the same category twice counts twice. Count is also a scene field, so
  // a starting value above 0 means fewer presses are needed.
  if (Count == kPressesToFinish) ActivityEnd::Celebrate(*this, TaskComplete, {ActivityEnd::Find(kAnimal)}, nextBtn);
}

void ElephantDessingScript::wear(const ObjectList& items, int index, const char* category) {
  if (!inRange(items, index)) {
    eng::Log::warning(std::string("dress-up: no ") + category + " item " + std::to_string(index));
    return;
  }
  SoundManager::Effect(&SoundManager::NormalButtonSound);
  ObjectSteps::Play(winParticle);
  // Taking off the whole list first keeps the rule of one item per category, while items from
  // other categories stay on. Choosing the item already worn leaves it on and pops the animal
  // again.
  for (const Ref& item : items) ObjectSteps::Hide(item);
  const Ref& chosen = items[static_cast<std::size_t>(index)];
  ObjectSteps::Show(chosen);
  // The item's parent is what grows, so items have to be direct children of the animal for the
  // whole animal to pop.
  if (chosen) pop(chosen->parent());
}

void ElephantDessingScript::pop(eng::GameObject* animal) {
  if (!animal) return;
  // The scale is read once, before the first pop has touched it; read later, it could be a size
  // from the middle of a pop. One remembered scale serves all five lists, so their items must
  // share the same parent.
  if (!animalScaleKnown_) {
    animalScale_ = animal->localScale();
    animalScaleKnown_ = true;
  }
  // A pop still running from a quick earlier choice is cut short, so the scale never drifts.
  pop_.kill();
  animal->setLocalScale(animalScale_);
  // Two yoyo loops are one trip up and one back: a scale of 1 goes to 1.06 and returns to 1, in
  // 0.24 seconds altogether.
  pop_ = eng::Tween::scale(*animal, animalScale_ * kPopScale, kPopSeconds).loops(2, eng::LoopType::Yoyo);
}

void ElephantDessingScript::AllCapsTypeBtnClick(int BtnValue) { wear(AllCaps, BtnValue, "cap"); }
void ElephantDessingScript::AllDecorationTypeBtnClick(int BtnValue) { wear(AllDecoration, BtnValue, "decoration"); }
void ElephantDessingScript::AllDressesTypeBtnClick(int BtnValue) { wear(AllDresses, BtnValue, "dress"); }
void ElephantDessingScript::AllGlassesTypeBtnClick(int BtnValue) { wear(AllGlasses, BtnValue, "glasses"); }
void ElephantDessingScript::AllShoesTypeBtnClick(int BtnValue) { wear(AllShoes, BtnValue, "shoes"); }

// Returns true only for the call that really leaves. Nothing here lowers leaving_ again, so a
// double tap on a back button cannot finish the activity twice, and BackToScene2 logs only when
// its own press was the one that counted.
bool ElephantDessingScript::finish() {
  if (leaving_) return false;
  leaving_ = true;
  ActivityEnd::Finish(*this);
  return true;
}

void ElephantDessingScript::BackToScene() { finish(); }
void ElephantDessingScript::BackToScene1() { finish(); }

void ElephantDessingScript::BackToScene2() {
  if (finish()) eng::Log::info(std::to_string(GameManager::Instance().addcount));
}

}  // namespace vet
