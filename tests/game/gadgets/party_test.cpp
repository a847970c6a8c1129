// The party room's gadgets: the drawing sheet, the turning card and the music spot.
#include "../world/WorldFixture.h"
#include "engine/platform/Settings.h"
#include "game/gadgets/FlipImage.h"
#include "game/gadgets/ForPaperCollision.h"
#include "game/gadgets/HandlingSoundsOfInstruments.h"

namespace worldtest {
namespace {

class Party : public WorldTest {};

TEST_F(Party, APencilDrawsThePictureInAndTheEraserTakesItOutForANewOne) {
  GameObject* sheet = make("Sheet", {0, 0, 0});
  sheet->setActive(false);
  auto* r = sheet->addComponent<eng::SpriteRenderer>();
  r->color = {1, 1, 1, 0};
  auto* box = sheet->addComponent<eng::BoxCollider>();
  box->size = {3, 2};
  box->isTrigger = true;
  auto* paper = sheet->addComponent<vet::ForPaperCollision>();
  paper->myChangingImages = {sprite({1, 1}), sprite({1, 1}), sprite({1, 1})};
  sheet->setActive(true);
  GameObject* pencil = make("Pencil", {9, 0, 0});
  pencil->setTag("Pencile");
  pencil->addComponent<eng::BoxCollider>();
  GameObject* eraser = make("Eraser", {-9, 0, 0});
  eraser->setTag("Eraser");
  eraser->addComponent<eng::BoxCollider>();
  frames();
  ASSERT_NE(r->sprite, nullptr);

  pencil->setPosition({0, 0, 0});
  seconds(2);
  EXPECT_NEAR(r->color.a, 0.5f, 0.05f);
  seconds(2.2f);
  EXPECT_EQ(r->color.a, 1);
  pencil->setPosition({9, 0, 0});
  eraser->setPosition({0, 0, 0});
  seconds(2.1f);
  EXPECT_EQ(r->color.a, 0);
  eraser->setPosition({-9, 0, 0});
  frames(2);
  EXPECT_EQ(r->color.a, 0);  // stays clear until drawn again
}

TEST_F(Party, ACardTurnsInNineteenStepsAndSwapsItsPictureAtNinetyDegrees) {
  GameObject* card = make("Card");
  card->setActive(false);
  card->addComponent<eng::SpriteRenderer>();
  auto* flip = card->addComponent<vet::FlipImage>();
  flip->faceSprite = sprite({1, 1});
  flip->backSprite = sprite({1, 1});
  card->setActive(true);
  auto* r = card->getComponent<eng::SpriteRenderer>();
  std::vector<int> angles;
  bool swappedAt90 = true;
  for (int i = 0; i < 40 && !flip->facedUp(); ++i) {
    frames();
    if (!flip->facedUp()) {
      angles.push_back(flip->angle());
      swappedAt90 = swappedAt90 && (r->sprite == (flip->angle() >= 90 ? flip->faceSprite : flip->backSprite));
    }
  }
  EXPECT_TRUE(flip->facedUp());
  ASSERT_EQ(angles.size(), 19u);
  EXPECT_EQ(angles.front(), 0);
  EXPECT_EQ(angles.back(), 180);
  EXPECT_TRUE(swappedAt90);
}

TEST_F(Party, AnInstrumentPlaysOnlyWithTheMusicOnAndFallsSilentWhenTakenAway) {
  GameObject* spot = make("MusicSpot");
  spot->setActive(false);
  auto* audio = spot->addComponent<eng::AudioSource>();
  audio->loop = true;
  audio->clip = std::make_shared<eng::AudioClip>();
  auto* music = spot->addComponent<vet::HandlingSoundsOfInstruments>();
  music->isPlayOnAwake = false;
  spot->setActive(true);
  engine.settings().set("Music", 0);
  frames();
  GameObject* drum = make("Drum", {}, spot);
  frames();
  EXPECT_FALSE(music->audible());
  engine.settings().set("Music", 1);
  frames();
  EXPECT_TRUE(music->audible());
  vet::GameManager::Instance().HandlingInstrumentSounds = true;
  frames();
  EXPECT_FALSE(music->audible());
  vet::GameManager::Instance().HandlingInstrumentSounds = false;
  frames();
  EXPECT_TRUE(music->audible());
  drum->setParent(nullptr);
  frames();
  EXPECT_FALSE(music->audible());
}

}  // namespace
}  // namespace worldtest
