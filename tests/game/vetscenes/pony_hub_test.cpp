// The pony's hub: the hair and shoe choices with their index guard, the progress the next button writes, the
// hoof dots pressed in and out of turn, and the first check's steps acting once however often they are
// reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../vettools/VetWorld.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "game/vetscenes/pony/HoofDotTable.h"
#include "game/vetscenes/pony/HorseWorkingScript.h"
#include "game/vetscenes/pony/PonyHoofTreatment.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/MudRemoveCollision.h"
#include "game/vettools/WashCollision.h"

namespace vettest {
namespace {

using vet::HorseWorkingScript;

class PonyHub : public VetWorld {
 protected:
  PonyHub() : VetWorld("HorsePonyWorkingScene") {}
  void start(vet::Activity activity) {
    vet::GameManager::Instance().CatergorySelection = vet::Code(activity);
    hub = make("PonyWorking")->addComponent<HorseWorkingScript>();
    build(*hub);
    frames();
  }
  virtual void build(HorseWorkingScript&) {}

  vet::ObjectList styles(const std::string& name, int n, GameObject* parent = nullptr) {
    vet::ObjectList out;
    for (int i = 0; i < n; ++i) {
      GameObject* o = make(name + std::to_string(i), {}, parent);
      o->setActive(i == 0);
      out.emplace_back(o);
    }
    return out;
  }
  static bool shown(const eng::Handle<GameObject>& o) { return o && o->activeSelf(); }
  static int logged(const std::string& text) {
    const auto& lines = eng::Log::lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const eng::LogLine& l) { return l.text.find(text) != std::string::npos; }));
  }

  HorseWorkingScript* hub = nullptr;
};

// ---- hair and shoes

class HairAndShoes : public PonyHub {
 protected:
  void build(HorseWorkingScript& h) override {
    h.HorseHair = styles("Hair", 4);
    h.HorseShoes = styles("Shoes", 4);
    h.ShoesCheckBtn = make("ShoesCheckBtn");
    h.ShoesCheckBtn->setActive(false);
    h.DoneBtn = make("DoneBtn");
    h.DoneBtn->setActive(false);
  }
};

TEST_F(HairAndShoes, ASecondStyleReplacesTheFirst) {
  start(vet::Activity::PonyHair);
  hub->HairHorseMehtod(1);
  hub->HairHorseMehtod(3);
  std::vector<bool> hair;
  for (const auto& h : hub->HorseHair) hair.push_back(shown(h));
  EXPECT_EQ(hair, (std::vector<bool>{false, false, false, true}));
  EXPECT_TRUE(shown(hub->ShoesCheckBtn));
}

TEST_F(HairAndShoes, AnIndexOutsideTheStylesChangesNothing) {
  start(vet::Activity::PonyHair);
  for (int index : {-1, 4, 99}) {
    eng::Log::clear();
    hub->HairHorseMehtod(index);
    hub->ShoeHorseMehtod(index);
    EXPECT_EQ(logged("is not one of the 4 styles"), 2) << index;
    EXPECT_TRUE(shown(hub->HorseHair[0]) && shown(hub->HorseShoes[0])) << index;
    EXPECT_FALSE(shown(hub->ShoesCheckBtn) || shown(hub->DoneBtn)) << index;
  }
}

// ---- the next button

TEST_F(PonyHub, NextButtonWritesTheProgressOfItsOwnActivitiesOnly) {
  struct Case {
    int activity, level, count;
  };
  // Activities 10 to 13 write k + 1 to both; any other code leaves the progress as it was (5 and 5).
  for (Case c : {Case{10, 11, 11}, Case{11, 12, 12}, Case{12, 13, 13}, Case{13, 14, 14}, Case{14, 5, 5},
                 Case{3, 5, 5}}) {
    vet::GameManager& game = vet::GameManager::Instance();
    game.SelectedLevel = 5;
    game.addcount = 5;
    start(static_cast<vet::Activity>(c.activity));
    hub->BackToScene1();
    EXPECT_EQ(game.SelectedLevel, c.level) << c.activity;
    EXPECT_EQ(game.addcount, c.count) << c.activity;
  }
}

