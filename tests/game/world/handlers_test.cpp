// The "using" gesture of a held object, the instrument hand, the tied object that glides home, and the answer
// to a tap.
#include "WorldFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "game/world/AttacherObjects.h"
#include "game/world/InteractableEventHandler.h"
#include "game/world/PlacingObjectDataEventHandler.h"
#include "game/world/TapAnswer.h"

namespace worldtest {
namespace {

// These tests drive components that react to a held, placed or tapped object, through pointer
// gestures, raised touch events or changes of parent, and then look at pose, sound, particles or
// animator state some frames later. What is left behind matters as much as what starts: a pose
// must come back, a loop must stop and a one-off reaction must not repeat.
class Handlers : public WorldTest {};

TEST_F(Handlers, ATapAnswersAndEndsOnItsPoseHoweverOftenItComesButAPanIsNoTap) {
  sounds();
  GameObject* bed = pressable("Bed", {0, 0, 0});
  // Not 1, so that an answer ending on unit scale instead of the bed's own would show.
  bed->setLocalScale({2, 2, 1});
  auto* tap = bed->addComponent<vet::TapAnswer>();
  tap->wiggleDegrees = 6;
  tap->squash = 0.1f;
  tap->hopHeight = 0.3f;
  tap->sounds = {eng::AudioClip::silent(1)};
  frames();
  // Each new tap arrives while the bed is still deformed. If that pose were taken as the one to
  // return to, the errors would add up and the checks for the exact rest pose below would fail.
  for (int k = 0; k < 3; ++k) {  // taps faster than an answer lasts
    press({0.2f, 0, 0});
    release();
    frames(6);
    EXPECT_TRUE(tap->answering());
  }
  EXPECT_NE(bed->localScale().x, 2.f) << "it moves";
  seconds(0.6f);
  EXPECT_FALSE(tap->answering());
  expectNear(bed->localPosition(), {0, 0, 0});
  expectNear(bed->localScale(), {2, 2, 1});
  EXPECT_EQ(bed->localRotation(), 0.f);
  // One sound for each tap, including those that interrupt an answer.
  EXPECT_EQ(engine.audio().playLog().size(), 3u);
  press({0.2f, 0, 0});
  // The finger goes down on the bed but travels 2.8 units before it lifts.
  moveTo({3, 0, 0}, 6);
  release();
  EXPECT_FALSE(tap->answering()) << "a finger that travelled was a pan or a drag";
}

TEST_F(Handlers, AShakerPoursOnlyWhileHeldAndItsLoopStopsOnRelease) {
  auto* sound = sounds();
  auto* shaker = item("Shaker", {0, 0, 0});
  auto* grains = make("Grains", {}, &shaker->gameObject())->addComponent<eng::ParticleSystem>();
  auto* use = shaker->gameObject().addComponent<vet::InteractableEventHandler>();
  use->rotationAngle = -40;
  use->grainPS = grains;
  use->soundToPlay = eng::AudioClip::silent(2);
  frames();
  shaker->OnTouchDown.raise();
  seconds(0.6f);
  EXPECT_NEAR(shaker->gameObject().rotation(), -40, 0.01f);
  EXPECT_TRUE(grains->isPlaying());
  // The loop plays on the source of the object from sounds(), not on the shaker, so it has to be
  // stopped explicitly on release.
  EXPECT_TRUE(sound->loopSource->isPlaying());
  shaker->OnTouchEnded.raise();
  seconds(0.3f);
  EXPECT_NEAR(shaker->gameObject().rotation(), 0, 0.01f);
  EXPECT_FALSE(grains->isPlaying());
  EXPECT_FALSE(sound->loopSource->isPlaying());
}

TEST_F(Handlers, TakingTheGuitarAwayRestsTheCharacterOnceAndOtherThingsChangeNothing) {
  GameObject* kid = make("Kid");
  auto* animator = kid->addComponent<eng::Animator>();
  for (const char* n : {"Idle", "PlayGuitar", "Ideal Position"}) {
    auto c = std::make_shared<eng::AnimationClip>();
    c->name = n;
    c->length = 1;
    animator->clips.push_back(c);
  }
  GameObject* hand = make("Hand");
  GameObject* point = make("Point", {}, hand);
  hand->addComponent<vet::PlacingObjectDataEventHandler>()->character = kid;
  frames();
  GameObject* guitar = make("Guitar", {}, point);
  frames();
  EXPECT_EQ(animator->currentState(), "PlayGuitar");
  guitar->setParent(nullptr);
  frames();
  EXPECT_EQ(animator->currentState(), "Ideal Position");
  // Played by hand to expose a repeated request: a handler that asked for the rest pose on each
  // frame with an empty point would replace Idle within these three frames.
  animator->play("Idle");
  frames(3);
  EXPECT_EQ(animator->currentState(), "Idle") << "the rest pose is asked for once per removal";
  // It hangs on the same point as the guitar did, so having a child there is not enough to start
  // the playing.
  make("Cup", {}, point);
  frames();
  EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(Handlers, ATiedObjectDroppedOverNothingGlidesHomeWithItsThreadFollowing) {
  GameObject* post = make("Post", {-3, 2, 0});
  auto* balloon = item<vet::AttacherObjects>("Balloon", {1, 1, 0});
  GameObject* knot = make("Knot", {0, -0.5f, 0}, &balloon->gameObject());
  // Inactive while its fields are filled in, so that both ends and the template are set when the
  // balloon becomes active and needs its thread.
  balloon->gameObject().setActive(false);
  balloon->startingStaticPoint = post;
  balloon->endingMovingPoint = knot;
  balloon->ThreadTemplate = std::make_shared<eng::Prefab>(
      "", nlohmann::json{{"name", "Thread"}, {"components", {{{"type", "LineRenderer"}}}}});
  balloon->gameObject().setActive(true);
  frames();
  ASSERT_TRUE(balloon->thread());
  balloon->gameObject().setPosition({5, -2, 0});
  frames();
  expectNear(balloon->thread()->getPosition(0), {-3, 2, 0});
  // The last position follows the knot, 0.5 below the balloon: -2 - 0.5 = -2.5. It is found
  // through positionCount(), so the test does not depend on how many positions the thread has.
  expectNear(balloon->thread()->getPosition(balloon->thread()->positionCount() - 1), {5, -2.5f, 0});
  vet::ItemMover::stop = true;
  balloon->InteractedWith();
  // Released at once, while the glide home is still to come.
  EXPECT_FALSE(vet::ItemMover::stop);
  seconds(0.3f);
  expectNear(balloon->gameObject().position(), {1, 1, 0});
  // Home is (1, 1), so the thread's end comes to rest at 1 - 0.5 = 0.5.
  expectNear(balloon->thread()->getPosition(balloon->thread()->positionCount() - 1), {1, 0.5f, 0});
}

}  // namespace
}  // namespace worldtest
