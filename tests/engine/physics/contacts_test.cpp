// Contact reports: sequences for dragged and teleported colliders, body types, triggers, and colliders that
// go away while touching.
#include "PhysicsFixture.h"


using namespace eng;
using physics_test::ContactLog;
using physics_test::PhysicsTest;

namespace {

// Moves its object by `delta` every frame, as a drag does.
class DragEachFrame : public Component {
 public:
  Vec3 delta;
  void onUpdate() override { gameObject().setPosition(gameObject().position() + delta); }
};

}  // namespace

TEST_F(PhysicsTest, DraggedAcrossAnotherBeginsStaysOnceEachStepAndEnds) {
  GameObject* a = box("A", {-3, 0});
  GameObject* b = box("B", {0, 0});
  // Positions -3, -2.7, ... 3: the boxes overlap at the seven positions from -0.9 to 0.9.
  for (int k = 0; k <= 20; ++k) {
    a->setPosition({-3 + 0.3f * k, 0, 0});
    step();
  }
  EXPECT_EQ(log(a).folded(), "CB B, CS B x6, CE B");
  EXPECT_EQ(log(b).folded(), "CB A, CS A x6, CE A");
}

TEST_F(PhysicsTest, DragThroughEngineFramesReportsOneBeginAndOneEnd) {
  GameObject* a = box("A", {-3, 0});
  box("B", {0, 0});
  a->addComponent<DragEachFrame>()->delta = {0.1f, 0, 0};
  for (int i = 0; i < 80; ++i) engine.frame();
  std::vector<std::string>& lines = log(a).lines;
  ASSERT_GE(lines.size(), 3u) << log(a).folded();
  EXPECT_EQ(lines.front(), "CB B");
  EXPECT_EQ(lines.back(), "CE B");
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i], "CS B") << log(a).folded();
  // Overlap lasts about 2 units / 6 units per second = 0.33 s of game time: about 16 steps of 0.02 s.
  EXPECT_NEAR(static_cast<double>(lines.size()), 17, 2);
  EXPECT_EQ(log(a).lastDelta, Time::kFixedStep) << "reports belong to the physics step";
  EXPECT_NEAR(Time::deltaTime(), 1 / 60.0f, 1e-6f);
}

TEST_F(PhysicsTest, TeleportsShowAtTheNextStep) {
  GameObject* a = box("A", {10, 0});
  GameObject* b = box("B", {0, 0});
  step();
  a->setPosition({0.2f, 0, 0});  // in
  step();
  EXPECT_EQ(log(a).folded(), "CB B");
  a->setPosition({-0.5f, 0.3f, 0});  // elsewhere inside: still the same contact
  step();
  a->setPosition({10, 0, 0});  // out
  step();
  EXPECT_EQ(log(a).folded(), "CB B, CS B, CE B");
  a->setPosition({0, 0, 0});  // in and out again between two steps: never seen
  a->setPosition({10, 0, 0});
  step(3);
  EXPECT_EQ(log(a).folded(), "CB B, CS B, CE B");
  EXPECT_EQ(log(b).folded(), "CB A, CS A, CE A");
}

TEST_F(PhysicsTest, EveryBodyTypeReportsContactsWhenMovedByItsTransform) {
  struct Case {
    const char* name;
    bool hasBody;
    Rigidbody::BodyType type;
    bool frozen;
  };
  const Case cases[] = {
      {"none", false, Rigidbody::BodyType::Dynamic, false},
      {"static", true, Rigidbody::BodyType::Static, false},
      {"kinematic", true, Rigidbody::BodyType::Kinematic, false},
      {"dynamic frozen", true, Rigidbody::BodyType::Dynamic, true},
      {"dynamic", true, Rigidbody::BodyType::Dynamic, false},
  };
  int n = 0;
  for (const Case& mover : cases)
    for (const Case& still : cases) {
      SCOPED_TRACE(std::string(mover.name) + " moved onto " + still.name);
      float y = 10.0f * ++n;  // each pair far from the others
      GameObject* a = box("A", {-5, y});
      GameObject* b = box("B", {0, y});
      for (auto [o, c] : {std::pair{a, &mover}, std::pair{b, &still}})
        if (c->hasBody) {
          auto* rb = o->addComponent<Rigidbody>();
          rb->bodyType = c->type;
          rb->freezePosition = c->frozen;
          rb->gravityScale = 0;
        }
      step();
      a->setPosition({0.3f, y, 0});
      step();
      EXPECT_EQ(log(a).folded(), "CB B");
      EXPECT_EQ(log(b).folded(), "CB A");
    }
}

