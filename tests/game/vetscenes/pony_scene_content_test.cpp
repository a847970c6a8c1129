// The pony's care scene file against what its hub and tools key on: the hoof dots as HoofDotTable presses
// them, the tools' names, and the style buttons against the styles they show.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/TapOperation.h"
#include "game/vetscenes/pony/HoofDotTable.h"
#include "game/vetscenes/pony/HorseWorkingScript.h"

namespace {

using eng::GameObject;
using vet::HoofDot;
using vet::HorseWorkingScript;

class PonyScene : public testing::Test {
 protected:
  PonyScene() : engine(config()) {
    vet::GameManager::Instance().CatergorySelection = vet::Code(vet::Activity::PonyTreatment);
    engine.scenes().loadNow("HorsePonyWorkingScene");
    hub = engine.scenes().findComponent<HorseWorkingScript>(true);
  }
  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.loadSceneList = false;
    c.contentDir = VETGAME_CONTENT_DIR;
    return c;
  }
  GameObject* child(int group, int k) const {
    const auto& g = group == 0 ? hub->Hoove1Dots : group == 1 ? hub->Hoove2Dots : hub->Hoove3Dots;
    return static_cast<std::size_t>(k) < g->childCount() ? g->child(static_cast<std::size_t>(k)) : nullptr;
  }

  eng::Engine engine;
  HorseWorkingScript* hub = nullptr;
};

// Each dot is bound to its row's operation and wears the colour the hint asks for when its turn comes; only
// the first dot of each hoof can be pressed at the start.
TEST_F(PonyScene, TheDotsAreTheTablesDots) {
  ASSERT_NE(hub, nullptr);
  const auto& rows = vet::HoofDotTable::Rows();
  int hint[vet::HoofDotTable::kGroups] = {0, 5, 0};  // the scene's start, then Make and Make1
  bool first[vet::HoofDotTable::kGroups] = {true, true, true};
  for (const HoofDot& d : rows) {
    GameObject* dot = child(d.group, d.dot);
    ASSERT_NE(dot, nullptr) << d.operation;
    auto* tap = dot->getComponent<vet::TapOperation>();
    ASSERT_NE(tap, nullptr) << d.operation;
    EXPECT_EQ(tap->operation, d.operation);
    EXPECT_EQ(tap->target.get(), &hub->gameObject()) << d.operation;
    EXPECT_EQ(dot->getComponent<eng::BoxCollider>()->enabled(), first[d.group]) << d.operation;
    first[d.group] = false;
    EXPECT_EQ(dot->getComponent<eng::SpriteRenderer>()->sprite,
              hub->AllColorDots.at(static_cast<std::size_t>(hint[d.group])))
        << d.operation;
    if (d.enables != HoofDot::kNone) hint[d.group] = d.nextColour;
    if (d.shows != HoofDot::kNone) {
      ASSERT_NE(child(d.group, d.shows), nullptr) << d.operation;
      EXPECT_FALSE(child(d.group, d.shows)->activeSelf()) << d.operation;
    }
  }
  EXPECT_EQ(hub->DotPOp->child(1)->getComponent<eng::SpriteRenderer>()->sprite, hub->AllColorDots[0]);
}

TEST_F(PonyScene, ToolsCarryTheNamesTheirReactionsKeyOn) {
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->Brush->name(), "Brush");
  EXPECT_EQ(hub->HAmmer->name(), "Hammer");
  EXPECT_EQ(hub->Cutter->name(), "Cutter");
  EXPECT_EQ(hub->Sponge->name(), "Sponge");
  EXPECT_EQ(hub->Pipe->name(), "Pipe");
  EXPECT_EQ(hub->towel->name(), "Towel");
  ASSERT_NE(engine.scenes().find("Shower"), nullptr);
  EXPECT_EQ(engine.scenes().find("Shower")->parent(), hub->Pipe.get());
}

// Every style button shows a style of the scene (index 0 is the pony's own look before a choice).
TEST_F(PonyScene, StyleButtonsPickStylesThatExist) {
  ASSERT_NE(hub, nullptr);
  for (auto [popup, operation, styles] : {std::tuple{hub->HairsPopUp, "HairHorseMehtod", &hub->HorseHair},
                                          std::tuple{hub->ShoesPopUp, "ShoeHorseMehtod", &hub->HorseShoes}}) {
    int buttons = 0;
    for (eng::Button* b : popup->getComponentsInChildren<eng::Button>(true))
      for (int i = 1; i < static_cast<int>(styles->size()); ++i)
        if (b->bindsTo("HorseWorkingScript", operation, eng::OpArg{i})) ++buttons;
    EXPECT_EQ(buttons, static_cast<int>(styles->size()) - 1) << operation;
    EXPECT_GE(buttons, 3) << operation;
  }
}

}  // namespace
