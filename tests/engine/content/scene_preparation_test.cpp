// Preparing a scene: its files are parsed and its sprites and sounds made on a worker thread, and taken by the
// loads on the main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Assets.h"
#include "engine/content/FieldCodec.h"
#include "engine/content/SceneLoader.h"
#include "engine/render/Sprite.h"

namespace {

using eng::Assets;
using eng::Sprite;

// The sprite loader, recording what it made on which thread.
struct Made {
  std::mutex mutex;
  std::map<std::string, const void*> objects;
  std::map<std::string, std::thread::id> threads;
};
Made gMade;

std::shared_ptr<void> recordingLoad(Assets& assets, const std::string& path, std::string& error) {
  auto made = eng::FieldCodec<std::shared_ptr<Sprite>>::erasedLoad(assets, path, error);
  std::lock_guard lock(gMade.mutex);
  gMade.objects[path] = made.get();
  gMade.threads[path] = std::this_thread::get_id();
  return made;
}

constexpr const char* kShown = "sprites/ui/button_play.svg";  // one of the main menu's pictures

std::vector<Assets::Kind> sprites() {
  return {{"sprites/", typeid(Sprite), &recordingLoad, &eng::erasedAssetBytes<Sprite>}};
}

TEST(ScenePreparation, TheWorkerMakesTheScenesSpritesAndGetTakesThem) {
  Assets assets(VETGAME_CONTENT_DIR);
  assets.prepareScene("MainMenu", sprites());
  assets.finishPreparing();
  {
    std::lock_guard lock(gMade.mutex);
    ASSERT_TRUE(gMade.objects.count(kShown));
    EXPECT_NE(gMade.threads[kShown], std::this_thread::get_id());
  }
  std::shared_ptr<Sprite> sprite = assets.get<Sprite>(kShown);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite.get(), gMade.objects[kShown]) << "the load took the prepared sprite";
  EXPECT_EQ(assets.get<Sprite>(kShown), sprite) << "and cached it";
  EXPECT_FALSE(assets.takePrepared(kShown, typeid(Sprite))) << "taken once";
}

TEST(ScenePreparation, LoadsDuringPreparationAndUnknownScenesAndLeftoversAreSafe) {
  auto assets = std::make_unique<Assets>(VETGAME_CONTENT_DIR);
  assets->prepareScene("MainMenu", sprites());
  EXPECT_TRUE(assets->get<Sprite>(kShown)) << "a load while the worker runs gets a sprite either way";
  assets->prepareScene("NoSuchScene", sprites());  // prepares nothing
  assets->finishPreparing();
  assets->prepareScene("MainMenu", sprites());
  assets->finishPreparing();
  EXPECT_TRUE(assets->takePrepared("sprites/ui/button_exit.svg", typeid(Sprite)));
  assets->prepareScene("MainMenu", sprites());
  assets->finishPreparing();
  assets->releaseUnused();
  EXPECT_FALSE(assets->takePrepared("sprites/ui/button_exit.svg", typeid(Sprite)));
  EXPECT_TRUE(assets->cached("sprites/ui/button_exit.svg", typeid(Sprite))) << "leftovers join the keep at the change";
  assets->prepareScene("MainMenu", sprites());
  assets.reset();  // going while the worker may still run
}

// Finished assets move into the cache on the main thread, as many at a time as the caller takes.
TEST(ScenePreparation, FinishedAssetsAreAdoptedIntoTheCacheOneAtATimeOrAll) {
  Assets assets(VETGAME_CONTENT_DIR);
  assets.prepareScene("MainMenu", sprites());
  assets.finishPreparing();
  int adopted = 0;
  assets.adoptPrepared([&](std::type_index type, void* asset) {
    EXPECT_EQ(type, std::type_index(typeid(Sprite)));
    EXPECT_NE(asset, nullptr);
    ++adopted;
    return false;  // one is enough this frame
  });
  EXPECT_EQ(adopted, 1);
  assets.adoptPrepared([&](std::type_index, void*) { return ++adopted, true; });
  EXPECT_GT(adopted, 10) << "the main menu's pictures";
  EXPECT_FALSE(assets.takePrepared(kShown, typeid(Sprite))) << "nothing is left to take";
  std::shared_ptr<Sprite> shown = assets.get<Sprite>(kShown);
  EXPECT_TRUE(shown);
  std::lock_guard lock(gMade.mutex);
  EXPECT_EQ(shown.get(), gMade.objects[kShown]) << "the cache holds the sprite the worker made";
  EXPECT_TRUE(assets.takePrepared("scenes/MainMenu.json", typeid(nlohmann::json))) << "parsed files are not adopted";
}

