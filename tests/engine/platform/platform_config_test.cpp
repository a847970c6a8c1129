/*
 * Checks how the platform settings are read from JSON and how store links are built from them.
 * Loading from a folder is tried on the real content, while parse is fed short texts, some
 * malformed, to show that a bad value falls back to a default with a logged warning and leaves its
 * neighbours intact. Link building is tested on a config filled in by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/PlatformConfig.h"

namespace {

using eng::PlatformConfig;

TEST(PlatformConfig, ReadsTheShippedFile) {
  PlatformConfig config = PlatformConfig::load(VETGAME_CONTENT_DIR);
  EXPECT_EQ(config.applicationId, "com.kidsvet.animalcare");
  EXPECT_EQ(config.storeLink(config.applicationId), "market://details?id=com.kidsvet.animalcare");
  EXPECT_FALSE(config.websiteAddress.empty());
  EXPECT_TRUE(config.crossPromotionAddress.empty()) << "the shipped build asks no server for icon adverts";
  EXPECT_TRUE(config.grownUpGate);
  EXPECT_FALSE(config.bannerUnit.empty());
  EXPECT_FALSE(config.interstitialUnits.empty());
  EXPECT_FALSE(config.rewardedUnit.empty());
  EXPECT_FALSE(config.testRewardedUnit.empty());
  EXPECT_GE(config.fullScreenCapSeconds, 60) << "a children's build shows full-screen adverts minutes apart";
}

TEST(PlatformConfig, WrongTypesAreLeftEmptyWithAWarning) {
  eng::Log::setEcho(false);
  eng::Log::clear();
  // One number among the strings is enough to drop the whole interstitial list, while the
  // well-formed address beside the bad values is still read.
  PlatformConfig config = PlatformConfig::parse(
      R"({"applicationId": 5, "websiteAddress": "https://w.example", "grownUpGate": "no",
          "ads": {"interstitialUnits": ["a", 1]}})", "t");
  EXPECT_EQ(config.applicationId, "");
  EXPECT_EQ(config.websiteAddress, "https://w.example");
  EXPECT_TRUE(config.interstitialUnits.empty());
  EXPECT_TRUE(eng::Log::contains("\"applicationId\" must be a string"));
  EXPECT_TRUE(config.grownUpGate) << "a gate that is not plainly switched off stays on";
  EXPECT_FALSE(PlatformConfig::parse(R"({"grownUpGate": false})", "t").grownUpGate);
  EXPECT_TRUE(PlatformConfig::parse("{broken", "t").applicationId.empty());
  EXPECT_TRUE(eng::Log::contains("not a JSON object"));
  // Each text is pasted in as raw JSON: a quoted string, a negative number and one far too large.
  // All three read as 0 and log the same warning.
  for (const char* cap : {R"("3")", "-1", "1e9"}) {
    SCOPED_TRACE(cap);
    eng::Log::clear();
    auto capped = PlatformConfig::parse(std::string(R"({"ads": {"fullScreenCapSeconds": )") + cap + "}}", "t");
    EXPECT_EQ(capped.fullScreenCapSeconds, 0);
    EXPECT_TRUE(eng::Log::contains("\"fullScreenCapSeconds\" must be a number"));
  }
  EXPECT_EQ(PlatformConfig::parse(R"({"ads": {"fullScreenCapSeconds": 90}})", "t").fullScreenCapSeconds, 90);
}

TEST(PlatformConfig, StoreLinksAreMadeOnlyFromApplicationIdentifiers) {
  PlatformConfig config;
  config.storeLinkPrefix = "market://details?id=";
  struct Case {
    const char* id;
    bool valid;
  };
  // An identifier needs at least two parts joined by single dots, none starting with a digit, in
  // plain letters, digits and underscores. Characters with a meaning in a link are refused too: an
  // ampersand, for one, would add a second id to the address.
  const Case cases[] = {
      {"com.kidsvet.animalcare", true}, {"a.b", true},     {"com.kids_vet.app2", true}, {"", false},
      {"single", false},                {"com..app", false}, {".com.app", false},       {"com.app.", false},
      {"com.1app", false},              {"com.app&id=evil.app", false},                 {"com.app/../x", false},
      {"com.app#x", false},             {"com.app x", false},                           {"com.äpp", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(PlatformConfig::isApplicationId(c.id), c.valid);
    // A refused identifier gives an empty link, not the bare prefix.
    EXPECT_EQ(config.storeLink(c.id), c.valid ? std::string("market://details?id=") + c.id : "");
  }
}

}  // namespace
