// The party room's gadgets: the drawing sheet, the turning card and the music spot.
#include "../world/WorldFixture.h"
#include "engine/platform/Settings.h"
#include "engine/render/LineRenderer.h"
#include "engine/core/Time.h"
#include "game/gadgets/BlinkEffect.h"
#include "game/gadgets/FlipImage.h"
#include "game/gadgets/ForPaperCollision.h"
#include "game/gadgets/HandlingSoundsOfInstruments.h"
#include "game/gadgets/LineDraw.h"
#include "game/gadgets/ThreadHandler.h"
#include "game/gadgets/ThreadRenderer.h"

namespace worldtest {
namespace {

// Tries the party room's gadgets one at a time on a fixture that adds nothing of its own. Most
// tests build an object inactive, set the gadget's fields and then activate it, so that it starts
// fully wired. They then advance frames or seconds and read the outcome from what a player would
// notice: a sprite's alpha or picture, a line's points, or whether music is audible.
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
  // Pencil and eraser wait at x = 9 and x = -9, well outside the sheet's 3 by 2 box, so contact
  // begins only when a test moves one in. They have the same kind of box and are told apart by
  // tag.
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
  // Two seconds give about half, so drawing adds roughly a quarter per second. After 4.2 seconds
  // that would pass 1, and the exact comparison below shows that alpha is held there.
  EXPECT_NEAR(r->color.a, 0.5f, 0.05f);
  seconds(2.2f);
  EXPECT_EQ(r->color.a, 1);
  pencil->setPosition({9, 0, 0});
  eraser->setPosition({0, 0, 0});
  // Erasing is quicker than drawing: the full alpha of 1 is gone within 2.1 seconds.
  seconds(2.1f);
  EXPECT_EQ(r->color.a, 0);
  eraser->setPosition({-9, 0, 0});
  frames(2);
  EXPECT_EQ(r->color.a, 0);  // stays clear until drawn again
}

TEST_F(Party, ACardTurnsInNineteenStepsAndSwapsItsPictureAtNinetyDegrees) {
  // A step lasts longer than a frame: the angles are recorded as they change.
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
  // The limit of 200 frames keeps a card that never finishes from hanging the test.
  for (int i = 0; i < 200 && !flip->facedUp(); ++i) {
    frames();
    // Asked again because the card may have finished during this frame. An angle is recorded only
    // when it differs from the last one, as a step spans several frames.
    if (!flip->facedUp() && (angles.empty() || angles.back() != flip->angle())) {
      angles.push_back(flip->angle());
      // At exactly 90 the face must already show. One wrong picture at any recorded angle leaves
      // the flag false for good.
      swappedAt90 = swappedAt90 && (r->sprite == (flip->angle() >= 90 ? flip->faceSprite : flip->backSprite));
    }
  }
  EXPECT_TRUE(flip->facedUp());
  // Both ends count: steps of ten from 0 to 180 give 180 / 10 + 1 = 19 angles.
  ASSERT_EQ(angles.size(), 19u);
  EXPECT_EQ(angles.front(), 0);
  EXPECT_EQ(angles.back(), 180);
  EXPECT_TRUE(swappedAt90);
}

// Random waits, but never a blink faster than three a second: each phase lasts at least kMinWait.
TEST_F(Party, AStarNeverBlinksFasterThanThreeTimesASecond) {
  GameObject* star = make("Star");
  auto* r = star->addComponent<eng::SpriteRenderer>();
  star->addComponent<vet::BlinkEffect>();
  float now = 0, lastChange = 0, shortest = 1e9f, alpha = r->color.a;
  int changes = 0;
  for (int i = 0; i < 1200; ++i) {
    frames();
    now += eng::Time::deltaTime();
    // Any difference in alpha counts as a change, so a gradual fade would show up as very short
    // phases.
    if (r->color.a == alpha) continue;
    alpha = r->color.a;
    // The first change has no earlier one to measure from, so it only sets the starting time.
    if (changes++ > 0) shortest = std::min(shortest, now - lastChange);
    lastChange = now;
  }
  // Without enough changes, shortest would keep its huge starting value and the next check would
  // pass without proving anything.
  EXPECT_GT(changes, 10);
  EXPECT_GE(shortest, vet::BlinkEffect::kMinWait - 0.001f);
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
  // Being a child of the spot is what makes the drum its instrument; parting them later silences
  // the music.
  GameObject* drum = make("Drum", {}, spot);
  frames();
  EXPECT_FALSE(music->audible());
  engine.settings().set("Music", 1);
  frames();
  EXPECT_TRUE(music->audible());
  vet::GameManager::Instance().HandlingInstrumentSounds = true;
  frames();
  EXPECT_FALSE(music->audible());
  // The manager is reached through a shared instance, so the flag is put back, and the music has
  // to return with it.
  vet::GameManager::Instance().HandlingInstrumentSounds = false;
  frames();
  EXPECT_TRUE(music->audible());
  drum->setParent(nullptr);
  frames();
  EXPECT_FALSE(music->audible());
}

}  // namespace
}  // namespace worldtest

namespace worldtest {
namespace {

TEST_F(Party, AStringKeepsItsStartAndFollowsItsEndAndAThreadFollowsAllItsPoints) {
  GameObject* start = make("Start", {1, 1, 0});
  GameObject* end = make("End", {2, 2, 0});
  GameObject* s = make("String");
  s->setActive(false);
  auto* line = s->addComponent<eng::LineRenderer>();
  auto* draw = s->addComponent<vet::LineDraw>();
  draw->StartingPoint = start;
  draw->EndingPoint = end;
  GameObject* t = make("Thread");
  t->setTag("Thread");
  t->setActive(false);
  auto* threadLine = t->addComponent<eng::LineRenderer>();
  t->addComponent<vet::ThreadRenderer>()->arrayOfThreadPoints = {start, end, make("Third", {3, 0, 0})};
  s->setActive(true);
  t->setActive(true);
  frames();
  start->setPosition({-1, -1, 0});
  end->setPosition({4, 4, 0});
  frames();
  // The string took its start point when it became active: moving Start to (-1, -1) leaves (1, 1)
  // in place, while the other end follows to (4, 4).
  expectNear(line->getPosition(0), {1, 1, 0});
  expectNear(line->getPosition(1), {4, 4, 0});
  ASSERT_EQ(threadLine->positionCount(), 3);
  expectNear(threadLine->getPosition(0), {-1, -1, 0});
  expectNear(threadLine->getPosition(2), {3, 0, 0});

  pressable("Kite", {0, 3, 0})->addComponent<vet::ThreadHandler>();
  press({0, 3, 0});
  // A press and release on the kite reaches the line tagged Thread and moves it to the drag layer.
  release();
  EXPECT_EQ(threadLine->sortingLayerName, "Drag_Layer");
  EXPECT_EQ(line->sortingLayerName, "Default");  // not a thread
}

}  // namespace
}  // namespace worldtest
