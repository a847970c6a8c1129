// Clip files: defaults, and the message each kind of bad clip gives.
#include <gtest/gtest.h>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/SceneLoader.h"
#include "tests/engine/anim/AnimWorld.h"

namespace animtest {
namespace {

using Property = eng::AnimationCurve::Property;

class ClipLoadingTest : public AnimWorld {};

// The clip gives neither name nor length, so both must be derived. The name is the file name
// without folder and extension. The length is the latest time among keys and events alike: the
// curves end at 0.4 and 0.2, the events at 0.7 and 0.1, so 0.7 wins.
TEST_F(ClipLoadingTest, NameAndLengthDefaultFromTheFileAndItsLatestTime) {
  auto c = clip("anims/KnifeCut1Anim.json", R"({ "curves": [
      { "path": "Blade", "property": "localScale", "keys": [[0, 1], [0.4, [2, 3]]] },
      { "property": "color", "keys": [[0, [1, 0, 0]], [0.2, "#00FF00"]] } ],
      "events": [ { "time": 0.7, "operation": "Cut" }, { "time": 0.1, "operation": "Start", "argument": 1.5 } ] })");
  // A fatal check, because the lines below dereference the clip.
  ASSERT_TRUE(c);
  EXPECT_EQ(c->name, "KnifeCut1Anim");
  EXPECT_FLOAT_EQ(c->length, 0.7f);
  EXPECT_FALSE(c->loop);
  EXPECT_EQ(c->curves[0].path, "Blade");
  EXPECT_EQ(c->curves[0].keys[0].values[1], 1) << "a number scales x and y alike";
  EXPECT_EQ(c->events[0].operation, "Start") << "events are kept in time order";
  // std::get throws if the argument was stored as another type, so this also checks that 1.5 was
  // kept as a float.
  EXPECT_EQ(std::get<float>(c->events[0].argument), 1.5f);
}

// One faulty clip text and the words its error must contain. The message is matched as a
// substring, so a case may quote just the telling part.
struct BadClip {
  const char* text;
  const char* message;  // part of the error, after the file name
};

// Parameterised test names contain slashes; scratchFolder turns them into underscores, so each
// case gets one flat folder of its own.
class BadClipTest : public AnimWorld, public ::testing::WithParamInterface<BadClip> {};

