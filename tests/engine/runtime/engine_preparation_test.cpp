// The engine prepares each picture of the next scene as the asset its field loads, so the scene's loads take
// what the worker made and no picture is decoded twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/engine/platform/TempDir.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"

namespace {

void write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><rect width="40" height="30" fill="#8D6E63"/></svg>)";

// A mesh's texture ("sprites/mud.svg") lies in the sprites' folder, beside a sprite renderer's sprite.
TEST(EnginePreparation, APictureAFieldLoadsAsATextureIsPreparedAsOneAndDecodedOnce) {
  eng::test::TempDir content;
  write(content.path() + "/scenes/Patches.json", R"({"objects": [
      {"name": "Mud", "components": [{"type": "MeshRenderer", "texture": "sprites/mud.svg"}]},
      {"name": "Star", "components": [{"type": "SpriteRenderer", "sprite": "sprites/star.svg"}]}]})");
  write(content.path() + "/sprites/mud.svg", kSquare);
  write(content.path() + "/sprites/star.svg", kSquare);
  eng::Engine engine(eng::EngineConfig{.headless = true, .contentDir = content.path(), .loadSceneList = false});
  engine.scenes().setSceneList({"Patches"});

  const std::size_t before = eng::Texture::picturesDecoded();
  engine.scenes().prepare("Patches");
  engine.assets().finishPreparing();
  EXPECT_EQ(eng::Texture::picturesDecoded() - before, 2u) << "each picture prepared once";

  EXPECT_TRUE(engine.assets().get<eng::Texture>("sprites/mud.svg"));
  EXPECT_TRUE(engine.assets().get<eng::Sprite>("sprites/star.svg"));
  EXPECT_EQ(eng::Texture::picturesDecoded() - before, 2u) << "the loads took what was prepared";
  EXPECT_FALSE(engine.assets().takePrepared("sprites/mud.svg", typeid(eng::Sprite))) << "no sprite nobody loads";
}

}  // namespace
