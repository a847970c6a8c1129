// The ray from the camera against mesh colliders: texture coordinates, the topmost quad, masks.
#include "tests/engine/physics/PhysicsFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshCollider.h"
#include "engine/render/MeshRenderer.h"

using namespace eng;
using physics_test::PhysicsTest;

namespace {

class MeshRaycastTest : public PhysicsTest {
 protected:
  MeshRaycastTest() {
    GameObject* cam = scene().createObject("Camera");
    cam->setTag("MainCamera");
    // Off the origin on x, so a conversion that ignored the camera's position would miss the
    // expected coordinates.
    cam->setPosition({1, 0, -10});
    cam->addComponent<Camera>();
  }

  // The position is the quad's centre. The size and the sorting order live on the renderer, so the
  // collider has to take both from there.
  GameObject* quad(const std::string& name, Vec2 pos, Vec2 size, int order = 0) {
    GameObject* o = scene().createObject(name);
    o->setPosition(pos);
    auto* mesh = o->addComponent<MeshRenderer>();
    mesh->size = size;
    mesh->sortingOrder = order;
    o->addComponent<MeshCollider>();
    return o;
  }

  // Projects the world point to the screen and casts from there, so the cases can be written in
  // world units. The default mask has every bit set and lets all layers through.
  std::optional<MeshHit> at(Vec2 world, unsigned mask = ~0u) {
    Vec3 screen = Camera::main()->worldToScreen(world);
    return MeshCollider::raycast(screen.xy(), mask);
  }
};

}  // namespace

TEST_F(MeshRaycastTest, HitGivesTheTextureCoordinateUnderTheScreenPoint) {
  GameObject* canvas = quad("Canvas", {2, 1}, {4, 2});  // spans (0, 0) to (4, 2)
  struct Case {
    Vec2 world, uv;
  };
  // The uv is the distance from the lower left corner divided by the size: (3, 1.5) on a 4 x 2
  // quad gives 3 / 4 and 1.5 / 2. Here v grows upwards with world y.
  const Case cases[] = {{{3, 1.5f}, {0.75f, 0.75f}}, {{0.1f, 0.1f}, {0.025f, 0.05f}}, {{2, 1}, {0.5f, 0.5f}}};
  for (const Case& c : cases) {
    std::optional<MeshHit> hit = at(c.world);
    ASSERT_TRUE(hit) << c.world.x << ", " << c.world.y;
    EXPECT_EQ(hit->object, canvas);
    EXPECT_NEAR(hit->uv.x, c.uv.x, 1e-3f);
    EXPECT_NEAR(hit->uv.y, c.uv.y, 1e-3f);
  }
  EXPECT_FALSE(at({4.5f, 1})) << "beside the quad";
  EXPECT_FALSE(at({3, 1.5f}, ~1u)) << "its layer 0 is masked out";
  // Bit n of the mask stands for layer n, so after the move only a mask with bit 4 finds the quad.
  canvas->setLayer(4);
  EXPECT_TRUE(at({3, 1.5f}, 1u << 4));
  canvas->getComponent<MeshCollider>()->setEnabled(false);
  EXPECT_FALSE(at({3, 1.5f})) << "a disabled mesh collider is not hit";
}

TEST_F(MeshRaycastTest, TopmostQuadWinsAndOnlyMeshCollidersCount) {
  GameObject* canvas = quad("Canvas", {2, 1}, {4, 2});
  // Spans (2.5, 1) to (3.5, 2), so the tested point is its centre with u = 0.5, while the canvas
  // below would report 0.75 there.
  GameObject* sticker = quad("Sticker", {3, 1.5f}, {1, 1}, 5);
  box("Box", {3, 1.5f});  // a 2D collider is not a mesh collider
  scene().createObject("Bare")->addComponent<MeshCollider>();  // no renderer, no quad
  std::optional<MeshHit> hit = at({3, 1.5f});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, sticker);
  EXPECT_NEAR(hit->uv.x, 0.5f, 1e-3f);
  // The order is read at each cast: -1 puts the sticker under the canvas, whose order is 0.
  sticker->getComponent<MeshRenderer>()->sortingOrder = -1;
  EXPECT_EQ(at({3, 1.5f})->object, canvas);
  sticker->getComponent<MeshRenderer>()->sortingOrder = 0;
  EXPECT_EQ(at({3, 1.5f})->object, sticker) << "same order: the later object in the scene is on top";
}

TEST_F(MeshRaycastTest, RotatedScaledAndMirroredQuadsReportTheirOwnTextureCoordinates) {
  // A 2 x 1 quad at (2, 1): under each transform, the world point that local (0.25, 0.25) of the quad maps to
  // must report uv (0.625, 0.75); the corners u = 0 and v = 0 follow the quad, not the world axes.
  struct Case {
    const char* what;
    float degrees;
    Vec3 scale;
  };
  const Case cases[] = {{"turned a quarter", 90, {1, 1, 1}},
                        {"turned 30 degrees and stretched", 30, {2, 0.5f, 1}},
                        {"mirrored", 0, {-1, 1, 1}},
                        {"turned and shrunk", -135, {0.5f, 0.5f, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* canvas = quad("Canvas", {2, 1}, {2, 1});
    canvas->setLocalRotation(c.degrees);
    canvas->setLocalScale(c.scale);
    // Local coordinates start at the quad's centre, so u = 0.5 + 0.25 / 2 = 0.625 and v = 0.5 +
    // 0.25 / 1 = 0.75. In the mirrored case the same local point lies at world x 1.75 instead of
    // 2.25, with the same uv.
    Vec3 world = canvas->transformPoint({0.25f, 0.25f, 0});
    std::optional<MeshHit> hit = at(world.xy());
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->uv.x, 0.625f, 1e-3f);
    EXPECT_NEAR(hit->uv.y, 0.75f, 1e-3f);
    // The quad reaches from -1 to 1 in local x and from -0.5 to 0.5 in local y, so 1.1 is outside
    // while (0.9, -0.45) is inside.
    EXPECT_FALSE(at(canvas->transformPoint({1.1f, 0, 0}).xy())) << "just past the quad's own right edge";
    EXPECT_TRUE(at(canvas->transformPoint({0.9f, -0.45f, 0}).xy())) << "inside near its own lower right corner";
    // Every case puts its quad at the same place, so the old one must be gone before the next ray
    // is cast.
    Engine::destroyImmediate(canvas);
  }
}
