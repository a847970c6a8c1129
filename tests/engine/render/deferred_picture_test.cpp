// Pictures decoded when first needed (the same pixels whoever decodes them, the same sprite geometry, nothing
// decoded for what a full-screen opaque quad hides), and SVG pictures rasterised at the size the screen shows.
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderWorld.h"
#include "engine/content/Assets.h"
#include "engine/render/DeferredPicture.h"
#include "engine/render/DrawList.h"
#include "engine/render/PictureQueue.h"
#include "tests/engine/platform/TempDir.h"

using namespace eng;
using rendertest::pixelAt;
using rendertest::RenderWorld;
using rendertest::Rgba;

namespace {

const std::string kBox = rendertest::fixtures() + "/sprites/box.svg";

}  // namespace

TEST(DeferredPicture, DecodesOnceToThePixelsOfAnImmediateDecodeWhoeverAsksFirst) {
  struct Case {
    const char* name;
    float scale;
    bool workerFirst;
  };
  for (const Case& c : {Case{"main thread, file size", 1, false}, Case{"worker, file size", 1, true},
                        Case{"main thread, twice the size", 2, false}, Case{"worker, twice the size", 2, true}}) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto now = Texture::fromFile(kBox, error, c.scale);
    ASSERT_TRUE(now) << error;
    std::vector<std::weak_ptr<DeferredPicture>> later;
    auto deferred = Texture::deferredFromFile(kBox, error, c.scale, later);
    ASSERT_TRUE(deferred) << error;
    ASSERT_EQ(later.size(), 1u);
    EXPECT_FALSE(deferred->decoded());
    if (c.workerFirst) {
      PictureQueue queue;
      queue.add(later);
      queue.finish();
    }
    EXPECT_EQ(deferred->width(), now->width());
    EXPECT_TRUE(deferred->decoded());
    EXPECT_EQ(deferred->height(), now->height());
    EXPECT_EQ(deferred->pixels(), now->pixels());
    EXPECT_EQ(deferred->opaque(), now->opaque());
  }
  // What the declared size already refuses is refused at once.
  std::string error;
  std::vector<std::weak_ptr<DeferredPicture>> later;
  EXPECT_FALSE(Texture::deferredFromFile(rendertest::fixtures() + "/sprites/none.svg", error, 1, later));
  EXPECT_NE(error.find("none.svg"), std::string::npos) << error;
  EXPECT_TRUE(later.empty());
}

TEST(DeferredPicture, TheQueueSkipsPicturesNobodyHoldsAndStopsWhenItGoes) {
  std::string error;
  std::vector<std::weak_ptr<DeferredPicture>> later;
  auto kept = Texture::deferredFromFile(kBox, error, 1, later);
  Texture::deferredFromFile(kBox, error, 1, later);  // let go at once
  {
    PictureQueue queue;
    queue.add(later);
    queue.finish();
  }
  EXPECT_TRUE(later[1].expired());
  EXPECT_EQ(kept->width(), 40);
  // A queue that goes with pictures still waiting leaves them to be decoded on first use.
  std::vector<std::weak_ptr<DeferredPicture>> more;
  auto left = Texture::deferredFromFile(kBox, error, 1, more);
  for (int i = 0; i < 20; ++i) Texture::deferredFromFile(kBox, error, 1, more);
  {
    PictureQueue queue;
    queue.add(more);
  }
  EXPECT_EQ(pixelAt(*left, 5, 10), (Rgba{255, 0, 0, 255}));
}

