/*
 * These tests fix the order in which the renderer paints and how that order turns into draw calls.
 * Each test builds a small world, asks the renderer for its sorted list or draws a frame, and
 * compares the result. The sort key is the sorting layer, then the order within the layer, then
 * the place in the scene, and batching runs on the sorted list.
 */
#include <gtest/gtest.h>

#include <map>

#include "RenderWorld.h"
#include "engine/render/DrawList.h"

using namespace eng;
using rendertest::RenderWorld;

namespace {

std::vector<std::string> namesInDrawOrder(Renderer& r) {
  std::vector<std::string> out;
  for (Renderable* x : r.drawOrder()) out.push_back(x->gameObject().name());
  return out;
}

}  // namespace

TEST(DrawOrder, LayerThenOrderThenScenePositionDepthFirst) {
  RenderWorld world;
  world.camera({0, 0, 0}, 5);
  auto s = Sprite::fromTexture(rendertest::solid(4, 4, {1, 1, 1, 1}));
  // Scene order (depth-first): A, A/D, E, C, B, Hidden, Hidden/Child, Off, then the kept scene's Kept.
  SpriteRenderer* a = world.sprite("A", s, {}, 5);
  // D is a child of A but sorts by its own order, so with 0 it is drawn before its parent, which
  // has 5.
  world.sprite("D", s, {}, 0, &a->gameObject());
  SpriteRenderer* e = world.sprite("E", s, {}, 0);
  e->sortingLayerName = "NoSuchLayer";  // counts as Default
  world.sprite("C", s, {}, 5);
  // The lowest order of all, yet B is drawn last, because the layer is compared before the order.
  world.sprite("B", s, {}, -10)->sortingLayerName = "Drag_Layer";
  world.sprite("Character", s, {}, 100)->sortingLayerName = "Character_Layer";
  SpriteRenderer* hidden = world.sprite("Hidden", s, {}, 0);
  world.sprite("HiddenChild", s, {}, 0, &hidden->gameObject());
  // Deactivating the parent must also drop HiddenChild, whose own flag is untouched.
  hidden->gameObject().setActive(false);
  world.sprite("Off", s, {}, 0)->setEnabled(false);
  // At order 0 in the default layer Kept ties with D and E and comes after both, since the
  // persistent scene follows the ordinary one.
  GameObject* kept = world.engine.scenes().persistent().createObject("Kept");
  kept->addComponent<SpriteRenderer>()->sprite = s;

  EXPECT_EQ(namesInDrawOrder(world.renderer()),
            (std::vector<std::string>{"D", "E", "Kept", "A", "C", "Character", "B"}));
}

TEST(DrawOrder, RenderersOnOneObjectKeepTheirOrderAndChangesApplyNextFrame) {
  RenderWorld world;
  world.camera({0, 0, 0}, 5);
  auto s = Sprite::fromTexture(rendertest::solid(4, 4, {1, 1, 1, 1}));
  GameObject* o = world.scene().createObject("Both");
  auto* first = o->addComponent<SpriteRenderer>();
  auto* second = o->addComponent<SpriteRenderer>();
  first->sprite = second->sprite = s;
  SpriteRenderer* later = world.sprite("Later", s, {});
  EXPECT_EQ(world.renderer().drawOrder(), (std::vector<Renderable*>{first, second, later}));

  first->sortingOrder = 1;
  later->sortingLayerName = "Character_Layer";
  // The second renderer keeps order 0 and now precedes the first, which has 1; Later also has 0
  // but sits in a later layer.
  EXPECT_EQ(world.renderer().drawOrder(), (std::vector<Renderable*>{second, first, later}));
}

TEST(DrawOrder, SpritesSharingATextureDrawInOneCall) {
  RenderWorld world;
  world.camera({0, 0, 0}, 4.5f);
  auto red = Sprite::fromTexture(rendertest::solid(4, 4, {1, 0, 0, 1}));
  auto blue = Sprite::fromTexture(rendertest::solid(4, 4, {0, 0, 1, 1}));
  for (int i = 0; i < 10; ++i) world.sprite("R", red, {static_cast<float>(i) - 5, 0, 0}, 0);
  for (int i = 0; i < 10; ++i) world.sprite("B", blue, {static_cast<float>(i) - 5, 1, 0}, 1);
  // Interleaved in the scene but sorted apart by order: two runs, two calls.
  world.sprite("R2", red, {0, 2, 0}, 0);
  world.renderer().draw();
  EXPECT_EQ(world.renderer().lastFrame().renderables, 21);
  // In scene order the textures alternate red, blue, red, which would make three runs; sorting
  // moves R2 next to the other red sprites.
  EXPECT_EQ(world.renderer().lastFrame().geometryCalls, 2);
  EXPECT_EQ(world.renderer().lastDrawList().batches().size(), 2u);
}
