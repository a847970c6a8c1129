// Physics queries (point, circle with layer mask, touching, ray ordering) and the scene-file fields.
#include "PhysicsFixture.h"

#include "engine/content/Assets.h"
#include "engine/content/SceneLoader.h"

using namespace eng;
using physics_test::PhysicsTest;

namespace {

// Keeps the order and any repeats of the query's result, so comparing it with a Names list checks
// the order of the hits as well as which ones there are.
std::vector<std::string> names(const std::vector<Collider*>& colliders) {
  std::vector<std::string> out;
  for (Collider* c : colliders) out.push_back(c->gameObject().name());
  return out;
}

using Names = std::vector<std::string>;

}  // namespace

TEST_F(PhysicsTest, OverlapCircleUsesExactRotatedBoxesAndTheLayerMask) {
  GameObject* diamond = box("Diamond", {0, 0}, {2, 2});
  diamond->setRotation(45);  // corners at distance 1.414 on the axes
  GameObject* other = box("OtherLayer", {0, 3});
  other->setLayer(3);
  box("Far", {8, 0});
  // The corner at x = 1.414 is there only because of the rotation; the corner of its bounds at (1.414, 1.414)
  // is not part of the box.
  EXPECT_EQ(names(physics().overlapCircle({1.5f, 0}, 0.1f)), Names{"Diamond"});
  // The circle reaches left only to x = 1.45, just past the corner at 1.414. At 1.5 it reached 1.4
  // and hit.
  EXPECT_EQ(names(physics().overlapCircle({1.55f, 0}, 0.1f)), Names{});
  // On this side the box ends where x + y = 1.414. The point's sum is 2.6, which puts it about
  // 0.84 from that edge, far beyond the radius of 0.1, though still inside the bounds that the
  // next line checks.
  EXPECT_EQ(names(physics().overlapCircle({1.3f, 1.3f}, 0.1f)), Names{});
  EXPECT_TRUE(collider(diamond).bounds().contains({1.3f, 1.3f}));
  // The circle covers y from 0.3 to 2.7 on the axis: it meets the diamond's top corner at 1.414
  // and the underside of OtherLayer at 2.5.
  EXPECT_EQ(names(physics().overlapCircle({0, 1.5f}, 1.2f)), (Names{"Diamond", "OtherLayer"}));
  // The mask holds one bit per layer, so 1u << 3 keeps layer 3 alone and its complement in the
  // next check keeps all but layer 3.
  EXPECT_EQ(names(physics().overlapCircle({0, 1.5f}, 1.2f, 1u << 3)), Names{"OtherLayer"});
  EXPECT_EQ(names(physics().overlapCircle({0, 1.5f}, 1.2f, ~(1u << 3))), Names{"Diamond"});
}

TEST_F(PhysicsTest, QueriesSeeTransformsAsTheyAreNowAndOnlyEnabledColliders) {
  GameObject* a = box("A", {0, 0});
  EXPECT_EQ(names(physics().overlapPoint({0.4f, 0})), Names{"A"});
  // A query that answered from positions stored at the last step would still find A at the origin
  // here.
  a->setPosition({5, 0, 0});  // no step in between
  EXPECT_EQ(names(physics().overlapPoint({0.4f, 0})), Names{});
  EXPECT_EQ(names(physics().overlapPoint({5.4f, 0})), Names{"A"});
  // Half the scale leaves A covering x from 4.75 to 5.25, so 5.4 now falls outside.
  a->setLocalScale({0.5f, 0.5f, 1});
  EXPECT_EQ(names(physics().overlapPoint({5.4f, 0})), Names{});
  // Full size again puts 5.4 back inside A, so the miss that follows can come only from the
  // disabled collider.
  a->setLocalScale({1, 1, 1});
  collider(a).setEnabled(false);
  EXPECT_EQ(names(physics().overlapPoint({5.4f, 0})), Names{});
  EXPECT_FALSE(collider(a).bounds().contains({4, 0}));
  EXPECT_TRUE(collider(a).overlapPoint({5.4f, 0})) << "the collider's own test needs no world";
}

TEST_F(PhysicsTest, TouchingListsTheCollidersInContactAtTheLastStep) {
  GameObject* a = box("A", {0, 0});
  // B begins at x = 0.3 and T ends at -0.3, so both overlap A, which spans -0.5 to 0.5.
  box("B", {0.8f, 0});
  box("T", {-0.8f, 0}, {1, 1}, true);
  box("Far", {5, 0});
  EXPECT_EQ(names(physics().touching(collider(a))), Names{}) << "no step yet";
  step();
  EXPECT_EQ(names(physics().touching(collider(a))), (Names{"B", "T"}));
  // Puts A exactly on Far. The second step has to drop the contacts with B and T as well as find
  // the new one, because touching() reports the last step and not a history.
  a->setPosition({5, 0, 0});
  step();
  EXPECT_EQ(names(physics().touching(collider(a))), Names{"Far"});
}

