#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/platform/PosixFileSystem.h"
#include "engine/platform/Settings.h"

namespace {

using eng::Settings;

// The real file calls, except that after `budget` write steps the "process dies": the step in progress does
// nothing (a write is torn in half) and every later step fails too.
class CrashingFileSystem : public eng::PosixFileSystem {
 public:
  explicit CrashingFileSystem(int budget) : budget_(budget) {}

  int openForWrite(const std::string& path) override { return step() ? PosixFileSystem::openForWrite(path) : -1; }
  bool write(int file, std::string_view data) override {
    if (step()) return PosixFileSystem::write(file, data);
    if (budget_ == -1) PosixFileSystem::write(file, data.substr(0, data.size() / 2));
    return false;
  }
  bool sync(int file) override { return step() && PosixFileSystem::sync(file); }
  bool close(int file) override {
    bool alive = step();
    return PosixFileSystem::close(file) && alive;  // a dead process's files are closed all the same
  }
  bool rename(const std::string& from, const std::string& to) override {
    return step() && PosixFileSystem::rename(from, to);
  }
  bool syncDirectory(const std::string& path) override { return step() && PosixFileSystem::syncDirectory(path); }

 private:
  bool step() { return budget_-- > 0; }
  int budget_;
};

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setEcho(false);
    eng::Log::clear();
  }
  std::string file() const { return dir.path() + "/settings.json"; }
  void writeFile(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
  std::map<std::string, int> stored(std::initializer_list<const char*> keys) const {
    Settings fresh(dir.path());
    std::map<std::string, int> out;
    for (const char* k : keys)
      if (fresh.has(k)) out[k] = fresh.get(k);
    return out;
  }
  eng::test::TempDir dir;
};

TEST_F(SettingsTest, ValuesSurviveARestartAndMissingKeysReadAsTheDefault) {
  {
    Settings settings(dir.path());
    EXPECT_EQ(settings.get("Volume"), 0);
    EXPECT_EQ(settings.get("Volume", 7), 7);
    settings.set("Volume", 1);
    settings.set("Music", 0);
    settings.set("Volume", -3);
  }
  Settings again(dir.path());
  EXPECT_EQ(again.get("Volume"), -3);
  EXPECT_EQ(again.get("Music", 5), 0);
  EXPECT_EQ(again.get("Privacy", 9), 9);
  EXPECT_EQ(again.filePath(), file());
  EXPECT_FALSE(eng::Log::contains("settings:"));
}

TEST_F(SettingsTest, CreatesAMissingDataFolder) {
  std::string nested = dir.path() + "/a/b";
  Settings(nested).set("IsFirstTime", 1);
  EXPECT_EQ(Settings(nested).get("IsFirstTime"), 1);
}

// Six write steps: open, write, sync, close, rename, sync folder. Until the rename the old file is what a
// fresh start reads; from the rename on it is the new one; never a mixture, never nothing.
TEST_F(SettingsTest, AWriteStoppedAfterAnyStepLeavesTheOldOrTheNewValues) {
  const std::map<std::string, int> oldValues{{"Volume", 1}};
  const std::map<std::string, int> newValues{{"Music", 1}, {"Volume", 1}};
  for (int completed = 0; completed <= 6; ++completed) {
    SCOPED_TRACE("steps completed: " + std::to_string(completed));
    std::filesystem::remove_all(dir.path() + "/settings.json");
    Settings(dir.path()).set("Volume", 1);
    eng::Log::clear();

    Settings crashing(dir.path(), std::make_shared<CrashingFileSystem>(completed));
    crashing.set("Music", 1);
    EXPECT_EQ(crashing.get("Music"), 1) << "the running game keeps the value";
    EXPECT_EQ(eng::Log::contains("could not write"), completed < 6);

    EXPECT_EQ(stored({"Volume", "Music"}), completed >= 5 ? newValues : oldValues);
    EXPECT_FALSE(eng::Log::contains("damaged")) << "a torn temporary file must never be read";
  }
}

TEST_F(SettingsTest, ADamagedFileReadsAsEmptyWithAWarningAndIsReplacedOnTheNextSet) {
  struct Case {
    const char* name;
    const char* text;
    std::map<std::string, int> kept;
  };
  const Case cases[] = {
      {"garbage", "\x01\xff not json at all", {}},
      {"empty", "", {}},
      {"truncated", "{\"Volume\": 1, \"Mus", {}},
      {"not an object", "[1, 2, 3]", {}},
      {"a bare number", "42", {}},
      // Entries of the wrong type are dropped one by one; the sound ones stay.
      {"wrong types",
       R"({"Volume": "1", "Music": 1.5, "Vibration": true, "Privacy": 99999999999, "IsFirstTime": null,
           "Nested": {"a": 1}, "ConsentSet": 1})",
       {{"ConsentSet", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(c.text);
    eng::Log::clear();
    std::map<std::string, int> read = stored({"Volume", "Music", "Vibration", "Privacy", "IsFirstTime", "Nested",
                                              "ConsentSet"});
    EXPECT_EQ(read, c.kept);
    EXPECT_TRUE(eng::Log::contains("damaged"));

    Settings(dir.path()).set("Volume", 1);
    eng::Log::clear();
    EXPECT_EQ(Settings(dir.path()).get("Volume"), 1);
    EXPECT_FALSE(eng::Log::contains("damaged"));
  }
}

TEST_F(SettingsTest, AnUnreadableFileNeverStopsTheGame) {
  std::filesystem::create_directory(file());  // a folder where the file should be: unreadable, unreplaceable
  Settings settings(dir.path());
  EXPECT_TRUE(eng::Log::contains("cannot read"));
  settings.set("Music", 1);
  EXPECT_TRUE(eng::Log::contains("could not write"));
  EXPECT_EQ(settings.get("Music"), 1);
}

TEST(SettingsDataDir, FollowsXdgDataHomeThenHome) {
  struct Case {
    std::optional<std::string> xdg, home;
    std::string expected;
  };
  const Case cases[] = {
      {"/data", "/home/kid", "/data/vetgame"},
      {"relative/data", "/home/kid", "/home/kid/.local/share/vetgame"},  // the XDG rule: relative is ignored
      {std::nullopt, "/home/kid", "/home/kid/.local/share/vetgame"},
      {std::nullopt, std::nullopt, ""},
  };
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  auto put = [](const char* name, const std::optional<std::string>& v) {
    if (v) setenv(name, v->c_str(), 1);
    else unsetenv(name);
  };
  const auto xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
  for (const Case& c : cases) {
    put("XDG_DATA_HOME", c.xdg);
    put("HOME", c.home);
    EXPECT_EQ(Settings::defaultDataDir(), c.expected);
  }
  put("XDG_DATA_HOME", xdg);
  put("HOME", home);
}

}  // namespace