// Pictures decoded ahead go to the renderer a budget's worth a call, oldest first; one bigger than what is left
// waits for the next call unless it is the call's first. Drawn afterwards, they are not sent again; one nobody
// holds any more is skipped.
TEST(DeferredPicture, TheQueueSendsDecodedPicturesWithinItsBudgetAndTheirFirstDrawSendsNothing) {
  RenderWorld world;
  world.camera({0, 0, 0}, 4.5f);
  std::string error;
  std::vector<std::weak_ptr<DeferredPicture>> later;
  auto small = Texture::deferredFromFile(kBox, error, 1, later);
  Texture::deferredFromFile(kBox, error, 1, later);  // let go at once
  auto big = Texture::deferredFromFile(kBox, error, 2, later);
  auto last = Texture::deferredFromFile(kBox, error, 1, later);
  ASSERT_TRUE(small && big && last) << error;
  PictureQueue queue;
  queue.add(later);
  queue.finish();
  const PictureQueue::Send send = [&](Texture& t) { world.renderer().upload(t); };
  const std::size_t smallBytes = small->memoryBytes(), bigBytes = big->memoryBytes();
  ASSERT_GT(bigBytes, smallBytes);

  const std::uint64_t before = Texture::gpuUploads();
  EXPECT_EQ(queue.sendDecoded(smallBytes + 1, send), smallBytes);  // the big one would go past the budget
  EXPECT_EQ(queue.sendDecoded(smallBytes + 1, send), bigBytes);    // the call's first goes even so
  EXPECT_EQ(queue.sendDecoded(smallBytes + 1, send), smallBytes);
  EXPECT_EQ(queue.sendDecoded(smallBytes + 1, send), 0u);
  EXPECT_EQ(Texture::gpuUploads() - before, 3u);

  world.sprite("Small", Sprite::fromTexture(small, {}, {0.5f, 0.5f}, 10), {-1, 0, 0});
  world.sprite("Big", Sprite::fromTexture(big, {}, {0.5f, 0.5f}, 10), {0, 0, 0});
  world.sprite("Last", Sprite::fromTexture(last, {}, {0.5f, 0.5f}, 10), {1, 0, 0});
  ASSERT_TRUE(world.renderer().readScreen());
  EXPECT_EQ(Texture::gpuUploads() - before, 3u);
  EXPECT_EQ(pixelAt(*big, 10, 20), (Rgba{255, 0, 0, 255}));
}

// At exit the queue is abandoned, not waited for: whatever it was decoding, every picture still held is whole
// when first used, and the worker frees the queue alone (the sanitizer runs watch it).
TEST(DeferredPicture, AnAbandonedQueueLeavesEveryHeldPictureWhole) {
  std::string error;
  for (int round = 0; round < 20; ++round) {
    std::vector<std::weak_ptr<DeferredPicture>> later;
    std::vector<std::shared_ptr<Texture>> held;
    for (int i = 0; i < 4; ++i) held.push_back(Texture::deferredFromFile(kBox, error, 2, later));
    auto queue = std::make_unique<PictureQueue>();
    queue->add(later);
    PictureQueue::abandon(std::move(queue));
    for (auto& picture : held) EXPECT_EQ(pixelAt(*picture, 10, 20), (Rgba{255, 0, 0, 255})) << "round " << round;
  }
  PictureQueue::abandon(nullptr);
  PictureQueue::abandon(std::make_unique<PictureQueue>());  // never started: goes at once
}

TEST(DeferredPicture, ASpriteLoadedWhileCollectingKeepsItsGeometryAndIsDecodedWhenDrawn) {
  RenderWorld world;
  world.camera({0, 0, 0}, 4.5f);
  std::string error;
  Assets direct(rendertest::fixtures());
  auto now = direct.get<Sprite>("sprites/box.svg", &error);
  ASSERT_TRUE(now) << error;
  std::shared_ptr<Sprite> later;
  {
    DeferredPicture::Collect collect;
    Assets assets(rendertest::fixtures());
    later = assets.get<Sprite>("sprites/box.svg", &error);
    ASSERT_TRUE(later) << error;
    EXPECT_EQ(collect.pictures.size(), 1u);
  }
  EXPECT_FALSE(later->texture->decoded());
  EXPECT_EQ(later->size(), now->size());
  EXPECT_EQ(later->pivot, now->pivot);
  EXPECT_EQ(later->region.w, now->region.w);
  EXPECT_EQ(later->border[3], now->border[3]);

  world.sprite("Later", later, {});
  auto picture = world.renderer().readScreen();
  ASSERT_TRUE(picture);
  EXPECT_TRUE(later->texture->decoded());
  world.scene().find("Later")->getComponent<SpriteRenderer>()->sprite = now;
  EXPECT_EQ(world.renderer().readScreen()->pixels(), picture->pixels());
}