// ---- the hoof dots

class HoofDots : public PonyHub {
 protected:
  // Three hooves and their dot groups of ten children, each child with a collider that is off, and the hint
  // panel.
  void build(HorseWorkingScript& h) override {
    for (int g = 0; g < vet::HoofDotTable::kGroups; ++g) {
      GameObject* group = make("Hoove" + std::to_string(g + 1) + "Dots");
      for (int k = 0; k < 10; ++k) {
        GameObject* child = make("Child" + std::to_string(k), {}, group);
        child->addComponent<eng::BoxCollider>()->setEnabled(false);
        child->setActive(false);
      }
      (g == 0 ? h.Hoove1Dots : g == 1 ? h.Hoove2Dots : h.Hoove3Dots) = group;
      GameObject* hoof = make("Hoove" + std::to_string(g + 1));
      hoof->addComponent<eng::SpriteRenderer>();
      (g == 0 ? h.Hoove1 : g == 1 ? h.Hoove2 : h.Hoove3) = hoof;
    }
    h.DotPOp = make("DotPOp");
    make("Panel", {}, h.DotPOp.get());
    make("NextColour", {}, h.DotPOp.get())->addComponent<eng::SpriteRenderer>();
    for (int i = 0; i < 7; ++i) h.AllColorDots.push_back(std::make_shared<eng::Sprite>());
  }
  GameObject* child(int group, int k) {
    const auto& g = group == 0 ? hub->Hoove1Dots : group == 1 ? hub->Hoove2Dots : hub->Hoove3Dots;
    return g->child(static_cast<std::size_t>(k));
  }
  bool pressable(int group, int k) {
    auto* box = child(group, k)->getComponent<eng::BoxCollider>();
    return box && box->enabled();
  }
  std::shared_ptr<eng::Sprite> hint() {
    return hub->DotPOp->child(1)->getComponent<eng::SpriteRenderer>()->sprite;
  }
  // The press of the dot of table row `row`, through the operation the scene binds it to.
  void press(std::size_t row) {
    ASSERT_TRUE(eng::Registry::typeOf(*hub)->call(*hub, vet::HoofDotTable::Rows().at(row).operation, {}));
  }
};

TEST_F(HoofDots, EachDotInTurnOpensTheNextAndShowsItsColourAndMark) {
  start(vet::Activity::PonyTreatment);
  const auto& rows = vet::HoofDotTable::Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const vet::HoofDot& d = rows[i];
    press(i);
    EXPECT_EQ(hub->stage<vet::PonyHoofTreatment>()->nextRow(), i + 1) << d.operation;
    if (d.enables != vet::HoofDot::kNone) {
      EXPECT_TRUE(pressable(d.group, d.enables)) << d.operation;
      EXPECT_EQ(hint(), hub->AllColorDots[static_cast<std::size_t>(d.nextColour)]) << d.operation;
    }
    if (d.shows != vet::HoofDot::kNone) {
      EXPECT_TRUE(child(d.group, d.shows)->activeSelf()) << d.operation;
    }
    // The pressed dot cannot be pressed again.
    EXPECT_FALSE(pressable(d.group, d.dot)) << d.operation;
    // Each hoof's next dots open after its finish (Make, Make1): give the group's sequences their time.
    if (d.finishes) seconds(2.2f);
  }
}

// A dot of the open hoof pressed out of turn makes the dot in turn swell and settle back; nothing moves on.
TEST_F(HoofDots, ADotPressedOutOfTurnShowsTheDotInTurn) {
  start(vet::Activity::PonyTreatment);
  hub->FirstClick();
  ASSERT_TRUE(pressable(0, 2)) << "the open hoof's dots all take presses";
  const float rest = child(0, 1)->localScale().x;
  hub->ThiredClick();  // the third dot, before the second
  frames(6);
  EXPECT_GT(child(0, 1)->localScale().x, rest * 1.1f) << "the second dot swells";
  EXPECT_EQ(hub->stage<vet::PonyHoofTreatment>()->nextRow(), 1u);
  EXPECT_FALSE(child(0, 5)->activeSelf());
  hub->ThiredClick();  // again while it swells: the same pulse goes on
  seconds(1);
  EXPECT_NEAR(child(0, 1)->localScale().x, rest, 1e-4f);
  EXPECT_TRUE(eng::Log::contains("Hoof dot out of turn"));
}

