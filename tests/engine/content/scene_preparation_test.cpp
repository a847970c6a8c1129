// Preparing a scene: its sprites are made on a worker thread and taken by the loads on the main thread.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/content/Assets.h"
#include "engine/content/FieldCodec.h"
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

TEST(ScenePreparation, TheWorkerMakesTheScenesSpritesAndGetTakesThem) {
  Assets assets(VETGAME_CONTENT_DIR);
  assets.prepareScene("MainMenu", "sprites/", typeid(Sprite), &recordingLoad);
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
  assets->prepareScene("MainMenu", "sprites/", typeid(Sprite), &recordingLoad);
  EXPECT_TRUE(assets->get<Sprite>(kShown)) << "a load while the worker runs gets a sprite either way";
  assets->prepareScene("NoSuchScene", "sprites/", typeid(Sprite), &recordingLoad);  // prepares nothing
  assets->finishPreparing();
  assets->prepareScene("MainMenu", "sprites/", typeid(Sprite), &recordingLoad);
  assets->finishPreparing();
  EXPECT_TRUE(assets->takePrepared("sprites/ui/button_exit.svg", typeid(Sprite)));
  assets->prepareScene("MainMenu", "sprites/", typeid(Sprite), &recordingLoad);
  assets->finishPreparing();
  assets->releaseUnused();
  EXPECT_FALSE(assets->takePrepared("sprites/ui/button_exit.svg", typeid(Sprite))) << "leftovers go with the scene change";
  assets->prepareScene("MainMenu", "sprites/", typeid(Sprite), &recordingLoad);
  assets.reset();  // going while the worker may still run
}

}  // namespace
