/*
 * Checks the desktop device: which addresses it hands to the system opener, how it reports the
 * network, and how it passes on vibration, screen and quit requests. A recording launcher stands
 * in for real processes, so most tests compare argument lists and log lines. One test starts a
 * real child process through the POSIX launcher, and the last reaches the device through a whole
 * engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PosixProcessLauncher.h"

namespace {

using eng::DesktopDevice;

// Records each argument list instead of starting anything.
class RecordingLauncher : public eng::ProcessLauncher {
 public:
  // Holds a reference to the caller's list, so that list must outlive the launcher. The device
  // owns the launcher, and the test still reads the calls through its own list.
  explicit RecordingLauncher(std::vector<std::vector<std::string>>& calls) : calls_(calls) {}
  bool launch(const std::vector<std::string>& argv) override {
    calls_.push_back(argv);
    return true;
  }

 private:
  std::vector<std::vector<std::string>>& calls_;
};

class DeviceTest : public ::testing::Test {
 protected:
  // The log is shared by all tests, so lines left from an earlier one could satisfy a contains()
  // check.
  void SetUp() override {
    eng::Log::setEcho(false);
    eng::Log::clear();
  }
  std::vector<std::vector<std::string>> calls;
  // Declared after calls because the launcher binds to that list; members are destroyed in
  // reverse, so the list also goes last.
  DesktopDevice windowed{false, "com.kidsvet.animalcare", std::make_unique<RecordingLauncher>(calls)};
};

TEST_F(DeviceTest, OpensOnlyWebAndStoreAddressesEachAsOneArgumentOfTheOpener) {
  struct Case {
    std::string address;
    bool opened;
  };
  const Case cases[] = {
      {"https://www.kidsvet.example/privacy-policy.html", true},
      {"http://www.kidsvet.example/index.html", true},
      {"market://details?id=com.kidsvet.animalcare", true},
      {"HTTPS://WWW.KIDSVET.EXAMPLE/", true},
      // Shell syntax means nothing without a shell: it reaches the opener verbatim, as one argument.
      {"https://x.example/?q=$(reboot);`id`|cat&a='b'", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://x.example/", false},
      {"mailto:kid@x.example", false},
      {"intent://x", false},
      {"https://", false},
      {"https:x.example", false},
      {"", false},
      {"-https://x.example", false},
      {" https://x.example", false},
      {"https://x.example/a b", false},
      {"https://x.example/\n--help", false},
      {"https://x.example/\x7f", false},
      {"https://x.example/" + std::string(3000, 'a'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // Both records are emptied for each case; otherwise one refusal would make the log check pass
    // for all later cases.
    calls.clear();
    eng::Log::clear();
    EXPECT_EQ(windowed.openAddress(c.address), c.opened);
    if (c.opened) {
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0], (std::vector<std::string>{"xdg-open", c.address}));
    } else {
      EXPECT_TRUE(calls.empty());
      EXPECT_TRUE(eng::Log::contains("refused to open address"));
    }
  }
}

TEST_F(DeviceTest, HeadlessLogsTheAddressAndOpensNothing) {
  DesktopDevice headless{true, "com.kidsvet.animalcare", std::make_unique<RecordingLauncher>(calls)};
  EXPECT_TRUE(headless.openAddress("market://details?id=com.kidsvet.animalcare"));
  EXPECT_TRUE(eng::Log::contains("open address: market://details?id=com.kidsvet.animalcare"));
  // Headless mode applies the same refusal as a windowed device and does not just log whatever it
  // is given.
  EXPECT_FALSE(headless.openAddress("file:///etc/passwd"));
  EXPECT_TRUE(calls.empty());
}

TEST_F(DeviceTest, ALauncherThatCannotStartTheOpenerIsReported) {
  eng::PosixProcessLauncher launcher;
  // A program that does not exist must be reported by launch() itself, not later when its child
  // ends.
  EXPECT_FALSE(launcher.launch({"/nonexistent/vetgame-no-such-program"}));
  EXPECT_FALSE(launcher.launch({}));
  EXPECT_TRUE(launcher.launch({"true"}));
  // The child ends in its own time, so this polls up to 200 times at 5 ms, about one second, and
  // leaves as soon as none is running.
  for (int i = 0; i < 200 && launcher.running() > 0; ++i) {
    launcher.reap();
    usleep(5000);
  }
  EXPECT_EQ(launcher.running(), 0u) << "ended children are collected";
}

TEST_F(DeviceTest, NetworkReachabilityCanBeOverriddenAndHeadlessStartsReachable) {
  DesktopDevice headless{true, "", std::make_unique<RecordingLauncher>(calls)};
  EXPECT_TRUE(headless.isNetworkReachable());
  headless.setNetworkOverride(false);
  EXPECT_FALSE(headless.isNetworkReachable());
  // Removing the override does not bring back the reachable state headless starts with; from here
  // the real interfaces decide.
  headless.setNetworkOverride(std::nullopt);
  EXPECT_EQ(headless.isNetworkReachable(), DesktopDevice::hasNetworkInterface());
  EXPECT_EQ(windowed.isNetworkReachable(), DesktopDevice::hasNetworkInterface());
}

TEST_F(DeviceTest, PlatformServesTheConfiguredIdentifierAndTheDeviceCanQuit) {
  eng::Engine engine(eng::EngineConfig{.headless = true, .contentDir = VETGAME_CONTENT_DIR, .loadSceneList = false});
  eng::Device& device = engine.platform().device();
  EXPECT_EQ(device.applicationId(), "com.kidsvet.animalcare");
  device.vibrate();
  EXPECT_TRUE(eng::Log::contains("vibrate"));
  device.keepScreenAwake();
  EXPECT_TRUE(device.screenKeptAwake());
  // Quitting only records a request, so the engine is still there to be asked about it.
  device.quit();
  EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
