// The selection screen's cards at every screen shape: the game's fifteen lie where they always have, and a
// catalogue of more rows shrinks its cards to fit between the top of that band and the selection background's
// fence, with no card covering another (make_sixteenth_content.py makes catalogues of 16 and more).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "../../../engine/platform/TempDir.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/ActivityCatalogue.h"

namespace vettest {
namespace {

const std::string kHere = std::string(VETGAME_TEST_DIR) + "/game/vettools/sixteenth";

// The fence's posts begin this far down the selection background picture (780 of 1000, tools/art/scenery_art.py).
constexpr float kFenceDown = 0.78f;

constexpr int kSettleFrames = 60;  // a second: the screen has come in

struct Shape {
  int width, height;
};
// A 16:9 phone, a 20:9 phone, a 4:3 tablet.
constexpr Shape kShapes[] = {{1280, 720}, {2400, 1080}, {1024, 768}};

// What the selection screen shows at one shape, in screen pixels (bottom-left origin).
struct Grid {
  std::vector<eng::ScreenRect> cards;  // in catalogue order
  float fenceTop = 0;
};

Grid selectionAt(const std::string& content, Shape shape) {
  eng::test::TempDir data;
  eng::EngineConfig config;
  config.contentDir = content;
  config.dataDir = data.path();
  config.width = shape.width;
  config.height = shape.height;
  eng::Engine engine(config);
  engine.start("SelectionScene");
  for (int i = 0; i < kSettleFrames; ++i) engine.frame();
  Grid grid;
  for (int k = 0; k < vet::ActivityCatalogue::Get().count(); ++k) {
    auto card = engine.scenes().find(("Activity" + std::to_string(k)).c_str());
    const auto* rect = card ? card->getComponent<eng::RectTransform>() : nullptr;
    EXPECT_TRUE(rect) << "no card " << k;
    if (rect) grid.cards.push_back(rect->screenRect());
  }
  auto background = engine.scenes().find("Background");
  const auto* picture = background ? background->getComponent<eng::SpriteRenderer>() : nullptr;
  const eng::Camera* camera = eng::Camera::main();
  EXPECT_TRUE(picture && camera);
  if (picture && camera) {
    const float top = camera->worldToScreen(eng::Vec3(picture->bounds().max())).y;
    const float bottom = camera->worldToScreen(eng::Vec3(picture->bounds().min())).y;
    grid.fenceTop = top - kFenceDown * (top - bottom);
  }
  return grid;
}

std::string makeContent(const std::string& dir, int cards) {
  const std::string content = dir + "/content" + std::to_string(cards);
  const std::string make = std::string(VETGAME_PYTHON) + " " + kHere + "/make_sixteenth_content.py " + content + " " +
                           std::to_string(cards);
  EXPECT_EQ(std::system(make.c_str()), 0) << make;
  return content;
}

bool overlap(const eng::ScreenRect& a, const eng::ScreenRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The first and the last of the fifteen cards, as they have been laid out since the fifteenth activity came.
TEST(SelectionGrid, FifteenCardsLieWhereTheyAlwaysHave) {
  struct Case {
    Shape shape;
    eng::ScreenRect first, last;
  };
  for (const Case& c : {Case{{1280, 720}, {160, 410, 160, 160}, {960, 60, 160, 160}},
                        Case{{2400, 1080}, {480, 615, 240, 240}, {1680, 90, 240, 240}},
                        Case{{1024, 768}, {68.59f, 430.19f, 147.8f, 147.8f}, {807.61f, 106.87f, 147.8f, 147.8f}}}) {
    const Grid grid = selectionAt(VETGAME_CONTENT_DIR, c.shape);
    ASSERT_EQ(grid.cards.size(), 15u);
    for (const auto& [got, want] : {std::pair{grid.cards.front(), c.first}, std::pair{grid.cards.back(), c.last}}) {
      EXPECT_NEAR(got.x, want.x, 0.5f) << c.shape.width << "x" << c.shape.height;
      EXPECT_NEAR(got.y, want.y, 0.5f) << c.shape.width << "x" << c.shape.height;
      EXPECT_NEAR(got.w, want.w, 0.5f) << c.shape.width << "x" << c.shape.height;
      EXPECT_NEAR(got.h, want.h, 0.5f) << c.shape.width << "x" << c.shape.height;
    }
  }
}

// A fourth row and more: every card lies above the fence and no lower than the fifteen's band begins, on the
// screen, and covers no other card.
TEST(SelectionGrid, MoreRowsFitAboveTheFenceWithoutOverlap) {
  if (std::string(VETGAME_PYTHON).empty()) GTEST_SKIP() << "no Python to make the content with";
  eng::test::TempDir dir;
  for (int cards : {16, 20, 26}) {
    const std::string content = makeContent(dir.path(), cards);
    for (const Shape& shape : kShapes) {
      const std::string where = std::to_string(cards) + " cards at " + std::to_string(shape.width) + "x" +
                                std::to_string(shape.height);
      const eng::ScreenRect first = selectionAt(VETGAME_CONTENT_DIR, shape).cards.front();
      const float bandTop = first.y + first.h;
      const Grid grid = selectionAt(content, shape);
      ASSERT_EQ(grid.cards.size(), static_cast<std::size_t>(cards)) << where;
      for (std::size_t k = 0; k < grid.cards.size(); ++k) {
        const eng::ScreenRect& r = grid.cards[k];
        EXPECT_GT(r.y, grid.fenceTop) << "card " << k << " on the fence, " << where;
        EXPECT_LE(r.y + r.h, bandTop + 0.5f) << "card " << k << " above the band, " << where;
        EXPECT_TRUE(r.x >= 0 && r.x + r.w <= static_cast<float>(shape.width)) << "card " << k << " off the screen, " << where;
        for (std::size_t j = 0; j < k; ++j) EXPECT_FALSE(overlap(r, grid.cards[j])) << "cards " << j << " and " << k << ", " << where;
      }
    }
  }
}

}  // namespace
}  // namespace vettest
