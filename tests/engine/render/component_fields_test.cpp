/*
 * Loads small scenes from JSON text and checks that the render components take their fields from
 * it, and that bad fields or assets raise a ContentError saying where the trouble is. Both tests
 * go through load(), which wraps object text into a whole scene and names it fields.json. Assets
 * come from the fixtures folder the world's engine was given.
 */
#include <gtest/gtest.h>

#include "RenderWorld.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Lifecycle.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"

using namespace eng;
using rendertest::RenderWorld;

namespace {

// objects is a comma-separated list without the outer brackets, which are added here. The file
// name is only a label, but the error test looks for it in the messages.
std::unique_ptr<Scene> load(Engine& engine, const std::string& objects) {
  return SceneLoader::fromText(engine.assets(), "{\"objects\": [" + objects + "]}", "fields.json", "Fields");
}

}  // namespace

TEST(RenderComponents, ReadTheirFieldsFromSceneFiles) {
  RenderWorld world;
  auto scene = load(world.engine, R"(
    {"name": "Cam", "components": [{"type": "Camera", "orthographicSize": 4.5, "backgroundColor": "#FF8000"}]},
    {"name": "Panel", "components": [{"type": "SpriteRenderer", "sprite": "sprites/box.svg", "color": [1, 0, 0, 0.5],
      "flipX": true, "drawMode": "Sliced", "size": [3, 2], "sortingLayer": "Drag_Layer", "sortingOrder": 7}]},
    {"name": "Line", "components": [{"type": "LineRenderer", "positions": [[0, 0], [1, 1, 0]], "startWidth": 0.2,
      "endWidth": 0.4, "startColor": "#FF0000", "endColor": "#00FF00", "useWorldSpace": false, "sortingOrder": 3}]},
    {"name": "Quad", "components": [{"type": "MeshRenderer", "size": [2, 1], "texture": "textures/stripes.png",
      "textureProperty": "_PaintTex", "sortingLayer": "Character_Layer"}]})");

  auto* cam = scene->find("Cam")->getComponent<Camera>();
  EXPECT_FLOAT_EQ(cam->orthographicSize, 4.5f);
  // The 80 in #FF8000 is hexadecimal for 128, so green is 128 / 255, about 0.502, and not exactly
  // one half.
  EXPECT_NEAR(cam->backgroundColor.g, 128 / 255.0f, 1e-6f);

  auto* panel = scene->find("Panel")->getComponent<SpriteRenderer>();
  // Stops the test on a missing sprite, since the lines below dereference it.
  ASSERT_TRUE(panel->sprite);
  // The sidecar box.svg.json: 10 pixels a unit, pivot on the left edge, borders.
  EXPECT_EQ(panel->sprite->size(), (Vec2{4, 2}));
  EXPECT_EQ(panel->sprite->pivot, (Vec2{0, 0.5f}));
  EXPECT_EQ(panel->sprite->border[3], 8);
  EXPECT_EQ(panel->sprite->path, "sprites/box.svg");
  EXPECT_EQ(panel->color, (Color{1, 0, 0, 0.5f}));
  EXPECT_TRUE(panel->flipX);
  EXPECT_EQ(panel->drawMode, SpriteRenderer::DrawMode::Sliced);
  // The component's own size, 3 x 2, is kept apart from the sprite's natural 4 x 2.
  EXPECT_EQ(panel->size, (Vec2{3, 2}));
  EXPECT_EQ(panel->sortingLayerName, "Drag_Layer");
  EXPECT_EQ(panel->sortingOrder, 7);

  auto* line = scene->find("Line")->getComponent<LineRenderer>();
  EXPECT_EQ(line->positionCount(), 2);
  // The scene gives the first point two numbers and this one three; both forms must be accepted.
  EXPECT_EQ(line->getPosition(1), (Vec3{1, 1, 0}));
  EXPECT_FLOAT_EQ(line->endWidth, 0.4f);
  // A colour written with six digits has no alpha and reads as fully opaque.
  EXPECT_EQ(line->endColor, (Color{0, 1, 0, 1}));
  EXPECT_FALSE(line->useWorldSpace);
  EXPECT_EQ(line->sortingOrder, 3);

  // The texture goes into the material under the named property once the scene is live.
  auto* quad = scene->find("Quad")->getComponent<MeshRenderer>();
  EXPECT_EQ(quad->size, (Vec2{2, 1}));
  EXPECT_EQ(quad->sortingLayerName, "Character_Layer");
  // Must come before the material is looked at: loading alone does not promise the texture there.
  world.engine.lifecycle().makeLive(*scene);
  auto tex = quad->material.texture("_PaintTex");
  ASSERT_TRUE(tex);
  // Asked without a name, the material has no texture: the picture went to _PaintTex alone and not
  // to the default property as well.
  EXPECT_EQ(quad->material.texture(), nullptr);
  EXPECT_EQ(tex->filter(), Texture::Filter::Point);  // from stripes.png.json
  EXPECT_EQ(tex->wrap(), Texture::Wrap::Repeat);
  // This scene was made live by hand and not through the scene manager, so the test empties it
  // itself while the engine still exists.
  scene->clear();
}

TEST(RenderComponents, BadFieldsAndAssetsNameThePlace) {
  // Every text in inMessage must occur in the one message. The bad sidecar case, for example, must
  // name the sidecar file and the key "pivots", not just the picture that led to it.
  const struct {
    const char* component;
    std::vector<std::string> inMessage;
  } cases[] = {
      {R"({"type": "SpriteRenderer", "drawMode": "Tiled"})", {"field \"drawMode\"", "one of: Simple, Sliced"}},
      {R"({"type": "SpriteRenderer", "sprite": "sprites/badsidecar.svg"})",
       {"missing asset", "badsidecar.svg.json", "\"pivots\""}},
      {R"({"type": "SpriteRenderer", "sprite": "sprites/nothing.svg"})", {"field \"sprite\"", "missing asset"}},
      {R"({"type": "MeshRenderer", "texture": "textures/nothing.png"})", {"field \"texture\"", "missing asset"}},
      {R"({"type": "Camera", "orthographicSize": "big"})", {"field \"orthographicSize\"", "expected a number"}},
  };
  // A load that throws hands back no scene, so one world can serve all the cases.
  RenderWorld world;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.component);
    try {
      load(world.engine, std::string(R"({"name": "Thing", "components": [)") + c.component + "]}");
      // Reached only when load() accepts the bad component. Without this line such a case would
      // pass unnoticed, as the other checks sit in the handler.
      ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
      std::string message = e.what();
      EXPECT_NE(message.find("fields.json"), std::string::npos) << message;
      // Thing is the object's name in the text above: a message must lead to the object as well as
      // to the file.
      EXPECT_NE(message.find("Thing"), std::string::npos) << message;
      for (const auto& part : c.inMessage) EXPECT_NE(message.find(part), std::string::npos) << message;
    }
  }
}
