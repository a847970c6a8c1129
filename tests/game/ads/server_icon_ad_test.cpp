// Cross-promotion icons against a real server on loopback: the list and the pictures come off the main
// thread, slots show only active adverts whose picture loaded, a broken, huge or stalled reply shows nothing
// and costs bounded memory, failures are retried with growing waits, and a press opens the store page and
// reports the click only once a grown-up passed the gate.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "../../engine/platform/TempDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/LinkGate.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformOverlay.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/IconAd.h"
#include "game/ads/ScaleIcons.h"
#include "game/ads/ServerIconAD.h"
#include "game/ads/TSIconAds.h"
#include "tests/support/LoopbackServer.h"

namespace {

using vet::IconAd;
using vet::ServerIconAD;
using vet::TSIconAds;
using Clock = std::chrono::steady_clock;

// Every fourth byte is alpha and is set to 255, the other three to 120, so the picture is an
// opaque grey. encodePng turns it into real file bytes, so the fetcher has a genuine picture to
// decode, and a test can cut or pad the string to break it.
std::string png(int w, int h) {
  auto t = eng::Texture::create(w, h);
  for (std::size_t i = 0; i < t->pixels().size(); ++i) t->mutablePixels()[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 255 : 120);
  return t->encodePng();
}

// The texts are joined in without escaping, so an address holding a quote or a backslash would
// break the JSON. `extra` becomes hit_link, and left out it gives an empty one. The id also ends
// the bundle id: 3 gives com.kidsvet.promo3, which the press test looks for in the store address.
std::string advert(int id, bool active, const std::string& image, const std::string& extra = "") {
  return "{\"id\":" + std::to_string(id) + ",\"bundle_id\":\"com.kidsvet.promo" + std::to_string(id) +
         "\",\"image_url\":\"x\",\"active\":" + (active ? "true" : "false") + ",\"image_link\":\"" + image +
         "\",\"hit_link\":\"" + extra + "\"}";
}

// The handlers below run on the server's threads while the test runs frames on its own. What both
// sides touch during a run is atomic; `list` and `pictures` are plain, so a test must fill them
// before open() starts the fetching.
class IconWorld : public ::testing::Test {
 protected:
  IconWorld() {
    eng::Log::setEcho(false);
    eng::Log::clear();
    server.http().Get("/list", [this](const httplib::Request&, httplib::Response& res) {
      // Counted before the stall and the status check, so a test can tell that a request has
      // arrived even while its reply is held back or refused.
      ++listHits;
      if (stallList) server.stall(30);
      if (listStatus != 200) {
        res.status = listStatus;
        return;
      }
      res.set_content(list, "application/json");
    });
    server.http().Get(R"(/icon/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
      std::string name = req.matches[1];
      if (name == "stall") server.stall(30);
      // A name without an entry answers 404. The broken-picture test uses that for "missing", and
      // "stall" has no entry either.
      auto it = pictures.find(name);
      if (it == pictures.end()) {
        res.status = 404;
        return;
      }
      res.set_content(it->second, "image/png");
    });
    server.http().Get("/hit", [this](const httplib::Request&, httplib::Response&) { ++clickReports; });
    server.start();
  }

  // Stalled handlers read the fields below: the server stops before they go.
  ~IconWorld() override { server.stop(); }

  // A scene with the fetcher and one slot an id.
  void open(std::map<int, TSIconAds*>* slots = nullptr, std::initializer_list<int> ids = {3}) {
    std::string address = server.url("/list");
    engine.scenes().setBuilder([address, ids](const std::string& name) {
      auto scene = std::make_unique<eng::Scene>(name);
      scene->createObject("Promo")->addComponent<ServerIconAD>()->fetchURL = address;
      for (int id : ids) {
        eng::GameObject* slot = scene->createObject("Slot" + std::to_string(id));
        slot->addComponent<eng::Image>();
        slot->addComponent<eng::Button>();
        slot->addComponent<TSIconAds>()->indexOfAd = id;
        // An inactive first child, which shows() reads as child(0). It has to be switched on along
        // with the image for the slot to count as showing, so nothing may be parented to the slot
        // before it.
        scene->createObject("Frame", slot)->setActive(false);
      }
      return scene;
    });
    // The builder runs inside this call, so the instance and the slots can be looked up straight
    // after it, before a frame has run.
    engine.scenes().loadNow("Menu");
    fetcher = ServerIconAD::serverAdInstance.get();
    if (slots)
      for (int id : ids) (*slots)[id] = engine.scenes().active()->find("Slot" + std::to_string(id))->getComponent<TSIconAds>();
  }

