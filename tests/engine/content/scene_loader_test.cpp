/*
 * Builds scenes from JSON and checks both the objects that come out and the exact text of the
 * errors. LoaderProbe, its enum names and its registration give the loader one component with a
 * field of each kind to fill in. SceneLoaderTest feeds it scene text, while the later tests lay
 * out small content folders in a temporary directory and read scenes, scene lists, layers and
 * fixtures from there. Failures arrive as eng::ContentError, and most tests compare the whole
 * message, so rewording an error in the loader means changing it here too. The layer names are
 * state shared by the process, which the tests that set them clear again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "engine/content/Assets.h"
#include "engine/content/ContentError.h"
#include "engine/content/LoadContext.h"
#include "engine/content/Prefab.h"
#include "engine/content/Registry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Layers.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/engine/platform/TempDir.h"

namespace loadertest {

enum class Mood { Happy, Sad };

// Every kind of configurable field.
class LoaderProbe : public eng::Component {
 public:
  int count = 0;
  float speed = 0;
  bool on = false;
  std::string label;
  eng::Vec3 where;
  eng::Color tint;
  Mood mood = Mood::Happy;
  std::vector<int> list;
  // Written in the file as the path of an object from the scene's root, such as "Tray/Slot"; null
  // is accepted as well.
  eng::Handle<eng::GameObject> buddy;
  // Also written as an object's path, but it resolves to the LoaderProbe on that object, and an
  // object without one is an error.
  eng::Handle<LoaderProbe> peer;
  // Written either as "#Name", for a template in the same file, or as the path of a prefab file.
  std::shared_ptr<eng::Prefab> spawn;
};

}  // namespace loadertest

// A specialization has to stand in a namespace that encloses the template, so loadertest is closed
// around it. It also has to come before the registration below, which is where the mood field is
// put to use.
template <>
struct eng::EnumNames<loadertest::Mood> {
  // The order here is the order in which the error for an unknown name lists the choices: "(one
  // of: Happy, Sad)".
  static std::vector<std::pair<const char*, loadertest::Mood>> names() {
    return {{"Happy", loadertest::Mood::Happy}, {"Sad", loadertest::Mood::Sad}};
  }
};

namespace loadertest {

// The strings are the keys a scene file uses. A key that is not registered is refused, as the
// "cnt" case below shows, so a new field of the probe can't be set from JSON until it is added
// here.
ENG_COMPONENT(LoaderProbe) {
  t.field("count", &LoaderProbe::count)
      .field("speed", &LoaderProbe::speed)
      .field("on", &LoaderProbe::on)
      .field("label", &LoaderProbe::label)
      .field("where", &LoaderProbe::where)
      .field("tint", &LoaderProbe::tint)
      .field("mood", &LoaderProbe::mood)
      .field("list", &LoaderProbe::list)
      .field("buddy", &LoaderProbe::buddy)
      .field("peer", &LoaderProbe::peer)
      .field("spawn", &LoaderProbe::spawn);
}

class SceneLoaderTest : public enginetest::EngineFixture {
 protected:
  // Layer names are global, not part of a scene. They must be set before a scene is built, since a
  // "layer" that is not among them is an error; the destructor empties the list so that the name
  // doesn't leak into other tests.
  SceneLoaderTest() { eng::Layers::setPhysicsLayers({"InteractableObject"}); }
  ~SceneLoaderTest() override { eng::Layers::setPhysicsLayers({}); }

  // Parses the text directly, with no file on disk. The path given here is just the name that
  // errors start with, which is why each expected message below begins with "scenes/Bad.json".
  std::unique_ptr<eng::Scene> build(const std::string& text) {
    return eng::SceneLoader::fromText(engine_.assets(), text, "scenes/Bad.json", "Bad");
  }
};

TEST_F(SceneLoaderTest, AGoodFileBuildsTheTreeAndResolvesReferencesForwards) {
  // Lion comes before Tray and refers to both Tray/Slot and Tray's component, so those references
  // can't be resolved while Lion is being read; they have to wait until the whole tree exists.
  eng::Scene& scene = loadScene(R"({
    "templates": { "Spark": { "name": "Spark", "tag": "Fx", "children": [ { "name": "Glow" } ] } },
    "objects": [
      { "name": "Lion", "tag": "Character", "layer": "InteractableObject", "position": [1, 2, 3], "rotation": 45,
        "scale": 2,
        "components": [ { "type": "LoaderProbe", "count": 3, "speed": 1.5, "on": true, "label": "hi",
                          "where": [4, 5], "tint": "#FF000080", "mood": "Sad", "list": [1, 2, 3],
                          "buddy": "Tray/Slot", "peer": "Tray", "spawn": "#Spark" } ],
        "children": [ { "name": "Mouth", "active": false, "scale": [1, 3] } ] },
      { "name": "Tray", "components": [ { "type": "LoaderProbe", "enabled": false, "buddy": null } ],
        "children": [ { "name": "Slot" } ] }
    ] })");
  ASSERT_EQ(scene.roots().size(), 2u);
  eng::GameObject* lion = scene.findPath("Lion");
  eng::GameObject* mouth = scene.findPath("Lion/Mouth");
  eng::GameObject* tray = scene.findPath("Tray");
  // Asserted, not expected, because the checks below dereference these pointers.
  ASSERT_TRUE(lion && mouth && tray && scene.findPath("Tray/Slot"));
  EXPECT_EQ(lion->tag(), "Character");
  EXPECT_EQ(lion->layer(), eng::Layers::physicsLayer("InteractableObject"));
  EXPECT_EQ(lion->localPosition(), (eng::Vec3{1, 2, 3}));
  EXPECT_EQ(lion->localRotation(), 45);
  // A single number scales x and y and leaves z at 1. A list of two, as on Mouth, gives x and y
  // and leaves z at 1 too.
  EXPECT_EQ(lion->localScale(), (eng::Vec3{2, 2, 1}));
  EXPECT_FALSE(mouth->activeSelf());
  EXPECT_EQ(mouth->localScale(), (eng::Vec3{1, 3, 1}));

  auto* probe = lion->getComponent<LoaderProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->count, 3);
  EXPECT_EQ(probe->speed, 1.5f);
  EXPECT_TRUE(probe->on);
  EXPECT_EQ(probe->label, "hi");
  // A vector may leave out z, which is then 0. One number is too few, as the "vector too short"
  // case shows.
  EXPECT_EQ(probe->where, (eng::Vec3{4, 5, 0}));
  // The last two digits are alpha: 0x80 is 128, hence 128 / 255. With six digits there would be no
  // alpha to read.
  EXPECT_EQ(probe->tint, (eng::Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(probe->mood, Mood::Sad);
  EXPECT_EQ(probe->list, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(probe->buddy.get(), scene.findPath("Tray/Slot")) << "a reference to an object later in the file";
  EXPECT_EQ(probe->peer.get(), tray->getComponent<LoaderProbe>());
  EXPECT_FALSE(tray->getComponent<LoaderProbe>()->enabled());

  ASSERT_NE(probe->spawn, nullptr);
  // The template takes no place among the scene's roots, of which there are two; its objects come
  // into being here, with Tray as the parent, children included.
  eng::GameObject* spark = eng::instantiate(*probe->spawn, tray);
  EXPECT_EQ(spark->path(), "Tray/Spark");
  EXPECT_EQ(spark->tag(), "Fx");
  EXPECT_NE(spark->find("Glow"), nullptr);
  // The second copy is made without a parent and while the first is still alive, so different
  // addresses do mean different objects.
  EXPECT_NE(eng::instantiate(*probe->spawn), spark) << "each copy is a new object";
}

// One broken scene: a label for the trace, the JSON text, and the complete message expected for
// it.
struct BadFile {
  const char* what;
  const char* text;
  const char* message;
};

TEST_F(SceneLoaderTest, BadFilesGiveAClearMessage) {
  const BadFile cases[] = {
      {"malformed JSON", "{\n  \"objects\": [\n    { \"name\": \"A\", }\n  ]\n}",
       R"m(scenes/Bad.json: malformed JSON at line 3, column 20: syntax error while parsing object key - unexpected '}'; expected string literal)m"},
      {"truncated JSON", "{\"objects\": [\n  {\"name\": \"A\"}",
       R"m(scenes/Bad.json: malformed JSON at line 2, column 16: syntax error while parsing array - unexpected end of input; expected ']')m"},
      {"number beyond a double", "{\"objects\": [{\"name\": \"A\", \"position\": [1e400, 0, 0]}]}",
       R"m(scenes/Bad.json: malformed JSON: number overflow parsing '1e400')m"},
      {"camera that would divide by zero", R"({"objects": [{"name": "Cam", "components": [{"type": "Camera",
          "orthographicSize": 0}]}]})",
       R"m(scenes/Bad.json: object "Cam": component Camera: field "orthographicSize": 0 is out of range (0.01 to 1000))m"},
      {"particle rate that overflows a count", R"({"objects": [{"name": "P", "components": [{"type": "ParticleSystem",
          "rate": 1e30}]}]})",
       R"m(scenes/Bad.json: object "P": component ParticleSystem: field "rate": 1e+30 is out of range (0 to 10000))m"},
      {"burst that exhausts memory", R"({"objects": [{"name": "P", "components": [{"type": "ParticleSystem",
          "burst": 50000000}]}]})",
       R"m(scenes/Bad.json: object "P": component ParticleSystem: field "burst": 50000000 is out of range (0 to 10000))m"},
      {"animator running backwards", R"({"objects": [{"name": "A", "components": [{"type": "Animator", "speed": -1}]}]})",
       R"m(scenes/Bad.json: object "A": component Animator: field "speed": -1 is out of range (0 to 100))m"},
      {"position beyond the scene range", R"({"objects": [{"name": "A", "position": [0, 1e39, 0]}]})",
       R"m(scenes/Bad.json: object "A": field "position": 1e+39 is out of range (-1e+06 to 1e+06))m"},
      {"scale beyond the scene range", R"({"objects": [{"name": "A", "children": [{"name": "B", "scale": 1e30}]}]})",
       R"m(scenes/Bad.json: object "A/B": field "scale": 1e+30 is out of range (-1e+06 to 1e+06))m"},
      {"rotation beyond the scene range", R"({"objects": [{"name": "A", "rotation": -2e6}]})",
       R"m(scenes/Bad.json: object "A": field "rotation": -2000000.0 is out of range (-1e+06 to 1e+06))m"},
      {"collider size beyond the scene range", R"({"objects": [{"name": "A", "components": [{"type": "BoxCollider",
          "size": [1e30, 1]}]}]})",
       R"m(scenes/Bad.json: object "A": component BoxCollider: field "size": 1e+30 is out of range (-1e+06 to 1e+06))m"},
      {"float field beyond the scene range", R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe",
          "speed": 3e38}]}]})",
       R"m(scenes/Bad.json: object "A": component LoaderProbe: field "speed": 3e+38 is out of range (-1e+06 to 1e+06))m"},
      {"unknown component", R"({"objects": [{"name": "A", "children": [{"name": "B",
          "components": [{"type": "Nope"}]}]}]})",
       R"m(scenes/Bad.json: object "A/B": unknown component type "Nope")m"},
      {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe", "cnt": 1}]}]})",
       R"m(scenes/Bad.json: object "A": component LoaderProbe: field "cnt": unknown field)m"},
      {"int given a string", R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe", "count": "3"}]}]})",
       R"m(scenes/Bad.json: object "A": component LoaderProbe: field "count": expected a whole number, got a string)m"},
      {"int given a fraction", R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe", "count": 1.5}]}]})",
       R"m(scenes/Bad.json: object "A": component LoaderProbe: field "count": expected a whole number, got a number)m"},
      {"int too large for an int", R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe", "count": 5000000000}]}]})",
       R"m(scenes/Bad.json: object "A": component LoaderProbe: field "count": whole number out of range)m"},
      {"int written as a huge float", R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe", "count": 1e30}]}]})",
       R"m(scenes/Bad.json: object "A": component LoaderProbe: field "count": whole number out of range)m"},
      {"enum number with no name", R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe", "mood": 7}]}]})",
       R"m(scenes/Bad.json: object "A": component LoaderProbe: field "mood": no value 7 in this enum)m"},
      {"float given a bool", R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe", "speed": true}]}]})",
       R"m(scenes/Bad.json: object "A": component LoaderProbe: field "speed": expected a number, got a bool)m"},
      {"bool given a number", R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe", "on": 1}]}]})",
       R"m(scenes/Bad.json: object "A": component LoaderProbe: field "on": expected true or false, got a whole number)m"},
      {"string given a number", R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe", "label": 2}]}]})",
       R"m(scenes/Bad.json: object "A": component LoaderProbe: field "label": expected a string, got a whole number)m"},
      {"vector too short", R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe", "where": [1]}]}]})",
       R"m(scenes/Bad.json: object "A": component LoaderProbe: field "where": expected [x, y, z], got an array of 1)m"},
      {"bad colour", R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe", "tint": "#12"}]}]})",
       R"m(scenes/Bad.json: object "A": component LoaderProbe: field "tint": expected a colour "#RRGGBB" or "#RRGGBBAA", got "#12")m"},
      {"colour with a bad digit", R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe", "tint": "#12345G"}]}]})",
       R"m(scenes/Bad.json: object "A": component LoaderProbe: field "tint": expected a colour "#RRGGBB" or "#RRGGBBAA", got "#12345G")m"},
      {"unknown enum name", R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe", "mood": "Cross"}]}]})",
       R"m(scenes/Bad.json: object "A": component LoaderProbe: field "mood": unknown value "Cross" (one of: Happy, Sad))m"},
      {"list element", R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe", "list": [1, "x"]}]}]})",
       R"m(scenes/Bad.json: object "A": component LoaderProbe: field "list[1]": expected a whole number, got a string)m"},
      {"dangling object reference", R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe",
          "buddy": "A/Gone"}]}]})",
       R"m(scenes/Bad.json: object "A": component LoaderProbe: field "buddy": dangling reference: no object "A/Gone")m"},
      {"reference to an object without the component", R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe",
          "peer": "B"}]}, {"name": "B"}]})",
       R"m(scenes/Bad.json: object "A": component LoaderProbe: field "peer": dangling reference: object "B" has no such component)m"},
      {"missing asset", R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe",
          "spawn": "prefabs/none.json"}]}]})",
       R"m(scenes/Bad.json: object "A": component LoaderProbe: field "spawn": missing asset "prefabs/none.json": prefabs/none.json: cannot be read: it does not exist)m"},
      {"missing template", R"({"objects": [{"name": "A", "components": [{"type": "LoaderProbe", "spawn": "#None"}]}]})",
       R"m(scenes/Bad.json: object "A": component LoaderProbe: field "spawn": no template "None" in this file)m"},
      {"unknown key in an object", R"({"objects": [{"name": "A", "colour": 1}]})",
       R"m(scenes/Bad.json: object "A": unknown key "colour")m"},
      {"unknown key at the top", R"({"objects": [], "extra": 1})",
       R"m(scenes/Bad.json: unknown key "extra")m"},
      {"unknown layer", R"({"objects": [{"name": "A", "children": [{"name": "B", "layer": "Water"}]}]})",
       R"m(scenes/Bad.json: object "A/B": field "layer": unknown physics layer "Water")m"},
      {"object without a name", R"({"objects": [{"name": "A", "children": [{"tag": "x"}]}]})",
       R"m(scenes/Bad.json: object "A": an object needs a "name" string)m"},
      {"component without a type", R"({"objects": [{"name": "A", "components": [{"count": 1}]}]})",
       R"m(scenes/Bad.json: object "A": a component needs a "type" string)m"},
  };
  for (const BadFile& c : cases) {
    // Adds the label to any failure in this round, as the cases share the same lines of code.
    SCOPED_TRACE(c.what);
    try {
      build(c.text);
      // Reached only when build() returns. It records a failure without leaving the loop, so the
      // remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const eng::ContentError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

// Nesting is refused past a stated depth before it can exhaust the stack; the depth the limit allows loads.
TEST_F(SceneLoaderTest, NestingDeeperThanTheLimitIsAClearError) {
  // Builds a chain of objects, each the only child of the one before. A depth of 2 gives
  // {"objects": [{"name": "n", "children": [{"name": "n", "children": []}]}]}, so the depth equals
  // the number of objects, and the innermost has an empty list of children.
  auto nested = [](int depth) {
    std::string text = "{\"objects\": [";
    for (int i = 0; i < depth; ++i) text += "{\"name\": \"n\", \"children\": [";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
  };
  EXPECT_NO_THROW(build(nested(eng::LoadContext::kMaxDepth)));
  // The first depth is the smallest that must be refused. The second is far past it, to show that
  // the refusal comes before the recursion has used up the stack.
  for (int depth : {eng::LoadContext::kMaxDepth + 1, 100000}) {
    try {
      build(nested(depth));
      ADD_FAILURE() << "no error at depth " << depth;
    } catch (const eng::ContentError& e) {
      // Just the end is compared, so whatever the message says about the place of the error is
      // left open. The limit is spelled out as 64 here, while the depths above follow the
      // constant.
      EXPECT_THAT(std::string(e.what()), ::testing::EndsWith("objects nest more than 64 levels deep"));
    }
  }
}

TEST(SceneList, AnEmptyListIsAnErrorNotASilentStart) {
  eng::test::TempDir dir;
  // The stream is a temporary, destroyed at the end of the statement. That flushes and closes the
  // file before the loader opens it; a named stream could still hold the text in its buffer.
  std::ofstream(dir.path() + "/scenes.json") << R"({"scenes": []})";
  try {
    eng::SceneLoader::readSceneList(dir.path());
    ADD_FAILURE() << "no error";
  } catch (const eng::ContentError& e) {
    EXPECT_EQ(std::string(e.what()), "scenes.json: field \"scenes\": the scene list is empty: there is no first scene to open");
  }
}

// A test content folder's scenes are the fixtures, in name order, apart from the list; one that takes the name
// of a scene of the list (whose file the content folder gives) is refused.
TEST(TestContent, ItsScenesAreTheFixtures) {
  eng::test::TempDir dir;
  std::filesystem::create_directories(dir.path() + "/scenes");
  std::ofstream(dir.path() + "/scenes/Probe.json") << "{}";
  std::ofstream(dir.path() + "/scenes/Another.json") << "{}";
  std::ofstream(dir.path() + "/scenes/notes.md") << "not a scene";
  const std::vector<std::string> list{"Menu", "Play"};
  // Probe is written first, yet Another comes first in the result: the order is by name, not by
  // creation or by the folder's listing. notes.md is left out because it is no scene file.
  EXPECT_EQ(eng::SceneLoader::readFixtures(dir.path(), list), (std::vector<std::string>{"Another", "Probe"}));
  EXPECT_TRUE(eng::SceneLoader::readFixtures(dir.path() + "/scenes", list).empty());  // no scenes/ in it
  // "Play" is in the list passed in, so the same call that succeeded above must now throw because
  // of this one file.
  std::ofstream(dir.path() + "/scenes/Play.json") << "{}";
  try {
    eng::SceneLoader::readFixtures(dir.path(), list);
    ADD_FAILURE() << "no error";
  } catch (const eng::ContentError& e) {
    EXPECT_EQ(std::string(e.what()), dir.path() + "/scenes/Play.json: \"Play\" is a scene of the game's list, which the "
                                     "content folder's file gives: a fixture needs a name of its own");
  }
}

// A file the content folder lacks is read from the test content folder; one both have comes from the content
// folder, so a test that gives the folder still plays the game as it is.
TEST(TestContent, AddsFilesToTheContentFolderAndReplacesNone) {
  eng::test::TempDir dir;
  const std::string game = dir.path() + "/content", tests = dir.path() + "/tests";
  for (const std::string& folder : {game, tests}) std::filesystem::create_directories(folder + "/scenes");
  // The value of "from" tells which of the two folders a file was read from.
  std::ofstream(game + "/scenes/Both.json") << R"({"from": "content"})";
  std::ofstream(tests + "/scenes/Both.json") << R"({"from": "tests"})";
  std::ofstream(tests + "/scenes/Fixture.json") << R"({"from": "tests"})";
  eng::Assets assets(game, tests);
  EXPECT_EQ(assets.readJson("scenes/Both.json")["from"], "content");
  EXPECT_EQ(assets.readJson("scenes/Fixture.json")["from"], "tests");
  EXPECT_EQ(assets.fullPath("scenes/Neither.json"), game + "/scenes/Neither.json");  // its error names the game's
  // The file exists, but the path climbs out of the content folder with "..", so it resolves to
  // the empty string and not to a location.
  EXPECT_EQ(assets.fullPath("../tests/scenes/Fixture.json"), "");
  // Without a test folder there is nothing to fall back on, and a file that is missing still
  // resolves to its place in the content folder.
  EXPECT_EQ(eng::Assets(game).fullPath("scenes/Fixture.json"), game + "/scenes/Fixture.json");
}

// The game's content folder ships its own scenes only: every scene file in it is a scene of its list (a test
// fixture belongs in tests/content/).
TEST(SceneList, TheGameShipsOnlyTheScenesOfItsList) {
  // This reads the real content folder, whose location the build passes in as a macro, so the test
  // fails when a scene file is added without an entry in scenes.json.
  const std::vector<std::string> list = eng::SceneLoader::readSceneList(VETGAME_CONTENT_DIR);
  // Each entry directly in the folder counts, whatever its extension, and is compared by its name
  // without the extension. The check runs one way: a listed scene that has no file is not noticed
  // here.
  for (const auto& entry : std::filesystem::directory_iterator(std::string(VETGAME_CONTENT_DIR) + "/scenes"))
    EXPECT_THAT(list, testing::Contains(entry.path().stem().string())) << entry.path();
}

// A scene file that is no plain file, or one with nothing in it, is refused naming the file, before anything
// waits on it or reads it without end.
TEST(SceneFile, WhatCannotBeAScenesFileIsRefusedNamingIt) {
  eng::test::TempDir dir;
  const std::string scenes = dir.path() + "/scenes/";
  // Creates scenes/ as well as the folder inside it, so it must come before the files below, which
  // need scenes/ to exist.
  std::filesystem::create_directories(scenes + "Folder.json");
  // Opening a FIFO for reading waits until something opens it for writing, which nothing does
  // here. A loader that opened the file before checking its kind would hang this test, not fail
  // it.
  ASSERT_EQ(::mkfifo((scenes + "Fifo.json").c_str(), 0600), 0);
  // Reading /dev/zero never reaches an end. The link has to be followed when the kind of file is
  // checked, because the message speaks of what it points to.
  std::filesystem::create_symlink("/dev/zero", scenes + "Zero.json");
  // Leaving out "objects" and giving an empty list come to the same error.
  std::ofstream(scenes + "Empty.json") << "{}";
  std::ofstream(scenes + "NoObjects.json") << R"({"objects": []})";
  const struct {
    const char* scene;
    const char* message;
  } cases[] = {
      {"Folder", "scenes/Folder.json: cannot be read: it is a folder, not a file"},
      {"Fifo", "scenes/Fifo.json: cannot be read: it is not a plain file (a FIFO, a device or a socket)"},
      {"Zero", "scenes/Zero.json: cannot be read: it is not a plain file (a FIFO, a device or a socket)"},
      {"Empty", "scenes/Empty.json: the scene has no objects: nothing to show and no way out"},
      {"NoObjects", "scenes/NoObjects.json: the scene has no objects: nothing to show and no way out"},
  };
  eng::Assets assets(dir.path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    try {
      // Takes the bare scene name; the loader adds the folder and the extension, as the messages
      // show.
      eng::SceneLoader::load(assets, c.scene);
      ADD_FAILURE() << "no error";
    } catch (const eng::ContentError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(SceneList, ANameListedTwiceIsAnError) {
  eng::test::TempDir dir;
  const struct {
    const char* file;
    const char* text;
    const char* message;
  } cases[] = {
      {"scenes.json", R"({"scenes": ["Menu", "Play", "Menu"]})", "scenes.json: field \"scenes\": \"Menu\" is listed twice"},
      {"layers.json", R"({"physicsLayers": ["A", "A"]})", "layers.json: field \"physicsLayers\": \"A\" is listed twice"},
      {"layers.json", R"({"sortingLayers": ["Default", "Top", "Top"]})",
       "layers.json: field \"sortingLayers\": \"Top\" is listed twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Opening the stream truncates the file, so the second layers.json replaces the first and each
    // case sees its own text alone.
    std::ofstream(dir.path() + "/" + c.file) << c.text;
    try {
      // The file name picks the reader: the scene list and the layers have separate ones, and both
      // read from the same folder.
      if (std::string(c.file) == "scenes.json") eng::SceneLoader::readSceneList(dir.path());
      else eng::SceneLoader::readLayers(dir.path());
      ADD_FAILURE() << "no error";
    } catch (const eng::ContentError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // The layer lists are shared by the whole process, so both are emptied to keep names from these
  // cases out of later tests.
  eng::Layers::setPhysicsLayers({});
  eng::Layers::setSortingLayers({});
}

}  // namespace loadertest