TEST_P(BadClipTest, NamesTheFileAndThePlace) {
  // Uses write() and a direct load instead of the clip() helper, since clip() itself expects the
  // load to succeed.
  write("anims/Bad.json", GetParam().text);
  std::string error;
  EXPECT_FALSE(engine_.assets().get<eng::AnimationClip>("anims/Bad.json", &error));
  // rfind with position 0 can match only at the very start, so this checks that the error begins
  // with the file path, not merely that it mentions it.
  EXPECT_EQ(error.rfind("anims/Bad.json: ", 0), 0u) << error;
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Indices in the messages count from 0, so a fault in the second key is reported as keys[1]. In
// the localScale case the plain number sets x and y while the three-number key also sets z, hence
// the complaint about channels. The two looping cases reach the minimum length differently: one
// has no length and its only event is at 0, so the derived length is 0; the other gives a length
// above zero but far below 0.01.
INSTANTIATE_TEST_SUITE_P(
    Clips, BadClipTest,
    ::testing::Values(
        BadClip{R"({ "curves": [ )", "malformed JSON at line 1"},
        BadClip{R"({ "lenght": 1 })", "unknown key \"lenght\""},
        BadClip{R"({ "curves": [ { "property": "size", "keys": [[0, 1]] } ] })",
                "curves[0].property: unknown property \"size\""},
        BadClip{R"({ "curves": [ { "property": "alpha", "keys": [[0, 1], [0.5]] } ] })",
                "curves[0].keys[1]: expected [time, value]"},
        BadClip{R"({ "curves": [ { "property": "localPosition", "keys": [[0, [1]]] } ] })",
                "curves[0].keys[0]: expected [x, y] or [x, y, z]"},
        BadClip{R"({ "curves": [ { "property": "localScale", "keys": [[0, 1], [1, [1, 1, 1]]] } ] })",
                "curves[0].keys[1]: every key of a curve must set the same channels"},
        BadClip{R"({ "curves": [ { "property": "alpha", "keys": [[0.5, 1], [0.2, 0]] } ] })",
                "curves[0].keys[1]: key times must be in order"},
        BadClip{R"({ "curves": [ { "property": "color", "keys": [[0, "red"]] } ] })",
                "curves[0].keys[0]: expected a colour"},
        BadClip{R"({ "curves": [ { "property": "active", "keys": [[0, 1]] } ] })",
                "curves[0].keys[0]: value: expected true or false"},
        BadClip{R"({ "curves": [ { "property": "sprite", "keys": [[0, "sprites/none.png"]] } ] })",
                "curves[0].keys[0]: missing sprite \"sprites/none.png\""},
        BadClip{R"({ "curves": [ { "property": "rotation", "keys": [] } ] })", "at least one key"},
        BadClip{R"({ "length": 1, "curves": [ { "property": "rotation", "keys": [[2, 0]] } ] })",
                "curves[0]: a key lies past the clip's length"},
        BadClip{R"({ "events": [ { "time": 0.5 } ] })", "events[0]: missing \"operation\""},
        BadClip{R"({ "events": [ { "time": 0, "operation": "A", "argument": [1] } ] })",
                "events[0].argument: expected a whole number, a number or a string"},
        BadClip{R"({ "loop": true, "events": [ { "time": 0, "operation": "A" } ] })",
                "a looping clip must last at least 0.01 s"},
        BadClip{R"({ "loop": true, "length": 1e-40, "events": [ { "time": 0, "operation": "A" } ] })",
                "a looping clip must last at least 0.01 s"},
        BadClip{R"({ "relative": 1, "length": 1 })", "relative: expected true or false"}));

// No file is written here, so the load must return nothing and the error must still name the
// requested path.
TEST_F(ClipLoadingTest, AMissingClipFileFails) {
  std::string error;
  EXPECT_FALSE(engine_.assets().get<eng::AnimationClip>("anims/Nowhere.json", &error));
  EXPECT_NE(error.find("anims/Nowhere.json"), std::string::npos) << error;
}

// The scene-file field names of the animation and sound components.
TEST_F(ClipLoadingTest, SceneFilesConfigureTheComponentsByFieldName) {
  // Both clips are on disk before the scene text is loaded, because its components refer to them
  // by path and the checks below read the loaded clips' names.
  write("anims/Wave.json", R"({ "length": 1, "loop": true })");
  write("anims/Bow.json", R"({ "length": 1 })");
  // The player's "clip" is Wave while its "clips" list holds only Bow, so the check on
  // player->clip shows that the two fields are read separately.
  auto scene = eng::SceneLoader::fromText(engine_.assets(), R"({ "objects": [ { "name": "Actor", "components": [
      { "type": "Animator", "clips": ["anims/Wave.json", "anims/Bow.json"], "speed": 0.5 },
      { "type": "AnimationPlayer", "clips": ["anims/Bow.json"], "clip": "anims/Wave.json", "playOnStart": false },
      { "type": "ParticleSystem", "startColor": [1, 0, 0], "duration": 2, "loop": true, "playOnStart": true,
        "rate": 5, "burst": 3, "lifetime": 1, "speed": 4, "direction": 0, "spread": 30, "gravity": 9,
        "startSize": 0.5, "maxParticles": 50, "sortingLayer": "Default", "sortingOrder": 4 },
      { "type": "AudioSource", "loop": true, "volume": 0.25, "playOnStart": true } ] } ] })",
                                          "fields.json", "Fields");
  eng::GameObject* actor = scene->find("Actor");
  ASSERT_TRUE(actor);
  auto* animator = actor->getComponent<eng::Animator>();
  // Must stop the test on a wrong size, as the next line indexes the second clip.
  ASSERT_EQ(animator->clips.size(), 2u);
  EXPECT_EQ(animator->clips[1]->name, "Bow");
  EXPECT_EQ(animator->speed, 0.5f);
  auto* player = actor->getComponent<eng::AnimationPlayer>();
  EXPECT_EQ(player->clip->name, "Wave");
  EXPECT_FALSE(player->playOnStart);
  auto* particles = actor->getComponent<eng::ParticleSystem>();
  // The scene gives three colour numbers; the missing alpha becomes 1.
  EXPECT_EQ(particles->startColor, (eng::Color{1, 0, 0, 1}));
  EXPECT_EQ(particles->burst, 3);
  EXPECT_EQ(particles->gravity, 9);
  EXPECT_EQ(particles->maxParticles, 50);
  EXPECT_EQ(particles->sortingOrder, 4);
  auto* source = actor->getComponent<eng::AudioSource>();
  EXPECT_TRUE(source->loop);
  // Exact comparison works because 0.25, like the 0.5 speed above, has an exact binary form.
  EXPECT_EQ(source->volume, 0.25f);
  EXPECT_TRUE(source->playOnStart);
}

}  // namespace
}  // namespace animtest
