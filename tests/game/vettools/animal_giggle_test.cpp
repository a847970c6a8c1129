// The animal answers a tap on its picture with a hop of all its parts and a giggle, but only a tap nothing
// else takes: not one on a tool or a spot (a collider), not one on the UI, not beside the picture, not while a
// pop-up is open.
#include <gtest/gtest.h>

#include "VetWorld.h"
#include "engine/content/Assets.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/vettools/AnimalGiggle.h"

namespace vettest {
namespace {

class Giggle : public VetWorld {
 protected:
  Giggle() {
    vet::SoundManager* sound = sounds();
    effect = sound->effectSource.get();
    engine.assets().store(vet::AnimalGiggle::kSound, typeid(eng::AudioClip), giggle);
    body = make("Body", {0, 0, 0});
    body->addComponent<eng::SpriteRenderer>()->sprite =
        eng::Sprite::fromTexture(eng::Texture::create(40, 40), {}, {0.5f, 0.5f}, 10);  // 4 x 4 units
    face = make("Face", {0, 0.5f, 0});
    auto* g = body->addComponent<vet::AnimalGiggle>();
    g->parts = {body, face};
    pressable("Spot", {1, 1, 0}, {1, 1});
    frames();
  }
  void tapAt(Vec3 at) {
    press(at);
    release();
  }
  int giggles() const {
    return effect->lastPlayed() == giggle ? effect->playCount() : 0;
  }

  std::shared_ptr<eng::AudioClip> giggle = eng::AudioClip::silent(0.4f, "giggle.wav");
  eng::AudioSource* effect = nullptr;
  GameObject* body = nullptr;
  GameObject* face = nullptr;
};

TEST_F(Giggle, ATapOnThePictureHopsEveryPartAndGiggles) {
  tapAt({-1, -1, 0});
  EXPECT_EQ(giggles(), 1);
  frames(8);
  EXPECT_GT(body->localPosition().y, 0.05f);
  EXPECT_NEAR(face->localPosition().y - body->localPosition().y, 0.5f, 1e-4f) << "the parts hop as one";
  seconds(0.5f);
  expectNear(body->localPosition(), {0, 0, 0});
  expectNear(face->localPosition(), {0, 0.5f, 0});
}

TEST_F(Giggle, ATapSomethingElseTakesIsNotTheAnimals) {
  // A UI picture (100 pixels square, a canvas unit a pixel at 1280 x 720) over the body at (-1, -1).
  GameObject* canvas = make("Canvas");
  canvas->addComponent<eng::Canvas>();
  auto* rect = make("Button", {}, canvas)->addComponent<eng::RectTransform>();
  rect->gameObject().addComponent<eng::Image>();
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};  // placed by its bottom-left corner
  rect->sizeDelta = {100, 100};
  rect->setAnchoredPosition(screen({-1, -1, 0}) - eng::Vec2{50, 50});
  struct Case {
    const char* what;
    Vec3 at;
    bool popUp;
    bool ui = false;
  } cases[] = {
      {"on a spot's collider", {1, 1, 0}, false},
      {"on a UI picture over the body", {-1, -1, 0}, false, true},
      {"beside the picture", {3, 0, 0}, false},
      {"while a pop-up is open", {-1, -1, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vet::GameManager::Instance().ForUI = c.popUp;
    canvas->setActive(c.ui);
    tapAt(c.at);
    frames(8);
    EXPECT_EQ(giggles(), 0);
    EXPECT_NEAR(body->localPosition().y, 0, 1e-4f);
  }
  vet::GameManager::Instance().ForUI = false;
}

TEST_F(Giggle, TapsDuringAHopGiggleWithoutMakingItDrift) {
  for (int i = 0; i < 4; ++i) {
    tapAt({-1, -1, 0});
    frames(3);
  }
  EXPECT_EQ(giggles(), 4);
  seconds(0.6f);
  expectNear(body->localPosition(), {0, 0, 0});
  expectNear(face->localPosition(), {0, 0.5f, 0});
}

// A tap while the animal cheers (its parts play a relative clip) giggles without a hop of its own, so every
// part lands exactly where the cheer sets it down.
TEST_F(Giggle, TapsDuringTheCheerGiggleAndLeaveThePartsWhereTheCheerLandsThem) {
  auto cheer = eng::AnimationClip::fromJson(engine.assets(), nlohmann::json::parse(R"({ "name": "Cheer",
      "relative": true, "length": 0.5, "curves": [
      { "property": "localPosition", "keys": [[0, [0, 0]], [0.25, [0, 1]], [0.5, [0, 0]]] } ] })"), "Cheer.json");
  for (GameObject* part : {body, face}) {
    auto* player = part->addComponent<eng::AnimationPlayer>();
    player->clips = {cheer};
    player->playOnStart = false;
  }
  frames();
  for (GameObject* part : {body, face}) part->getComponent<eng::AnimationPlayer>()->play("Cheer");
  seconds(0.4f);
  tapAt({-1, -1, 0});
  EXPECT_EQ(giggles(), 1);
  seconds(0.6f);
  expectNear(body->localPosition(), {0, 0, 0});
  expectNear(face->localPosition(), {0, 0.5f, 0});
}

}  // namespace
}  // namespace vettest