// The scene file, its clips and its sounds are prepared too, and the loads take them.
TEST(ScenePreparation, TheSceneFileItsClipsAndSoundsAreReadAheadAndTakenByTheirLoads) {
  Assets assets(VETGAME_CONTENT_DIR);
  std::vector<Assets::Kind> kinds = sprites();
  kinds.push_back({"sounds/", typeid(eng::AudioClip),
                   [](Assets& a, const std::string& path, std::string& error) -> std::shared_ptr<void> {
                     return eng::AudioClip::load(a.fullPath(path), path, /*silentBackend=*/true, error);
                   },
                   &eng::erasedAssetBytes<eng::AudioClip>});
  assets.prepareScene("Kitchen", kinds);
  assets.prepareScene("LoadingMenu", kinds);  // queued behind the first, without waiting
  assets.finishPreparing();
  struct Case {
    const char* path;
    std::type_index type;
  };
  const Case prepared[] = {
      {"anims/CurtainOpen.json", typeid(nlohmann::json)},    // a clip the kitchen names
      {"sounds/button_click.wav", typeid(eng::AudioClip)},  // a sound it names
      {"scenes/LoadingMenu.json", typeid(nlohmann::json)},   // the second scene's file
  };
  for (const Case& c : prepared) EXPECT_TRUE(assets.takePrepared(c.path, c.type)) << c.path;

  EXPECT_EQ(assets.readJson("scenes/Kitchen.json"), eng::SceneLoader::readJsonFile(assets.fullPath("scenes/Kitchen.json"), ""));
  EXPECT_FALSE(assets.takePrepared("scenes/Kitchen.json", typeid(nlohmann::json))) << "read once, then taken";
  std::string error;
  EXPECT_TRUE(assets.get<eng::AnimationClip>("anims/CurtainClose.json", &error)) << error;
  EXPECT_FALSE(assets.takePrepared("anims/CurtainClose.json", typeid(nlohmann::json))) << "the clip took its file";
}

// At exit the piece in hand is waited for only when its kind cannot be abandoned (a sound the mixer decodes):
// an abandoned one finishes alone after the cache has gone, with the folder it was given still there.
TEST(ScenePreparation, AtExitAnAbandonablePieceInHandIsNotWaitedForAndAnotherIs) {
  for (const bool abandonable : {true, false}) {
    SCOPED_TRACE(abandonable ? "abandonable" : "waited for");
    struct Gate {
      std::mutex mutex;
      std::condition_variable changed;
      bool entered = false, open = false, finished = false;
    };
    auto gate = std::make_shared<Gate>();
    auto held = [gate](Assets& assets, const std::string& path, std::string& error) -> std::shared_ptr<void> {
      {
        std::unique_lock lock(gate->mutex);
        gate->entered = true;
        gate->changed.notify_all();
        gate->changed.wait(lock, [&] { return gate->open; });
      }
      auto made = eng::FieldCodec<std::shared_ptr<Sprite>>::erasedLoad(assets, path, error);
      std::lock_guard lock(gate->mutex);
      gate->finished = made != nullptr;
      gate->changed.notify_all();
      return made;
    };
    auto open = [gate] {
      std::lock_guard lock(gate->mutex);
      gate->open = true;
      gate->changed.notify_all();
    };
    const long ours = gate.use_count();  // this test's own holders
    auto assets = std::make_unique<Assets>(VETGAME_CONTENT_DIR);
    assets->prepareScene("MainMenu", {{"sprites/", typeid(Sprite), held, &eng::erasedAssetBytes<Sprite>, abandonable}});
    {
      std::unique_lock lock(gate->mutex);
      gate->changed.wait(lock, [&] { return gate->entered; });
    }
    // The waited-for piece is let go once the exit has begun: an exit that did not wait would end first.
    std::atomic<bool> exiting{false};
    std::thread opener;
    if (!abandonable)
      opener = std::thread([&] {
        while (!exiting) std::this_thread::yield();
        open();
      });
    auto exit = std::async(std::launch::async, [&] {
      exiting = true;
      assets->abandonPreparing();
    });
    if (exit.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
      open();
      exit.wait();
      FAIL() << "the exit waited for the piece in hand";
    }
    if (opener.joinable()) opener.join();
    {
      std::lock_guard lock(gate->mutex);
      EXPECT_EQ(gate->finished, !abandonable);
    }
    assets.reset();  // the cache goes while an abandoned piece is still in hand
    open();
    std::unique_lock lock(gate->mutex);
    gate->changed.wait(lock, [&] { return gate->finished; });
    lock.unlock();
    // The worker lets go of its queue (and of this gate with it) as it ends.
    while (gate.use_count() > ours) std::this_thread::yield();
  }
}