TEST_F(PhysicsTest, RaycastAllReturnsEveryHitNearestFirst) {
  // Created out of order so that distance, not registration, decides.
  box("Third", {9, 0});
  box("First", {3, 0});
  GameObject* masked = box("Masked", {4.5f, 0});
  masked->setLayer(2);
  box("Second", {6, 0});
  box("Beside", {6, 3});
  GameObject* start = box("Start", {0, 0});

  // The direction has length 2 on purpose: the distances below are in world units, so the query
  // must normalise it. Without that, First would come out at 1.25 and not 2.5. Masked is left out
  // by its layer, and Beside starts at y = 2.5, above the ray.
  std::vector<RayHit> hits = physics().raycastAll({0, 0}, {2, 0}, 100, ~(1u << 2));
  ASSERT_EQ(hits.size(), 4u);
  const char* order[] = {"Start", "First", "Second", "Third"};
  // The ray starts inside Start, which counts as a hit at distance 0. The others are hit on their
  // near face, half a unit before their centre: 3 - 0.5 = 2.5.
  const float distance[] = {0, 2.5f, 5.5f, 8.5f};
  for (std::size_t i = 0; i < hits.size(); ++i) {
    EXPECT_EQ(hits[i].collider->gameObject().name(), order[i]);
    EXPECT_NEAR(hits[i].distance, distance[i], 1e-4f);
    EXPECT_NEAR(hits[i].point.x, distance[i], 1e-4f);
  }
  EXPECT_EQ(physics().raycastAll({0, 0}, {1, 0}, 6, 1u << 2).size(), 1u) << "the mask selects layer 2 only";
  // Start at 0, First at 2.5 and Masked at 4 are within reach now that no layer is left out.
  EXPECT_EQ(physics().raycastAll({0, 0}, {1, 0}, 5.4f, ~0u).size(), 3u) << "Second starts at 5.5";
  // An infinite length is accepted and finds all the boxes except Beside.
  EXPECT_EQ(physics().raycastAll({0, 0}, {1, 0}, std::numeric_limits<float>::infinity()).size(), 5u);
  EXPECT_TRUE(physics().raycastAll({0, 0}, {0, 0}, 10).empty()) << "no direction, no ray";
  collider(start).setEnabled(false);
  EXPECT_EQ(physics().raycastAll({0, 0}, {1, 0}, 100).front().collider->gameObject().name(), "First");
}

TEST_F(PhysicsTest, SceneFilesConfigureCollidersAndBodies) {
  const char* text = R"({"objects": [
    {"name": "Crate", "position": [0, 0, 0], "components": [
      {"type": "BoxCollider", "size": [2, 0.5], "offset": [0.5, 0], "isTrigger": true},
      {"type": "Rigidbody", "bodyType": "Kinematic", "gravityScale": 0, "freezePosition": true}]}]})";
  Assets& assets = engine.assets();
  // The builder captures text by reference and reads it at load time, so pointing text at another
  // string later changes what the next loadNow() builds.
  engine.scenes().setBuilder(
      [&](const std::string& name) { return SceneLoader::fromText(assets, text, "crate.json", name); });
  engine.scenes().loadNow("Crate");
  GameObject* crate = scene().find("Crate");
  ASSERT_NE(crate, nullptr);
  auto* c = crate->getComponent<BoxCollider>();
  auto* rb = crate->getComponent<Rigidbody>();
  // Stops the test here if a component is missing, since the checks below dereference both
  // pointers.
  ASSERT_TRUE(c && rb);
  EXPECT_EQ(c->size, Vec2(2, 0.5f));
  EXPECT_EQ(c->offset, Vec2(0.5f, 0));
  EXPECT_TRUE(c->isTrigger);
  EXPECT_EQ(rb->bodyType, Rigidbody::BodyType::Kinematic);
  EXPECT_EQ(rb->gravityScale, 0);
  EXPECT_TRUE(rb->freezePosition);
  EXPECT_EQ(c->attachedRigidbody(), rb);
  // With the offset the box covers x from -0.5 to 1.5 and y from -0.25 to 0.25. Without it the
  // right edge would be at 1 and this point would miss.
  EXPECT_EQ(names(physics().overlapPoint({1.4f, 0.2f})), Names{"Crate"});

  const char* bad = R"({"objects": [{"name": "X", "components": [{"type": "Rigidbody", "bodyType": "Floating"}]}]})";
  // The builder set above now receives this scene, whose body type is unknown.
  text = bad;
  try {
    engine.scenes().loadNow("Bad");
    ADD_FAILURE() << "an unknown body type must be refused";
  } catch (const std::exception& e) {
    // The message has to name an accepted value, so that whoever wrote the scene file can see what
    // to put there.
    EXPECT_NE(std::string(e.what()).find("Kinematic"), std::string::npos) << e.what();
  }
}