// A plain opaque quad over the whole picture hides what was drawn before it: that is skipped, and a picture
// only under it is not decoded. A quad that leaves an edge free hides nothing.
TEST(DeferredPicture, WhatAFullScreenOpaqueQuadHidesIsNotDrawn) {
  struct Case {
    const char* name;
    float inset;  // pixels the cover leaves free on the left
    bool decoded;
  };
  for (const Case& c : {Case{"whole screen", 0, false}, Case{"one column free", 1, true}}) {
    SCOPED_TRACE(c.name);
    RenderWorld world;
    world.camera({0, 0, 0}, 4.5f);
    std::string error;
    std::vector<std::weak_ptr<DeferredPicture>> later;
    auto texture = Texture::deferredFromFile(kBox, error, 1, later);
    ASSERT_TRUE(texture) << error;
    auto under = Sprite::fromTexture(texture, {0, 0, 40, 20}, {0.5f, 0.5f}, 10);
    under->sheetSize = {40, 20};  // as a loaded sprite has: its size is known before the picture is decoded
    world.sprite("Under", under, {});
    const float w = static_cast<float>(world.renderer().width()), h = static_cast<float>(world.renderer().height());
    world.renderer().setScreenLayers({[&](DrawList& out) {
      const Color cream{1, 0.9f, 0.8f, 1};
      const Vertex corners[4] = {{{c.inset, 0}, cream, {}}, {{w, 0}, cream, {}}, {{w, h}, cream, {}}, {{c.inset, h}, cream, {}}};
      out.quad(nullptr, corners);
    }});
    auto picture = world.renderer().readScreen();
    ASSERT_TRUE(picture);
    EXPECT_EQ(texture->decoded(), c.decoded);
    EXPECT_EQ(pixelAt(*picture, 80, 45), (Rgba{255, 230, 204, 255}));
    EXPECT_EQ(world.renderer().lastFrame().geometryCalls, c.decoded ? 2 : 1);
  }
}

TEST(SpritePictures, AnSvgIsRasterisedAtTheScreensScaleAndKeepsItsGeometry) {
  struct Case {
    float scale;
    int pixelsWide;  // box.svg is 40 x 20
  };
  Assets fileSize(rendertest::fixtures());
  std::string error;
  auto reference = fileSize.get<Sprite>("sprites/box.svg", &error);
  ASSERT_TRUE(reference) << error;
  for (const Case& c : {Case{0.5f, 20}, Case{1.5f, 60}, Case{2, 80}}) {
    SCOPED_TRACE(c.scale);
    Assets assets(rendertest::fixtures());
    assets.setPictureScale(c.scale);
    auto sprite = assets.get<Sprite>("sprites/box.svg", &error);
    ASSERT_TRUE(sprite) << error;
    EXPECT_EQ(sprite->texture->width(), c.pixelsWide);
    EXPECT_EQ(sprite->texture->height(), c.pixelsWide / 2);
    // Size, pivot and borders stay in the file's pixels.
    EXPECT_EQ(sprite->size(), reference->size());
    EXPECT_EQ(sprite->region.w, reference->region.w);
    EXPECT_EQ(sprite->border[2], reference->border[2]);
    EXPECT_EQ(sprite->sheet(), (Vec2{40, 20}));
  }
}

TEST(SpritePictures, TheScreensScaleFollowsTheReferenceLayoutWithinBounds) {
  struct Case {
    int width, height;
    float scale;
  };
  for (const Case& c : {Case{1280, 720, 1}, Case{1920, 1080, 1.5f}, Case{640, 360, 0.5f}, Case{160, 90, 0.25f},
                        Case{7680, 4320, 2}, Case{0, 0, 1}})
    EXPECT_FLOAT_EQ(Engine::pictureScaleFor(c.width, c.height), c.scale) << c.width << " x " << c.height;
}

// A deferred picture keeps the bytes that were read and checked: it is decoded from them, so a file changed
// or gone meanwhile changes nothing (the file is read once).
TEST(DeferredPicture, IsDecodedFromTheBytesReadWhenItWasMade) {
  eng::test::TempDir dir;
  const std::string copy = dir.path() + "/box.svg";
  std::filesystem::copy_file(kBox, copy);
  std::string error;
  std::vector<std::weak_ptr<DeferredPicture>> later;
  auto deferred = Texture::deferredFromFile(copy, error, 1, later);
  ASSERT_TRUE(deferred) << error;
  std::filesystem::remove(copy);
  auto now = Texture::fromFile(kBox, error);
  ASSERT_TRUE(now) << error;
  EXPECT_EQ(deferred->pixels(), now->pixels());
}