  // Frames of 1/60 s of game time; wall time passes (a millisecond a frame) only while a request is out, so
  // simulated waits cost nothing and the loopback server still gets time to answer.
  bool runUntil(const std::function<bool()>& done, float gameSeconds = 20) {
    // The default 20 s makes 1200 frames. `done` is asked before each frame and once more after
    // the last, so a condition met by the final frame still counts. A `done` that returns false
    // throughout turns this into a plain wait for the whole time.
    for (int i = 0; i < static_cast<int>(gameSeconds * 60); ++i) {
      if (done()) return true;
      engine.frame();
      if (engine.platform().web().inFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  // All four must hold, so a half-shown slot, such as a picture without its frame, counts as
  // hidden. The slot needs an Image and a first child, as open() builds it.
  static bool shows(TSIconAds* slot) {
    auto* image = slot->gameObject().getComponent<eng::Image>();
    return slot->showingAd && image->enabled() && image->sprite && slot->gameObject().child(0)->activeSelf();
  }

  test::LoopbackServer server;
  // Declared before the engine, whose config takes its path. Members are destroyed in reverse
  // order, so the folder outlasts the engine that uses it.
  eng::test::TempDir data;
  eng::Engine engine{eng::EngineConfig{.headless = true, .contentDir = VETGAME_CONTENT_DIR, .dataDir = data.path(),
                                       .loadSceneList = false}};
  // A valid empty list, so a test that needs no more than a finished fetch can leave it alone.
  std::string list = "[]";
  std::map<std::string, std::string> pictures;
  // Tests change this while the server is up, for instance from 500 back to 200 to let a waiting
  // fetcher through.
  std::atomic<int> listStatus{200};
  std::atomic<bool> stallList{false};
  std::atomic<int> listHits{0}, clickReports{0};
  ServerIconAD* fetcher = nullptr;
};

TEST_F(IconWorld, AnActiveAdvertWithItsPictureShowsInItsSlotAndAnInactiveOneNever) {
  pictures["good"] = png(64, 64);
  // Advert 4 has the same good picture as advert 3, so nothing but its active flag can keep slot 4
  // hidden. Slot 9 exists in the scene but has no advert in the list.
  list = "[" + advert(3, true, server.url("/icon/good"), server.url("/hit")) + "," +
         advert(4, false, server.url("/icon/good")) + "]";
  std::map<int, TSIconAds*> slots;
  open(&slots, {3, 4, 9});
  EXPECT_FALSE(slots[3]->gameObject().getComponent<eng::Image>()->enabled()) << "hidden until its advert is ready";
  ASSERT_TRUE(runUntil([&] { return shows(slots[3]); }));
  EXPECT_EQ(slots[3]->gameObject().getComponent<eng::Image>()->sprite->texture->width(), 64);
  ASSERT_EQ(fetcher->fetchedAds.size(), 2u);
  EXPECT_TRUE(fetcher->fetchedAds[1].ready) << "the inactive advert's picture loads too";
  // Slot 3 already shows here. Three more seconds give the other two time to appear wrongly before
  // they are checked.
  runUntil([] { return false; }, 3);
  EXPECT_FALSE(slots[4]->showingAd);
  EXPECT_FALSE(slots[9]->showingAd) << "an id that is not in the list keeps its slot hidden";
  EXPECT_EQ(fetcher->attachedObjects.size(), 1u);
}

TEST_F(IconWorld, APressOpensTheStorePageAndReportsTheClickOnlyPastTheGate) {
  pictures["good"] = png(32, 32);
  list = "[" + advert(3, true, server.url("/icon/good"), server.url("/hit")) + "]";
  std::map<int, TSIconAds*> slots;
  open(&slots);
  ASSERT_TRUE(runUntil([&] { return shows(slots[3]); }));
  eng::LinkGate& gate = engine.platform().linkGate();
  slots[3]->onclick();
  ASSERT_TRUE(gate.isShowing());
  // A second with the gate open and unanswered: a report or a page opened by the press itself
  // would turn up in this time.
  runUntil([] { return false; }, 1);
  EXPECT_EQ(clickReports, 0);
  EXPECT_FALSE(eng::Log::contains("open address:"));
  gate.press({0, 0}, 1280, 720);  // nowhere: nothing happens
  // The place of the right answer is asked of the gate, not written down, and the press lands in
  // the middle of that rectangle.
  eng::OverlayRect r = eng::LinkGate::answerRect(gate.rightSlot(), eng::Camera::screenWidth(), eng::Camera::screenHeight());
  eng::PlatformOverlay::handlePress(engine.platform(), {r.x + r.w / 2, r.y + r.h / 2});
  // The report is a web request of its own, so it reaches the counter some frames after the
  // answer, not within the press.
  ASSERT_TRUE(runUntil([&] { return clickReports == 1; }, 5));
  EXPECT_TRUE(eng::Log::contains("open address: https://store.kidsvet.example/store/apps/details?id=com.kidsvet.promo3"));
}

TEST_F(IconWorld, BrokenHugeOrStalledPicturesLeaveTheirAdvertsHidden) {
  pictures["good"] = png(16, 16);
  // One pixel over the side limit and 8 high, so the width alone has to be enough to refuse it.
  pictures["wide"] = png(1025, 8);
  pictures["big"] = png(2000, 2000);
  // A PNG opens with an 8-byte signature and a 25-byte header chunk, 33 bytes in all. Forty bytes
  // therefore keep a readable size and lose the pixels.
  pictures["broken"] = png(16, 16).substr(0, 40);
  // A whole picture with 614400 bytes of padding after it, over the limit of 524288. A good start
  // must not save a reply that is too long.
  pictures["long"] = png(16, 16) + std::string(600 << 10, 'x');
  pictures["svg"] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"></svg>)";
  const char* bad[] = {"wide", "big", "broken", "long", "svg", "missing", "stall"};
  list = "[" + advert(1, true, server.url("/icon/good"));
  // The bad adverts get ids 10 to 16 and follow the good one, so bad[i] is at fetchedAds[1 + i] in
  // the checks below.
  for (int i = 0; i < 7; ++i) list += "," + advert(10 + i, true, server.url(std::string("/icon/") + bad[i]));
  list += "]";
  open();
  // This wait comes first because one request is also in flight while the list itself is being
  // fetched, and the next condition would then hold too early.
  ASSERT_TRUE(runUntil([&] { return fetcher->adsFetched && fetcher->fetchedAds[0].ready; }));
  ASSERT_TRUE(runUntil([&] { return engine.platform().web().inFlight() == 1; })) << "all back but the stalled one";
  runUntil([] { return false; }, 1);
  ASSERT_EQ(fetcher->fetchedAds.size(), 8u);
  for (int i = 0; i < 7; ++i) {
    EXPECT_FALSE(fetcher->fetchedAds[static_cast<std::size_t>(1 + i)].ready) << bad[i];
    EXPECT_EQ(fetcher->fetchedAds[static_cast<std::size_t>(1 + i)].myTexture, nullptr) << bad[i];
  }
  EXPECT_TRUE(eng::Log::contains("more than 1024 a side"));
  EXPECT_TRUE(eng::Log::contains("not a PNG"));
  EXPECT_TRUE(eng::Log::contains("longer than 524288 bytes"));
  EXPECT_TRUE(eng::Log::contains("status 404"));
}

TEST_F(IconWorld, FramesKeepComingWhileTheServerStalls) {
  stallList = true;
  open();
  // Frames are counted from the moment the server holds the request, else frames run before it was
  // sent would pass the test.
  ASSERT_TRUE(runUntil([&] { return listHits == 1; }, 2));
  auto started = Clock::now();
  int frames = 0;
  // Real time and bare frames here: runUntil sleeps a millisecond a frame while a request is out,
  // which would spoil the count.
  while (Clock::now() - started < std::chrono::milliseconds(300)) {
    engine.frame();
    ++frames;
  }
  EXPECT_GT(frames, 60) << "a frame that waited on the network would give one frame in 300 ms";
  EXPECT_FALSE(fetcher->adsFetched);
}

TEST_F(IconWorld, AFailingServerIsAskedAgainWithGrowingWaitsNotAtOnce) {
  listStatus = 500;
  open();
  runUntil([] { return false; }, 20);
  // Tries at about 0, 1, 3, 6, 10 and 15 s.
  EXPECT_GE(listHits, 3);
  // Six tries fit into the 20 s, as the next is due at about 21. The bounds leave some room around
  // that, yet a fetcher that asked again at once would go far past 7.
  EXPECT_LE(listHits, 7);
  EXPECT_GE(fetcher->waitTime, 3);
  EXPECT_TRUE(eng::Log::contains("ServerIconAD: the advert list did not come (status 500)"));
  listStatus = 200;
  EXPECT_TRUE(runUntil([&] { return fetcher->adsFetched; })) << "the list comes once the server mends";
}

TEST_F(IconWorld, OfflineTheWaitsGrowToTenSecondsAndTheListComesWithTheNetwork) {
  engine.platform().device().setNetworkOverride(false);
  open();
  // If the waits grow by a second a try, as with the failing server, the ten-second one starts
  // after 1 + 2 + ... + 9 = 45 s, so 60 s reach it.
  runUntil([] { return false; }, 60);
  EXPECT_EQ(listHits, 0);
  EXPECT_EQ(fetcher->waitTime, ServerIconAD::kLongestWait);
  engine.platform().device().setNetworkOverride(true);
  // Twenty seconds outlast the longest wait, so a fetcher that has just begun one still gets its
  // try.
  EXPECT_TRUE(runUntil([&] { return fetcher->adsFetched; }, 20));
  EXPECT_TRUE(fetcher->fetchedAds.empty()) << "\"[]\" gives no adverts";
}

TEST_F(IconWorld, ASecondFetcherDestroysItselfAndNoAddressFetchesNothing) {
  open();
  ASSERT_TRUE(runUntil([&] { return fetcher->adsFetched; }));
  engine.scenes().active()->createObject("Promo2")->addComponent<ServerIconAD>();
  engine.frame();
  EXPECT_EQ(engine.scenes().active()->find("Promo2"), nullptr);
  EXPECT_EQ(ServerIconAD::serverAdInstance.get(), fetcher);

  engine.scenes().setBuilder([](const std::string& name) {
    auto scene = std::make_unique<eng::Scene>(name);
    scene->createObject("Promo")->addComponent<ServerIconAD>();  // the shipped platform file names no server
    return scene;
  });
  // The counter runs on across scenes, so the new scene is measured against its value here.
  // `fetcher` still points at the old scene's component and is not used from here on.
  int hits = listHits;
  engine.scenes().loadNow("Menu");
  runUntil([] { return false; }, 2);
  EXPECT_EQ(listHits, hits);
  EXPECT_TRUE(eng::Log::contains("ServerIconAD: no fetchURL set; no icon adverts"));
}

TEST(ScaleIcons, TheStripIsSizedByTheCameraAndMovedToTheLeftEdge) {
  eng::Engine engine{eng::EngineConfig{.headless = true, .loadSceneList = false}};
  engine.scenes().setBuilder([](const std::string& name) {
    auto scene = std::make_unique<eng::Scene>(name);
    scene->createObject("Camera")->addComponent<eng::Camera>()->orthographicSize = 4;
    eng::GameObject* strip = scene->createObject("Strip");
    strip->setLocalPosition({3, 2, 0});
    strip->addComponent<vet::ScaleIcons>();
    return scene;
  });
  engine.scenes().loadNow("Menu");
  eng::GameObject* strip = engine.scenes().active()->find("Strip");
  // No frame has run since the load, so the strip must be sized and moved while the scene loads.
  // Its x started at 3, its y at 2, and just the x may change.
  EXPECT_FLOAT_EQ(strip->localScale().x, 720);
  EXPECT_FLOAT_EQ(strip->localScale().y, 720);
  EXPECT_FLOAT_EQ(strip->position().x, -eng::Camera::main()->halfWidth());
  EXPECT_FLOAT_EQ(strip->position().y, 2);
}

TEST(IconAdList, TheReplyIsReadAsJson) {
  eng::Log::setEcho(false);
  // Writes each advert that was kept as its id, an "a" if active, and a space: "3a 4 " is an
  // active 3 and an inactive 4.
  auto ids = [](const std::string& body) {
    std::string out;
    for (const IconAd& ad : IconAd::ParseList(body)) out += std::to_string(ad.id) + (ad.active ? "a " : " ");
    return out;
  };
  const std::string link = "https://p.example/i.png";
  // One bad entry is dropped and its neighbours stay, while a broken whole gives nothing.
  // 4294967299 is 2^32 + 3, so an id cut to 32 bits would slip through as 3.
  struct Case {
    std::string body;
    std::string ids;
  } cases[] = {
      {R"([{"id":3,"active":true,"image_link":"https://p.example/3.png"},{"id":4}])", "3a 4 "},
      {"[]", ""},
      {R"([{"id":5,"bundle_id":"com.a.b","image_url":"a}b","active":true}])", "5a "},  // a "}" in a value
      {"[ {\"id\":6} ,\n {\"id\":7, \"extra\": [1, {}]} ]", "6 7 "},                   // spaces, unknown keys
      {R"({"id":3})", ""},                                                               // not an array
      {"[{\"id\":1}", ""},                                                               // cut short
      {R"([{"id":"3"},{"id":3.5},{"id":4294967299},{"id":8}])", "8 "},                  // ids that are no int
      {R"([{"id":1,"active":"yes"},{"id":2,"bundle_id":7},{"id":9,"active":true}])", "9a "},
      {R"([{"id":1,"image_link":"file:///etc/passwd"},{"id":2,"hit_link":"javascript:x"},{"id":3}])", "3 "},
      {R"([1, "two", null, {"id":4}])", "4 "},
      {R"([{"id":1,"bundle_id":"x/../y"},{"id":2,"bundle_id":"com"},{"id":3,"bundle_id":"com.a.b"}])", "3 "},
      {R"([{"id":-2147483648},{"id":2147483647}])", "-2147483648 2147483647 "},
  };
  for (const Case& c : cases) EXPECT_EQ(ids(c.body), c.ids) << c.body;
  const std::size_t deep = 400000;  // as deep as a 1 MiB reply can nest
  // A parser that calls itself once a level could run out of stack here. The nest is tried closed
  // and unclosed, and both must come back as an empty list.
  EXPECT_TRUE(IconAd::ParseList(std::string(deep, '[') + std::string(deep, ']')).empty());
  EXPECT_TRUE(IconAd::ParseList(std::string(deep, '[')).empty());
  std::string many = "[";
  for (int i = 0; i < 1000; ++i) many += (i ? "," : "") + std::string("{\"id\":") + std::to_string(i) + "}";
  EXPECT_EQ(IconAd::ParseList(many + "]").size(), IconAd::kMaxAds) << "bounded whatever the server sends";
  // The raw string stops after the opening quote of hit_link; the link and the closing quote and
  // brace are added behind it.
  auto one = IconAd::CreateIconFromJSON(R"({"id":3,"bundle_id":"com.a.b","hit_link":")" + link + "\"}");
  ASSERT_TRUE(one);
  EXPECT_EQ(one->bundle_id, "com.a.b");
  EXPECT_EQ(one->hit_link, link);
}

}  // namespace
