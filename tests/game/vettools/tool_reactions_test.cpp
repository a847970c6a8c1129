// The per-tool reactions of the drag component: the magnifier's distance test, and the rows of the lion's
// tools, chosen by tool name and activity code.
#include <gtest/gtest.h>

#include "LionWorld.h"
#include "engine/anim/Animator.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/ToolReactionTable.h"

namespace vettest {
namespace {

using vet::AllToolDrag;
using vet::ToolPhase;
using vet::ToolReactionTable;

// The glass and the tooth hang under parents far apart, so that only their local positions are close.
class Magnifier : public LionWorld {
 protected:
  // Both objects sit at local zero, yet their world positions (-6, 3) and (4, -2) are about 11.2
  // units apart. A distance test on world positions would therefore fail the cases that expect a
  // look.
  Magnifier() {
    GameObject* face = make("Face", {-6, 3, 0});
    lion->BrokenTeath = make("BrokenTeath", {0, 0, 0}, face);
    GameObject* frame = make("ToolFrame", {4, -2, 0});
    glass = make("MagnifyingGlassObj", {}, frame);
    glass->addComponent<eng::BoxCollider>();
    zoom = make("Zoom", {}, glass);
    // Hidden at the start, so looking() can turn true only through a later step.
    zoom->setActive(false);
    lion->MagnifyGlass = glass;
    lion->Arrow1 = hint("Arrow1", false);
    seconds(0.6f);  // the entry tween ends and gives the glass its drag component
  }
  // Looked up afresh on each call because a successful look removes the component; from then on
  // this returns null.
  AllToolDrag* drag() const { return glass->getComponent<AllToolDrag>(); }
  // One drag step of the glass at `local`, as the drag handling runs it after moving the tool.
  void dragStepAt(Vec3 local, vet::Activity activity = vet::Activity::LionInfection) {
    // The row is applied directly, with no pointer input, and the activity is an argument, so a
    // test can pick one without touching the GameManager. drag() is dereferenced here, so the
    // glass must still have its component.
    glass->setLocalPosition(local);
    ToolReactionTable::Apply(ToolPhase::Drag, *drag(), activity);
  }
  bool looking() const { return zoom->activeSelf(); }