TEST_F(HoofDots, ADotPressedEarlyOrAgainDoesNothing) {
  start(vet::Activity::PonyTreatment);
  hub->SecondClick();     // early: the first dot has not been pressed
  hub->NewThirdFifth();   // far too early
  EXPECT_EQ(hub->stage<vet::PonyHoofTreatment>()->nextRow(), 0u);
  EXPECT_FALSE(pressable(0, 2));
  EXPECT_FALSE(child(2, 7)->activeSelf());
  hub->FirstClick();
  hub->FirstClick();  // again
  EXPECT_EQ(hub->stage<vet::PonyHoofTreatment>()->nextRow(), 1u);
  EXPECT_FALSE(child(0, 4)->activeSelf());
}

TEST_F(HoofDots, TheCutterComesTwoSecondsAfterTheLastDotAndIsTakenHalfASecondLater) {
  start(vet::Activity::PonyTreatment);
  hub->Cutter = make("Cutter", {15, -4, 0});
  for (int i = 0; i < 13; ++i) {
    press(i);
    if (vet::HoofDotTable::Rows()[static_cast<std::size_t>(i)].finishes && i < 12) seconds(2.2f);
  }
  seconds(1.95f);
  EXPECT_NEAR(hub->Cutter->localPosition().x, 15, 1e-3);
  seconds(0.1f);
  EXPECT_LT(hub->Cutter->localPosition().x, 15);
  EXPECT_EQ(hub->Cutter->getComponent<vet::AllToolDrag>(), nullptr);
  seconds(0.5f);
  EXPECT_NE(hub->Cutter->getComponent<vet::AllToolDrag>(), nullptr);
  EXPECT_EQ(hub->CheckCount, 1);
  expectNear(hub->Cutter->localPosition(), HorseWorkingScript::kCutterIn);
}

// The damaged shoe shrinks under the cutter and, once small enough, is cut once however many reports reach
// it in one physics step; the towel then dries the leg only when its mud has gone altogether.
TEST_F(HoofDots, TheShoeIsCutOnceAndTheLegIsDriedOnlyWhenItsMudIsGone) {
  start(vet::Activity::PonyTreatment);
  hub->Cutter = make("Cutter", {15, -4, 0});
  hub->Cutter->addComponent<eng::BoxCollider>();
  hub->towel = make("Towel", {15, -4, 0});
  hub->towel->addComponent<eng::BoxCollider>();
  auto* wash = hub->towel->addComponent<vet::WashCollision>();
  GameObject* shoe = make("BrokenShoe");
  shoe->setTag("Repair");
  shoe->setLocalScale({0.2f, 0.2f, 0.2f});
  auto* cut = shoe->addComponent<vet::MudRemoveCollision>();
  shoe->addComponent<eng::BoxCollider>();
  GameObject* mud = make("LegMud");
  mud->setTag("Mud");
  mud->addComponent<eng::SpriteRenderer>()->color.a = 0.15f;
  mud->addComponent<eng::BoxCollider>();
  for (std::size_t i = 0; i < 13; ++i) {
    press(i);
    if (vet::HoofDotTable::Rows()[i].finishes) seconds(2.6f);
  }
  ASSERT_TRUE(vet::AllToolDrag::InStep(hub->Cutter.get()));

  auto report = [](eng::Component& c, GameObject& self, GameObject& other) {
    eng::Contact contact{self.getComponent<eng::BoxCollider>(), other.getComponent<eng::BoxCollider>()};
    if (auto* m = dynamic_cast<vet::MudRemoveCollision*>(&c)) m->onCollisionStay(contact);
    else static_cast<vet::WashCollision&>(c).onCollisionStay(contact);
  };
  GameObject* brush = make("Brush");
  brush->addComponent<eng::BoxCollider>();
  report(*cut, *shoe, *brush);  // not the cutter: nothing
  EXPECT_FLOAT_EQ(shoe->localScale().x, 0.2f);
  eng::Log::clear();
  const eng::Vec2 reach = shoe->getComponent<eng::BoxCollider>()->size * shoe->localScale().x;
  for (int i = 0; i < 9; ++i) report(*cut, *shoe, *hub->Cutter);  // 0.01 a report: at 0.1 after ten
  // The shoe shrinks, its reach does not: the last of it is as easy to touch as all of it was.
  const eng::Vec2 now = shoe->getComponent<eng::BoxCollider>()->size * shoe->localScale().x;
  EXPECT_NEAR(now.x, reach.x, 1e-4f);
  EXPECT_NEAR(now.y, reach.y, 1e-4f);
  EXPECT_EQ(logged("POA"), 0);
  for (int i = 0; i < 3; ++i) report(*cut, *shoe, *hub->Cutter);
  EXPECT_EQ(logged("POA"), 1);
  EXPECT_FALSE(vet::AllToolDrag::InStep(hub->Cutter.get()));

  seconds(0.6f);
  ASSERT_TRUE(vet::AllToolDrag::InStep(hub->towel.get()));
  for (int i = 0; i < 4; ++i) report(*wash, *hub->towel, *mud);  // 0.15 - 4 x 0.02: still some mud
  EXPECT_TRUE(vet::AllToolDrag::InStep(hub->towel.get()));
  for (int i = 0; i < 6; ++i) report(*wash, *hub->towel, *mud);
  EXPECT_FALSE(vet::AllToolDrag::InStep(hub->towel.get()));
  seconds(0.6f);
  EXPECT_EQ(logged("Doe"), 1);
}

