// How an activity ends: the progress values, which activity a scene finishes (from the catalogue) and at which
// moment its progress is written, the happy end or the next button.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "../../engine/platform/TempDir.h"
#include "../vettools/VetWorld.h"
#include "engine/api/Content.h"
#include "engine/audio/AudioSystem.h"
#include "game/foundation/ActivityCatalogue.h"
#include "game/shell/ActivityEnd.h"

namespace vettest {
namespace {

using vet::Activity;
using vet::ActivityEnd;

class Ending : public VetWorld {
 protected:
  // The scene `scene` runs with `running` as the chosen activity and no progress yet.
  void in(const char* scene, int running) {
    engine.scenes().loadNow(scene);
    vet::GameManager& game = vet::GameManager::Instance();
    game.CatergorySelection = running;
    game.SelectedLevel = game.addcount = 0;
  }
  GameObject* owner() { return make("Script"); }
  static int level() { return vet::GameManager::Instance().SelectedLevel; }
  static int ticks() { return vet::GameManager::Instance().addcount; }
};

// Finishing activity k opens k + 1 (the last one stays open) and ticks 0 to k; replaying moves back.
TEST_F(Ending, ProgressIsWrittenAsAbsoluteValues) {
  struct Case {
    Activity finished;
    int level, count;
  };
  for (const Case& c : {Case{Activity::LionInfection, 1, 1}, Case{Activity::ElephantBath, 9, 9},
                        Case{Activity::PonyDress, 14, 15}, Case{Activity::LionBath, 3, 3}}) {
    ActivityEnd::WriteProgress(c.finished);
    EXPECT_EQ(level(), c.level);
    EXPECT_EQ(ticks(), c.count);
  }
}

TEST_F(Ending, ASceneFinishesTheRunningActivityItPlaysOrElseItsOnlyOne) {
  struct Case {
    const char* scene;
    int running;
    std::optional<Activity> ending;
  };
  for (const Case& c : {Case{"ElephantWork", 6, Activity::ElephantAnts},
                        Case{"ElephantWork", 0, std::nullopt},  // a hub that runs none of its activities
                        Case{"LionTeathTreatmentScene", 5, Activity::LionTeeth},
                        Case{"PonyDressingScene", 0, Activity::PonyDress},
                        Case{"LionWorkingScene", 99, Activity::LionInfection},
                        Case{"SelectionScene", 3, std::nullopt}}) {
    in(c.scene, c.running);
    EXPECT_EQ(ActivityEnd::Ending(), c.ending) << c.scene << " running " << c.running;
  }
}

// The lion infection writes at its happy end and not again at its next button; every other activity writes at
// its next button only.
TEST_F(Ending, EachActivityWritesOnceAtTheMomentItsCatalogueRowNames) {
  struct Case {
    const char* scene;
    int running;
    int afterFinale, afterNext;  // SelectedLevel then (0: nothing written)
  };
  for (const Case& c : {Case{"LionWorkingScene", 0, 1, 1}, Case{"LionHairClean", 3, 0, 4},
                        Case{"HorsePonyWorkingScene", 12, 0, 13}, Case{"HorsePonyWorkingScene", 14, 0, 0},
                        Case{"ElePhantDressScene", 9, 0, 10}}) {
    in(c.scene, c.running);
    GameObject* script = owner();
    auto* any = script->addComponent<eng::SpriteRenderer>();
    ActivityEnd::Celebrate(*any, {}, {}, {});
    EXPECT_EQ(level(), c.afterFinale) << c.scene << " at the happy end";
    vet::GameManager::Instance().SelectedLevel = vet::GameManager::Instance().addcount = 0;
    if (c.afterFinale) continue;  // written; the next button must not write again:
    ActivityEnd::Finish(*any);
    EXPECT_EQ(level(), c.afterNext) << c.scene << " at the next button";
    EXPECT_EQ(ticks(), c.afterNext) << c.scene << " at the next button";
  }
  in("LionWorkingScene", 0);
  ActivityEnd::Finish(*owner()->addComponent<eng::SpriteRenderer>());
  EXPECT_EQ(level(), 0) << "the lion infection's next button writes nothing";
}

// The happy end plays the win sound with its stars, once, except where the catalogue leaves it to the
// activity's steps (the baths, the lion's teeth, the elephant's treatment).
TEST_F(Ending, TheHappyEndPlaysTheWinSoundUnlessTheLastStepDoes) {
  struct Case {
    const char* scene;
    int running;
    int winSounds;
  };
  for (const Case& c : {Case{"LionWorkingScene", 0, 1}, Case{"LionTeathTreatmentScene", 1, 0},
                        Case{"LionBathScene", 2, 0}, Case{"LionHairClean", 3, 1}, Case{"ElephantWork", 6, 1},
                        Case{"ElephantWork", 7, 0}, Case{"ElephantWork", 8, 0}, Case{"HorsePonyWorkingScene", 10, 1},
                        Case{"HorsePonyWorkingScene", 13, 0}, Case{"PonyDressingScene", 14, 1}}) {
    in(c.scene, c.running);
    sounds()->winSound = engine.assets().get<eng::AudioClip>("sounds/win.wav");
    engine.audio().clearPlayLog();
    ActivityEnd::Celebrate(*owner()->addComponent<eng::SpriteRenderer>(), {}, {}, {});
    EXPECT_EQ(engine.audio().playCount("sounds/win.wav"), c.winSounds) << c.scene << " running " << c.running;
  }
}

TEST(ActivityCatalogueFile, BadCataloguesAreRefusedNamingTheRow) {
  struct Case {
    const char* text;
    const char* error;
  };
  for (const Case& c : {
           Case{R"({"activities": []})", "activities.json: the catalogue is empty: the selection screen would have no card"},
           Case{R"({"activities": [{"name": "A", "scene": "S"}]})", "activities.json: activity 0: no \"card\""},
           Case{R"({"activities": [{"name": "A", "scene": "S", "card": "c", "progress": "later"}]})",
                "activities.json: activity 0: field \"progress\": expected \"next\" or \"finale\", got \"later\""},
           Case{R"({"activities": [{"name": "A", "scene": "S", "card": "c", "winSound": "none"}]})",
                "activities.json: activity 0: field \"winSound\": expected \"finale\" or \"step\", got \"none\""},
           Case{R"({"activities": [{"name": "A", "scene": "S", "card": "c"}, {"name": "A", "scene": "T", "card": "d"}]})",
                "activities.json: activity 1: \"A\" is listed twice"},
           Case{R"({"activities": [{"name": "A", "scene": "S", "card": "c", "sound": "x"}]})",
                "activities.json: activity 0: unknown key \"sound\""},
       }) {
    eng::test::TempDir dir;
    std::ofstream(dir.path() + "/activities.json") << c.text;
    eng::Assets content(dir.path());
    try {
      vet::ActivityCatalogue::Read(content);
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const eng::ContentError& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
}

// The code's names stand for the rows of the catalogue at their numbers.
TEST(ActivityCatalogueFile, TheCodesNamesAreTheRowsAtTheirNumbers) {
  eng::Assets content(VETGAME_CONTENT_DIR);
  const vet::ActivityCatalogue catalogue = vet::ActivityCatalogue::Read(content);
  struct Case {
    Activity activity;
    const char* name;
  };
  for (const Case& c : {Case{Activity::LionInfection, "LionInfection"}, Case{Activity::LionTeeth, "LionTeeth"},
                        Case{Activity::LionBath, "LionBath"}, Case{Activity::LionHair, "LionHair"},
                        Case{Activity::LionDress, "LionDress"}, Case{Activity::ElephantInfection, "ElephantInfection"},
                        Case{Activity::ElephantAnts, "ElephantAnts"}, Case{Activity::ElephantTreatment, "ElephantTreatment"},
                        Case{Activity::ElephantBath, "ElephantBath"}, Case{Activity::ElephantDress, "ElephantDress"},
                        Case{Activity::PonyCheck, "PonyCheck"}, Case{Activity::PonyTreatment, "PonyTreatment"},
                        Case{Activity::PonyHair, "PonyHair"}, Case{Activity::PonyBath, "PonyBath"},
                        Case{Activity::PonyDress, "PonyDress"}})
    EXPECT_EQ(catalogue.code(c.name), vet::Code(c.activity)) << c.name;
}

}  // namespace
}  // namespace vettest