// A scene queued behind another is prepared against what the cache holds when the worker comes to it: what a
// load made meanwhile is not made a second time.
TEST(ScenePreparation, WhatALoadMadeWhileTheSceneWaitedIsNotMadeAgain) {
  struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    std::map<std::string, int> made;
  };
  auto gate = std::make_shared<Gate>();
  auto counting = [gate](Assets& assets, const std::string& path, std::string& error) -> std::shared_ptr<void> {
    {
      std::unique_lock lock(gate->mutex);
      ++gate->made[path];
      gate->changed.wait(lock, [&] { return gate->open; });  // the first scene holds the worker
    }
    return eng::FieldCodec<std::shared_ptr<Sprite>>::erasedLoad(assets, path, error);
  };
  const std::vector<Assets::Kind> kinds = {{"sprites/", typeid(Sprite), counting, &eng::erasedAssetBytes<Sprite>}};
  constexpr const char* kKitchenOnly = "sprites/common/elephant_happy.svg";  // in the kitchen, not the menu
  Assets assets(VETGAME_CONTENT_DIR);
  assets.prepareScene("MainMenu", kinds);
  assets.prepareScene("Kitchen", kinds);
  auto loaded = assets.get<Sprite>(kKitchenOnly);  // the kitchen waits behind the menu
  ASSERT_TRUE(loaded);
  {
    std::lock_guard lock(gate->mutex);
    gate->open = true;
    gate->changed.notify_all();
  }
  assets.finishPreparing();
  std::lock_guard lock(gate->mutex);
  EXPECT_EQ(gate->made.count(kKitchenOnly), 0u);
  EXPECT_GT(gate->made.size(), 10u) << "the rest of both scenes was prepared";
  EXPECT_EQ(assets.get<Sprite>(kKitchenOnly), loaded);
}

// A kind that makes its assets in pieces (a page's pictures, decoded a few rows a piece): an asset is handed
// out only once its last piece is done. The worker is held in the middle of the first asset's pieces: nothing
// of it is there to adopt; let go, every asset comes whole.
TEST(ScenePreparation, AnAssetMadeInPiecesIsHandedOutOnlyWhole) {
  struct Pieces {
    int done = 0;
  };
  struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false, open = false;
  };
  constexpr int kPieces = 3;
  auto gate = std::make_shared<Gate>();
  Assets::Kind kind{"sprites/", typeid(Pieces),
                    [](Assets&, const std::string&, std::string&) -> std::shared_ptr<void> { return std::make_shared<Pieces>(); },
                    [](const void*) -> std::size_t { return 1; }};
  kind.finish = [gate](void* asset) {
    if (++static_cast<Pieces*>(asset)->done == 1) {
      std::unique_lock lock(gate->mutex);
      gate->entered = true;
      gate->changed.notify_all();
      gate->changed.wait(lock, [&] { return gate->open; });
    }
    return static_cast<Pieces*>(asset)->done < kPieces;
  };
  Assets assets(VETGAME_CONTENT_DIR);
  assets.prepareScene("MainMenu", {kind});
  {
    std::unique_lock lock(gate->mutex);
    gate->changed.wait(lock, [&] { return gate->entered; });
  }
  int adopted = 0;
  assets.adoptPrepared([&](std::type_index, void*) { return ++adopted, true; });
  EXPECT_EQ(adopted, 0) << "an asset part made";
  {
    std::lock_guard lock(gate->mutex);
    gate->open = true;
    gate->changed.notify_all();
  }
  assets.finishPreparing();
  assets.adoptPrepared([&](std::type_index, void* asset) {
    EXPECT_EQ(static_cast<Pieces*>(asset)->done, kPieces);
    return ++adopted, true;
  });
  EXPECT_GT(adopted, 10) << "the main menu's pictures";
}
}  // namespace