// ---- the first check

class FirstCheck : public PonyHub {
 protected:
  void build(HorseWorkingScript& h) override {
    h.HorseFootPopup = pressable("HorseFootPopup", {-5, -2, 0});
    h.PopUp = make("PopUp");
    h.Brush = make("Brush", {15, -3.8f, 0});
    h.HAmmer = make("Hammer", {15, -3.8f, 0});
    h.FirstMask = make("FirstMask");
    h.SecondMask = make("SecondMask");
    h.SecondMask->addComponent<eng::BoxCollider>()->setEnabled(false);
  }
  int drags(const eng::Handle<GameObject>& tool) {
    return static_cast<int>(tool->getComponents<vet::AllToolDrag>().size());
  }
};

TEST_F(FirstCheck, TheBrushIsGivenItsDragOnceWhenTheOpenerRunsTwice) {
  start(vet::Activity::PonyCheck);
  hub->PopUpMethod();
  seconds(0.2f);
  hub->PopUpMethod();
  seconds(2);
  EXPECT_EQ(drags(hub->Brush), 1);
  EXPECT_TRUE(hub->dragStop);
}

TEST_F(FirstCheck, EachPatchAdvancesTheStepOnceHoweverOftenItIsReported) {
  start(vet::Activity::PonyCheck);
  hub->FirstCheck();  // before the check has begun: nothing
  EXPECT_TRUE(shown(hub->FirstMask));
  hub->PopUpMethod();
  seconds(1.6f);
  // The mask's coverage and the brush's contact both report the mud.
  hub->FirstCheck();
  hub->FirstCheck();
  hub->SecondCheck();  // the plastic is not reachable yet: ignored until the hammer's step
  seconds(1.2f);
  EXPECT_FALSE(shown(hub->FirstMask));
  EXPECT_TRUE(shown(hub->SecondMask));
  EXPECT_EQ(drags(hub->HAmmer), 1);
  EXPECT_TRUE(hub->SecondMask->getComponent<eng::BoxCollider>()->enabled());
  eng::Log::clear();
  hub->SecondCheck();
  hub->SecondCheck();
  seconds(1.2f);
  EXPECT_FALSE(shown(hub->SecondMask));
  EXPECT_EQ(logged("Dine"), 1);
}

}  // namespace
}  // namespace vettest