TEST_F(PhysicsTest, TouchOnlyContactsNeverPushButSimulatedBodiesRestOnPlainColliders) {
  GameObject* a = box("A", {0, 0});
  GameObject* b = box("B", {0.5f, 0.25f});
  GameObject* floor = box("Floor", {0, -5}, {10, 1});
  GameObject* crate = box("Crate", {0, -3});
  crate->addComponent<Rigidbody>();  // dynamic, gravity 1
  GameObject* ship = box("Ship", {0, 5});
  ship->addComponent<Rigidbody>()->gravityScale = 0;
  box("Cargo", {0.3f, 5}, {1, 1}, false, ship);  // a child overlapping its simulated parent does not push it
  step(100);
  EXPECT_EQ(ship->position(), Vec3(0, 5, 0));
  EXPECT_EQ(a->position(), Vec3(0, 0, 0));
  EXPECT_EQ(b->position(), Vec3(0.5f, 0.25f, 0));
  EXPECT_EQ(log(a).folded(), "CB B, CS B x99");
  // Fallen 1.5 units and resting on the floor's top (y = -4.5) within Box2D's skin.
  EXPECT_NEAR(crate->position().y, -4.0f, 0.05f);
  EXPECT_EQ(floor->position(), Vec3(0, -5, 0));
  EXPECT_EQ(log(crate).lines.front(), "CB Floor");
}

TEST_F(PhysicsTest, BodySettingsDecideWhatTheSimulationMoves) {
  struct Case {
    const char* name;
    Rigidbody::BodyType type;
    float gravityScale;
    bool frozen;
    Vec2 velocity;
    Vec2 after50Steps;  // one second
  };
  using T = Rigidbody::BodyType;
  const Case cases[] = {
      {"falls", T::Dynamic, 1, false, {}, {0, -5.0f}},  // stepwise: 9.81 * 0.02^2 * (1 + ... + 50)
      {"floats", T::Dynamic, 0, false, {}, {0, 0}},
      {"drifts", T::Dynamic, 0, false, {1, 0}, {1, 0}},
      {"frozen", T::Dynamic, 1, true, {1, 0}, {0, 0}},
      {"kinematic", T::Kinematic, 1, false, {2, 0}, {2, 0}},
      {"static", T::Static, 1, false, {2, 0}, {0, 0}},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* o = scene().createObject(c.name);
    o->setPosition({x, 0, 0});
    auto* rb = o->addComponent<Rigidbody>();  // no collider needed
    rb->bodyType = c.type;
    rb->gravityScale = c.gravityScale;
    rb->freezePosition = c.frozen;
    rb->velocity = c.velocity;
    step(50);
    EXPECT_NEAR(o->position().x - x, c.after50Steps.x, 0.01f);
    EXPECT_NEAR(o->position().y, c.after50Steps.y, 0.1f);
    o->setActive(false);
    x += 10;
  }
}

TEST_F(PhysicsTest, TriggerWhenEitherSideIsATrigger) {
  struct Case {
    bool aTrigger, bTrigger;
    const char* expected;
  };
  const Case cases[] = {{false, false, "CB B, CS B"}, {true, false, "TB B, TS B"},
                        {false, true, "TB B, TS B"}, {true, true, "TB B, TS B"}};
  float y = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.aTrigger) + std::to_string(c.bTrigger));
    GameObject* a = box("A", {0, y}, {1, 1}, c.aTrigger);
    box("B", {0.5f, y}, {1, 1}, c.bTrigger);
    y += 10;
    step(2);
    EXPECT_EQ(log(a).folded(), c.expected);
  }
}

TEST_F(PhysicsTest, SwitchingToTriggerWhileTouchingEndsTheCollisionAndBeginsATrigger) {
  GameObject* a = box("A", {0, 0});
  box("B", {0.5f, 0});
  step();
  collider(a).isTrigger = true;
  step(2);
  EXPECT_EQ(log(a).folded(), "CB B, CE B, TB B, TS B");
}

TEST_F(PhysicsTest, CollidersOfOneObjectNeverTouchEachOther) {
  GameObject* a = box("A", {0, 0});
  a->addComponent<BoxCollider>()->offset = {0.3f, 0};
  step(3);
  EXPECT_TRUE(log(a).lines.empty());
}

