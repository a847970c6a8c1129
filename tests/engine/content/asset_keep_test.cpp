// The asset cache across scene changes: what the next scene uses stays, released assets are kept by recency up
// to a memory budget, and the rest is freed.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Assets.h"

namespace {

using eng::Assets;

constexpr std::size_t kPicture = std::size_t{1} << 20;  // what each test picture costs

// An asset that counts its loads; "pictures/..." cost kPicture, anything else nothing of its own.
struct Counted {
  static inline std::map<std::string, int> loads;
  std::string path;
  std::size_t memoryBytes() const { return path.starts_with("pictures/") ? kPicture : 0; }
  static std::shared_ptr<Counted> loadAsset(Assets&, const std::string& path, std::string&) {
    ++loads[path];
    return std::make_shared<Counted>(Counted{path});
  }
};

// Plays scene changes as the engine does: the next scene takes its assets before the old one lets go, then
// the cache releases what is unused.
std::map<std::string, int> play(Assets& assets, const std::vector<std::vector<std::string>>& scenes) {
  Counted::loads.clear();
  std::vector<std::shared_ptr<Counted>> running;
  for (const auto& scene : scenes) {
    std::vector<std::shared_ptr<Counted>> next;
    for (const std::string& path : scene) next.push_back(assets.get<Counted>(path));
    running = std::move(next);
    assets.releaseUnused();
    EXPECT_LE(assets.keptBytes(), assets.keepBudget()) << "memory stays bounded";
  }
  return Counted::loads;
}

TEST(AssetKeep, ReleasedAssetsAreKeptByRecencyWithinTheBudget) {
  struct Case {
    const char* what;
    std::size_t budget;
    std::vector<std::vector<std::string>> scenes;
    std::map<std::string, int> loads;
  };
  const std::string bg = "pictures/loading_bg.svg";
  const Case cases[] = {
      {"a picture shared by scenes that are not consecutive is decoded once",
       Assets::kDefaultKeepBudget,
       {{bg, "sounds/tick.wav"}, {"pictures/lion.svg"}, {bg, "sounds/tick.wav"}, {"pictures/pony.svg"}, {bg}},
       {{bg, 1}, {"sounds/tick.wav", 1}, {"pictures/lion.svg", 1}, {"pictures/pony.svg", 1}}},
      {"without a budget, what the next scene uses stays and the rest goes",
       0,
       {{bg, "pictures/lion.svg"}, {"pictures/lion.svg"}, {bg}},
       {{bg, 2}, {"pictures/lion.svg", 1}}},
      {"over the budget the least recently used goes first",
       2 * kPicture,
       {{"pictures/1.svg"}, {"pictures/2.svg"}, {"pictures/3.svg"}, {"pictures/4.svg"}, {"pictures/3.svg"},
        {"pictures/1.svg"}},
       {{"pictures/1.svg", 2}, {"pictures/2.svg", 1}, {"pictures/3.svg", 1}, {"pictures/4.svg", 1}}},
      {"an asset larger than the budget is not kept",
       kPicture - 1,
       {{"pictures/1.svg"}, {}, {"pictures/1.svg"}},
       {{"pictures/1.svg", 2}}},
  };
  for (const Case& c : cases) {
    Assets assets("content");
    assets.setKeepBudget(c.budget);
    EXPECT_EQ(play(assets, c.scenes), c.loads) << c.what;
  }
}

TEST(AssetKeep, SmallAssetsCountAtLeastTheirMinimum) {
  Assets assets("content");
  assets.setKeepBudget(3 * Assets::kMinAssetBytes);
  std::vector<std::vector<std::string>> scenes;
  for (int i = 0; i < 10; ++i) scenes.push_back({"clips/" + std::to_string(i) + ".json"});
  scenes.push_back({});
  play(assets, scenes);
  EXPECT_EQ(assets.keptBytes(), 3 * Assets::kMinAssetBytes) << "three small assets kept, not ten";
  EXPECT_TRUE(assets.cached("clips/9.json", typeid(Counted))) << "the most recent among them";
  EXPECT_EQ(assets.cached("clips/0.json", typeid(Counted)), nullptr);
}

// A type with a keep shrinks as it goes into the keep and costs what it holds then: pictures that pack to a
// small part of their size are all kept within a budget that would hold one of them whole, and a picture
// handed back to a scene and released again is shrunk again.
TEST(AssetKeep, ATypesKeepShrinksItsAssetsAndTheyCostWhatTheyHoldThen) {
  Assets assets("content");
  assets.setKeepBudget(kPicture);
  std::map<std::string, int> shrunk;
  assets.setKeep(typeid(Counted), [&](void* asset) -> std::size_t {
    const auto* counted = static_cast<Counted*>(asset);
    ++shrunk[counted->path];
    return counted->memoryBytes() / 16;
  });
  const std::vector<std::vector<std::string>> scenes = {
      {"pictures/1.svg", "pictures/2.svg"}, {"pictures/3.svg"}, {"pictures/1.svg"}, {}, {"pictures/2.svg"}, {}};
  EXPECT_EQ(play(assets, scenes), (std::map<std::string, int>{{"pictures/1.svg", 1}, {"pictures/2.svg", 1}, {"pictures/3.svg", 1}}))
      << "each decoded once";
  EXPECT_EQ(shrunk, (std::map<std::string, int>{{"pictures/1.svg", 2}, {"pictures/2.svg", 2}, {"pictures/3.svg", 1}}))
      << "once each time it is let go, not at every change";
  EXPECT_EQ(assets.keptBytes(), 3 * (kPicture / 16));
}

}  // namespace