  GameObject* glass = nullptr;
  GameObject* zoom = nullptr;
};

// One row of the distance test; name becomes the suffix of the generated test's name, so it must
// be unique and free of spaces.
struct DistanceCase {
  const char* name;
  Vec3 glassLocal;  // the tooth is at local (0, 0, 0)
  bool looks;
};

class MagnifierDistance : public Magnifier, public testing::WithParamInterface<DistanceCase> {};

TEST_P(MagnifierDistance, LooksAtTheToothOnlyStrictlyWithinOneUnitOfLocalDistance) {
  ASSERT_NE(drag(), nullptr);
  dragStepAt(GetParam().glassLocal);
  EXPECT_EQ(looking(), GetParam().looks);
}

INSTANTIATE_TEST_SUITE_P(Distances, MagnifierDistance,
                         testing::Values(DistanceCase{"OnTheTooth", {0, 0, 0}, true},
                                         DistanceCase{"JustInside", {0.999f, 0, 0}, true},
                                         DistanceCase{"ExactlyOne", {1, 0, 0}, false},
                                         DistanceCase{"ExactlyOneDiagonally", {0.6f, -0.8f, 0}, false},
                                         DistanceCase{"FarOff", {3, 2, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Magnifier, EndsItsOwnStepOnceSoTheGlassCanNoLongerBeDragged) {
  // The fixture creates the arrow hidden; showing it first makes the later check prove that the
  // step hid it.
  lion->Arrow1->setActive(true);
  dragStepAt({0.5f, 0, 0});
  frames();
  EXPECT_EQ(drag(), nullptr);
  EXPECT_EQ(glass->getComponent<eng::BoxCollider>(), nullptr);
  EXPECT_FALSE(lion->Arrow1->activeSelf());
  EXPECT_TRUE(looking());
}

TEST_F(Magnifier, InOtherActivitiesTheLionsToothIsNoTarget) {
  // The same spot as the OnTheTooth case, which does look, so only the activity makes the
  // difference.
  dragStepAt({0, 0, 0}, vet::Activity::ElephantInfection);
  EXPECT_FALSE(looking());
  EXPECT_NE(drag(), nullptr);
}

TEST_F(Magnifier, HoldingItSwitchesItsIdleAnimationOffAndShowsTheArrow) {
  auto* idle = glass->addComponent<eng::Animator>();
  ToolReactionTable::Apply(ToolPhase::Press, *drag(), vet::Activity::LionInfection);
  EXPECT_FALSE(idle->enabled());
  EXPECT_TRUE(lion->Arrow1->activeSelf());
  // The glass lies right on the tooth, but Press does not end the step as a Drag would, so drag()
  // is still there for the release.
  ToolReactionTable::Apply(ToolPhase::Release, *drag(), vet::Activity::LionInfection);
  EXPECT_TRUE(idle->enabled());
  EXPECT_FALSE(lion->Arrow1->activeSelf());
}

// The tweezers highlight the germs while they are held and put them back to their idle clip when let go.
class TweezersRows : public LionWorld {
 protected:
  // The tweezers stand at their home (2, -2) before the drag component is added; the release tests
  // expect them back there.
  TweezersRows() {
    tool = tweezers({2, -2, 0});
    pile = germs(3, {-2, 1, 0}, {1, 0, 0});
    drag = AllToolDrag::AddTo(*tool);
    frames();
  }
  // Stops at the first germ playing another clip. An empty pile would also give true, so the
  // fixture's three germs matter.
  bool allGermsPlay(const std::string& clip) const {
    for (GameObject* g : pile)
      if (currentClip(*g) != clip) return false;
    return true;
  }
  GameObject* tool = nullptr;
  std::vector<GameObject*> pile;
  // Kept for the whole test, so it must stay attached from Press to Release.
  AllToolDrag* drag = nullptr;
};

TEST_F(TweezersRows, PressAndReleaseInTheLionActivity) {
  ToolReactionTable::Apply(ToolPhase::Press, *drag, vet::Activity::LionInfection);
  EXPECT_EQ(currentClip(*tool), "TweeserIdelAnim");
  EXPECT_TRUE(allGermsPlay("FadeEffect"));
  // Stands in for a drag, giving the release a distance to glide back over.
  tool->setPosition({-3, 3, 0});
  ToolReactionTable::Apply(ToolPhase::Release, *drag, vet::Activity::LionInfection);
  EXPECT_EQ(currentClip(*tool), "TweeserAnim0");
  EXPECT_TRUE(allGermsPlay("FadeIdelAnim"));
  seconds(0.6f);
  expectNear(tool->position(), {2, -2, 0});
}

TEST_F(TweezersRows, InAnActivityWithoutItsOwnStepsTheyOnlyGlideBack) {
  ToolReactionTable::Apply(ToolPhase::Press, *drag, vet::Activity::LionHair);
  // "Rest" is still playing, which shows that no row changed a clip, while the glide home below
  // works in this activity too.
  EXPECT_EQ(currentClip(*tool), "Rest");
  EXPECT_TRUE(allGermsPlay("Rest"));
  tool->setPosition({-3, 3, 0});
  ToolReactionTable::Apply(ToolPhase::Release, *drag, vet::Activity::LionHair);
  EXPECT_TRUE(allGermsPlay("Rest"));
  seconds(0.6f);
  expectNear(tool->position(), {2, -2, 0});
}

TEST_F(LionWorld, TheKnifeHighlightsOnlyTheNextSwellingAndSkipsAnEmptyList) {
  GameObject* knife = make("Kinfe");
  clips(*knife, {"KnifeAnim", "KnifeIdealAnim"});
  lion->Knife = knife;
  GameObject* first = make("GumUpperSawallow1");
  GameObject* second = make("GumUpperSawallow2");
  clips(*first, {"FadeEffect", "FadeIdelAnim"});
  clips(*second, {"FadeEffect", "FadeIdelAnim"});
  // The order matters: the front entry is the next swelling, and the press highlights that one
  // alone.
  lion->GumSawallow = {first, second};
  AllToolDrag* drag = AllToolDrag::AddTo(*knife);
  frames();

  ToolReactionTable::Apply(ToolPhase::Press, *drag, vet::Activity::LionInfection);
  EXPECT_EQ(currentClip(*knife), "KnifeIdealAnim");
  EXPECT_EQ(currentClip(*first), "FadeEffect");
  EXPECT_EQ(currentClip(*second), "Rest");
  ToolReactionTable::Apply(ToolPhase::Release, *drag, vet::Activity::LionInfection);
  EXPECT_EQ(currentClip(*knife), "KnifeAnim");
  EXPECT_EQ(currentClip(*first), "FadeIdelAnim");

  // The release has just put the knife on KnifeAnim, so seeing KnifeIdealAnim again proves that
  // the press ran its row with no swelling left.
  lion->GumSawallow.clear();
  ToolReactionTable::Apply(ToolPhase::Press, *drag, vet::Activity::LionInfection);
  EXPECT_EQ(currentClip(*knife), "KnifeIdealAnim");
}

// Find needs no world, only a phase and a name, and gives null when no row fits. The knife test
// above gets a release reaction under "Kinfe", so the last two nulls come from the lower-case
// letter and the trailing space.
TEST(ToolReactionTableRows, FindsRowsByExactNameOnly) {
  EXPECT_NE(ToolReactionTable::Find(ToolPhase::Press, "MedicToolDrag"), nullptr);
  EXPECT_NE(ToolReactionTable::Find(ToolPhase::Drag, "MagnifyingGlassObj"), nullptr);
  EXPECT_EQ(ToolReactionTable::Find(ToolPhase::Drag, "TweeserObj"), nullptr);
  EXPECT_EQ(ToolReactionTable::Find(ToolPhase::Release, "kinfe"), nullptr);
  EXPECT_EQ(ToolReactionTable::Find(ToolPhase::Release, "Kinfe "), nullptr);
}

}  // namespace
}  // namespace vettest