TEST_F(PhysicsTest, ShapesFollowRotationScaleAndOffset) {
  GameObject* b = box("B", {0, 0});
  GameObject* bar = box("Bar", {0.3f, 2.3f}, {4, 0.2f});  // lies above B
  GameObject* small = box("Small", {2.2f, -0.4f});        // 1.2 to the right of B
  GameObject* parent = scene().createObject("Parent");
  parent->setPosition({-3, 0, 0});
  GameObject* child = box("Child", {-3, 0}, {0.5f, 0.5f}, false, parent);
  collider(child).offset = {0.5f, 0};  // centre at -2.5 now; half a unit wide
  step();
  EXPECT_TRUE(log(b).lines.empty()) << log(b).folded();

  bar->setRotation(90);                    // now stands on B's top, from y = 0.3 up
  small->setLocalScale({4, 1, 1});         // 4 wide: reaches x = 0.2
  parent->setLocalScale({2, 2, 1});        // child box 1 wide, centre at -3 + 1 = -2: reaches -1.5
  step();
  EXPECT_EQ(log(b).folded(), "CB Bar, CB Small");
  parent->setLocalScale({4, 4, 1});        // centre at -1, 2 wide: reaches 0
  step();
  EXPECT_EQ(log(child).folded(), "CB B");
  small->setLocalScale({1, 1, 1});
  step();
  EXPECT_EQ(log(small).folded(), "CB B, CS B, CE B");
}

TEST_F(PhysicsTest, DisablingAColliderEndsItsContactsOnBothSides) {
  GameObject* a = box("A", {0, 0});
  GameObject* b = box("B", {0.5f, 0});
  step(2);
  collider(a).setEnabled(false);
  EXPECT_EQ(log(b).folded(), "CB A, CS A, CE A") << "reported at once";
  EXPECT_EQ(log(a).folded(), "CB B, CS B, CE B");
  step(2);
  collider(a).setEnabled(true);
  step();
  EXPECT_EQ(log(b).folded(), "CB A, CS A, CE A, CB A");
}

TEST_F(PhysicsTest, DestroyedObjectsEndTheirContactsOnlyForTheOtherSide) {
  GameObject* a = box("A", {0, 0});
  GameObject* b = box("B", {0.5f, 0});
  GameObject* c = box("C", {-0.5f, 0});
  step();
  Engine::destroy(b);
  engine.frame();  // the destruction happens at the end of the frame
  EXPECT_EQ(log(a).lines.back(), "CE B");
  a->setActive(false);  // switched off: its own components are inactive, the other side hears
  EXPECT_EQ(log(c).lines.back(), "CE A");
  EXPECT_EQ(std::count(log(a).lines.begin(), log(a).lines.end(), "CE C"), 0);
}

namespace {

// Switches off the other collider from inside its begin report.
class DisableOtherOnBegin : public Component {
 public:
  void onCollisionBegin(const Contact& c) override { c.other->setEnabled(false); }
};

// Destroys its own object from inside its begin report.
class DestroySelfOnBegin : public Component {
 public:
  void onCollisionBegin(const Contact&) override { Engine::destroy(&gameObject()); }
};

}  // namespace

TEST_F(PhysicsTest, HooksMayRemoveCollidersWhileReportsAreDelivered) {
  GameObject* a = box("A", {0, 0});
  a->addComponent<DisableOtherOnBegin>();
  GameObject* b = box("B", {0.5f, 0});
  GameObject* c = box("C", {-0.5f, 0});
  c->addComponent<DestroySelfOnBegin>();
  step();
  // A's begin with B switches B off: B never heard the begin, so only A hears the end. The same for C.
  EXPECT_EQ(log(a).folded(), "CB B, CE B, CB C, CE C");
  EXPECT_TRUE(log(b).lines.empty()) << log(b).folded();
  step();
  engine.frame();
  EXPECT_EQ(log(a).folded(), "CB B, CE B, CB C, CE C");
}

namespace physics_test {

// Two physics steps can fall in one frame; a collider destroyed in the first step's report must not touch in
// the second, although it goes only at the end of the frame.
TEST_F(PhysicsTest, ADestroyedColliderStopsTouchingBeforeTheFrameEnds) {
  GameObject* a = box("A", {0, 0});
  GameObject* b = box("B", {0.5f, 0});
  step();
  eng::Engine::destroy(&collider(b));
  step();
  EXPECT_EQ(log(a).folded(), "CB B, CE B");
  GameObject* c = box("C", {-0.5f, 0});
  step();
  eng::Engine::destroy(c);
  step();
  EXPECT_EQ(log(a).folded(), "CB B, CE B, CB C, CE C");
}

}  // namespace physics_test
