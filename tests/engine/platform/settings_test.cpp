#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
  bool link(const std::string& from, const std::string& to) override { return step() && PosixFileSystem::link(from, to); }
  bool remove(const std::string& path) override { return step() && PosixFileSystem::remove(path); }

 private:
  bool step() { return budget_-- > 0; }
  int budget_;
};

// The real file calls on a full disk: every write stops half-way and fails.
class FullDiskFileSystem : public eng::PosixFileSystem {
 public:
  bool write(int file, std::string_view data) override {
    PosixFileSystem::write(file, data.substr(0, data.size() / 2));
    return false;
  }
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

// A launch that sets what is stored already (the consent flag on every start) writes and flushes nothing.
TEST_F(SettingsTest, SettingTheStoredValueAgainWritesNothing) {
  struct CountingFileSystem : eng::PosixFileSystem {
    int writes = 0;
    int openForWrite(const std::string& path) override {
      ++writes;
      return PosixFileSystem::openForWrite(path);
    }
  };
  auto files = std::make_shared<CountingFileSystem>();
  {
    Settings first(dir.path(), files);
    first.set("ConsentSet", 1);
    first.set("ConsentSet", 1);
    EXPECT_EQ(files->writes, 1);
  }
  Settings next(dir.path(), files);
  next.set("ConsentSet", 1);
  EXPECT_EQ(files->writes, 1) << "the next launch finds it stored";
  next.set("ConsentSet", 0);
  EXPECT_EQ(files->writes, 2) << "a changed value is written";
  EXPECT_EQ(Settings(dir.path()).get("ConsentSet"), 0);
}

// The first launch stores its four switches at once: one write of the file, and only what changed counts.
TEST_F(SettingsTest, SeveralValuesSetTogetherAreOneWrite) {
  struct CountingFileSystem : eng::PosixFileSystem {
    int writes = 0;
    int openForWrite(const std::string& path) override {
      ++writes;
      return PosixFileSystem::openForWrite(path);
    }
  };
  auto files = std::make_shared<CountingFileSystem>();
  Settings settings(dir.path(), files);
  settings.set({{"IsFirstTime", 1}, {"Music", 1}, {"Volume", 1}, {"Vibration", 1}});
  EXPECT_EQ(files->writes, 1);
  settings.set({{"Music", 1}, {"Volume", 1}});
  EXPECT_EQ(files->writes, 1) << "nothing changed";
  settings.set({{"Music", 1}, {"Volume", 0}});
  EXPECT_EQ(files->writes, 2) << "one of them changed";
  EXPECT_EQ(stored({"IsFirstTime", "Music", "Volume", "Vibration"}),
            (std::map<std::string, int>{{"IsFirstTime", 1}, {"Music", 1}, {"Volume", 0}, {"Vibration", 1}}));
}

TEST_F(SettingsTest, CreatesAMissingDataFolder) {
  std::string nested = dir.path() + "/a/b";
  Settings(nested).set("IsFirstTime", 1);
  EXPECT_EQ(Settings(nested).get("IsFirstTime"), 1);
}

// Seven write steps: open, write, sync, close, rename the file to the last good copy, rename the new one in,
// sync folder. Until the second rename the old values are what a fresh start reads (from the file, or from the
// last good copy when the file is gone); from then on the new ones; never a mixture, never nothing.
TEST_F(SettingsTest, AWriteStoppedAfterAnyStepLeavesTheOldOrTheNewValues) {
  const std::map<std::string, int> oldValues{{"Volume", 1}};
  const std::map<std::string, int> newValues{{"Music", 1}, {"Volume", 1}};
  for (int completed = 0; completed <= 8; ++completed) {
    SCOPED_TRACE("steps completed: " + std::to_string(completed));
    std::filesystem::remove_all(dir.path());
    Settings(dir.path()).set("Volume", 1);
    eng::Log::clear();

    Settings crashing(dir.path(), std::make_shared<CrashingFileSystem>(completed));
    crashing.set("Music", 1);
    EXPECT_EQ(crashing.get("Music"), 1) << "the running game keeps the value";
    EXPECT_EQ(eng::Log::contains("could not write"), completed < 8);

    EXPECT_TRUE(std::filesystem::is_regular_file(file())) << "one whole file stands at the path at every step";
    EXPECT_EQ(stored({"Volume", "Music"}), completed >= 7 ? newValues : oldValues);
    EXPECT_FALSE(eng::Log::contains("damaged")) << "a torn temporary file must never be read";
    EXPECT_FALSE(eng::Log::contains("last good copy")) << "read from the file itself";
  }
}

TEST_F(SettingsTest, ADamagedFileKeepsItsSoundEntriesWithAWarningAndIsReplacedOnTheNextSet) {
  struct Case {
    const char* name;
    const char* text;
    std::map<std::string, int> kept;
  };
  const Case cases[] = {
      {"garbage", "\x01\xff not json at all", {}},
      {"empty", "", {}},
      {"truncated", "{\"Volume\": 1, \"Mus", {{"Volume", 1}}},
      {"cut inside a number", "{\"Volume\": 1, \"Music\": 1234", {{"Volume", 1}}},  // "12345" cut short
      {"cut after a number's comma", "{\"Volume\": 1, \"Music\": 1234,", {{"Volume", 1}, {"Music", 1234}}},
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

// The file is damaged after a good write: what the damaged file no longer holds comes from the last good copy,
// what it still holds soundly wins (it is newer). Consent, above all, is not lost.
TEST_F(SettingsTest, ADamagedFileFallsBackToTheLastGoodCopy) {
  {
    Settings settings(dir.path());
    settings.set("ConsentSet", 1);
    settings.set("Privacy", 1);
    settings.set("Music", 1);  // the copy now holds ConsentSet and Privacy; the file all three
  }
  const struct {
    const char* name;
    const char* text;
    std::map<std::string, int> expected;
  } cases[] = {
      {"garbage", "\x01\xff", {{"ConsentSet", 1}, {"Privacy", 1}}},
      {"truncated", "{\"Music\": 0, \"Cons", {{"ConsentSet", 1}, {"Privacy", 1}, {"Music", 0}}},
      {"a wrong entry", R"({"Music": 0, "Privacy": "yes"})", {{"ConsentSet", 1}, {"Privacy", 1}, {"Music", 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(c.text);
    eng::Log::clear();
    EXPECT_EQ(stored({"ConsentSet", "Privacy", "Music"}), c.expected);
    EXPECT_TRUE(eng::Log::contains("last good copy"));
  }
  // A set over the damaged file replaces it and leaves the good copy as it was.
  Settings(dir.path()).set("Volume", 1);
  writeFile("garbage");
  EXPECT_EQ(stored({"ConsentSet", "Privacy", "Music", "Volume"}), (std::map<std::string, int>{{"ConsentSet", 1}, {"Privacy", 1}}));
}

TEST_F(SettingsTest, SomethingOtherThanAFileIsRefusedWithoutWaitingOnIt) {
  ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);  // opening a FIFO to read would wait for a writer for ever
  Settings settings(dir.path());
  EXPECT_TRUE(eng::Log::contains("not a regular file"));
  settings.set("Music", 1);
  EXPECT_EQ(Settings(dir.path()).get("Music"), 1) << "the first set puts a real file in its place";
}

// A real process killed at random moments while it writes, 500 times: each later start reads a whole set of
// values, and the newest write that had finished before the kill (or the one in flight), never an older one.
TEST_F(SettingsTest, AProcessKilledWhileWritingLosesAtMostTheWriteInFlight) {
  constexpr int kKills = 500;
  constexpr int kWrites = 100000;  // more than a child gets through before its kill
  std::mt19937 random(1234);
  int landedInFlight = 0;
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    std::filesystem::remove_all(dir.path());
    Settings(dir.path()).set("ConsentSet", 1);
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(done[0]);
      Settings settings(dir.path());
      for (int i = 1; i <= kWrites; ++i) {
        settings.set("Counter", i);
        if (::write(done[1], &i, sizeof i) != sizeof i) ::_exit(1);  // i is on disk: tell the parent
      }
      ::_exit(0);
    }
    ::close(done[1]);
    ::usleep(std::uniform_int_distribution<int>(200, 4000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    int finished = 0, reported = 0;
    while (::read(done[0], &reported, sizeof reported) == sizeof reported) finished = reported;
    ::close(done[0]);

    eng::Log::clear();
    Settings after(dir.path());
    EXPECT_EQ(after.get("ConsentSet"), 1);
    const int counter = after.get("Counter");
    EXPECT_TRUE(counter == finished || counter == finished + 1)
        << "read " << counter << " after the write of " << finished << " had finished";
    landedInFlight += counter == finished + 1;
    EXPECT_FALSE(eng::Log::contains("damaged"));
    EXPECT_FALSE(eng::Log::contains("last good copy"));
  }
  std::printf("%d kills, %d of them after the write in flight had landed\n", kKills, landedInFlight);
}

// A write that fails (a full disk) leaves no temporary file behind, and the old values stay.
TEST_F(SettingsTest, AFailedWriteLeavesNoTemporaryFile) {
  Settings(dir.path()).set("Volume", 1);
  Settings failing(dir.path(), std::make_shared<FullDiskFileSystem>());
  failing.set("Music", 1);
  EXPECT_FALSE(std::filesystem::exists(file() + ".tmp"));
  EXPECT_EQ(stored({"Volume", "Music"}), (std::map<std::string, int>{{"Volume", 1}}));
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
