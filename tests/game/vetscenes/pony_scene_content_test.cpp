// The pony's care scene file against what its hub and tools key on: the hoof dots as HoofDotTable presses
// them, the tools' names, and the style buttons against the styles they show.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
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

// Shown, every dot of a hoof is a target of at least 1 cm on a 6.5-inch phone (106 of 720 lines) each way; no
// two of a hoof overlap, and nothing else that takes presses on the panel (the broken shoe) lies over one.
bool overlap(const eng::Bounds& a, const eng::Bounds& b) {
  return std::abs(a.center.x - b.center.x) < a.extents.x + b.extents.x &&
         std::abs(a.center.y - b.center.y) < a.extents.y + b.extents.y;
}

TEST_F(PonyScene, EachHoofDotIsAFingerWideAndNothingCoversIt) {
  ASSERT_NE(hub, nullptr);
  constexpr float kFingerPixels = 106, kLines = 720;
  GameObject* panel = engine.scenes().find("POPHoove");
  ASSERT_NE(panel, nullptr);
  panel->setActive(true);
  const float pixelsPerUnit = kLines / (2 * eng::Camera::main()->orthographicSize);
  std::vector<eng::Collider*> others;
  for (auto* c : panel->getComponentsInChildren<eng::Collider>())
    if (!c->gameObject().getComponent<vet::TapOperation>()) others.push_back(c);
  ASSERT_FALSE(others.empty());  // the broken shoe
  for (int g = 0; g < vet::HoofDotTable::kGroups; ++g) {
    for (int k = 0; k < vet::HoofDotTable::kGroups; ++k)
      (k == 0 ? hub->Hoove1Dots : k == 1 ? hub->Hoove2Dots : hub->Hoove3Dots)->setLocalScale({k == g ? 1.f : 0.f, k == g ? 1.f : 0.f, 1});
    std::vector<std::pair<std::string, eng::Bounds>> dots;
    for (const HoofDot& d : vet::HoofDotTable::Rows())
      if (d.group == g) dots.push_back({d.operation, child(g, d.dot)->getComponent<eng::BoxCollider>()->bounds()});
    for (std::size_t i = 0; i < dots.size(); ++i) {
      const auto& [name, b] = dots[i];
      EXPECT_GE(2 * b.extents.x * pixelsPerUnit, kFingerPixels) << name;
      EXPECT_GE(2 * b.extents.y * pixelsPerUnit, kFingerPixels) << name;
      for (std::size_t j = i + 1; j < dots.size(); ++j) EXPECT_FALSE(overlap(b, dots[j].second)) << name << " and " << dots[j].first;
      for (eng::Collider* c : others) EXPECT_FALSE(overlap(b, c->bounds())) << name << " under " << c->gameObject().name();
    }
  }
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
