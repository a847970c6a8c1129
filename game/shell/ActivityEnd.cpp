#include "game/shell/ActivityEnd.h"

#include <algorithm>

#include "engine/api/Anim.h"
#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Render.h"
#include "engine/api/Systems.h"
#include "game/foundation/ActivityCatalogue.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/PulseHint.h"
#include "game/foundation/SoundManager.h"
#include "game/shell/LoadingMenuScene.h"
#include "game/shell/RateRequest.h"
#include "game/vettools/ObjectSteps.h"

namespace vet {
namespace {

using Ref = eng::Handle<eng::GameObject>;

constexpr float kCheerAt = 0.35f;  // the cheer comes in after the end's own chime has begun
// Confetti: soft colours of the game's palette, one emitter each, spread over the top of the view.
constexpr eng::Color kConfetti[] = {
    {1, 0.56f, 0.69f, 1}, {0.49f, 0.85f, 0.65f, 1}, {1, 0.84f, 0.31f, 1}, {0.56f, 0.74f, 1, 1}};
constexpr int kConfettiStrips = 8;
constexpr const char* kConfettiLayer = "Drag_Layer";
constexpr int kConfettiOrder = 45;  // over the end's stars

// The animal's cheer clip: the one named kCheerClip that a part's AnimationPlayer holds (the scene puts it on
// the first part), or none.
std::shared_ptr<eng::AnimationClip> cheerOf(const std::vector<Ref>& animal) {
  for (const Ref& part : animal)
    if (part)
      if (auto* player = part->getComponent<eng::AnimationPlayer>())
        for (const auto& clip : player->clips)
          if (clip && clip->name == ActivityEnd::kCheerClip) return clip;
  return nullptr;
}

// Every part plays the cheer (a relative clip: each leaps from where it stands and lands there), so parts that
// are separate objects move as one.
void cheer(const std::vector<Ref>& animal) {
  std::shared_ptr<eng::AnimationClip> clip = cheerOf(animal);
  if (!clip) {
    eng::Log::warning(std::string("Happy end: the animal has no \"") + ActivityEnd::kCheerClip + "\" clip");
    return;
  }
  for (const Ref& part : animal) {
    if (!part) continue;
    auto* player = part->getComponent<eng::AnimationPlayer>();
    if (!player) {
      player = part->addComponent<eng::AnimationPlayer>();
      player->playOnStart = false;
    }
    player->clip = clip;
    player->play();
  }
}

void confetti() {
  eng::Scene* scene = eng::system<eng::SceneManager>().active();
  eng::Camera* camera = eng::Camera::main();
  if (!scene || !camera) return;
  const eng::Vec3 eye = camera->gameObject().position();
  eng::GameObject* root = scene->createObject("Confetti");
  root->setPosition({eye.x, eye.y + camera->orthographicSize + 0.3f, 0});
  const int colours = static_cast<int>(std::size(kConfetti));
  for (int i = 0; i < kConfettiStrips; ++i) {
    eng::GameObject* strip = scene->createObject("ConfettiStrip", root);
    const float across = (static_cast<float>(i) + 0.5f) / kConfettiStrips - 0.5f;
    strip->setLocalPosition({across * 2 * camera->halfWidth(), 0, 0});
    auto* p = strip->addComponent<eng::ParticleSystem>();
    p->startColor = kConfetti[i % colours];
    p->burst = 8;
    p->rate = 12;
    p->duration = 1.2f;
    p->lifetime = 2.0f;
    p->speed = 5;
    p->direction = -90;
    p->spread = 50;
    p->gravity = -3;
    p->startSize = 0.24f;
    p->sortingLayerName = kConfettiLayer;
    p->sortingOrder = kConfettiOrder;
    p->play();
  }
}

eng::Sequence celebration(Ref next) {
  co_await eng::WaitSeconds{kCheerAt};
  SoundManager::EffectNamed(ActivityEnd::kCheerSound);
  co_await eng::WaitSeconds{ActivityEnd::kCelebrationSeconds - kCheerAt};
  if (next) {
    if (!next->getComponent<PulseHint>()) next->addComponent<PulseHint>();
    next->setActive(true);
  }
  eng::Log::info("Happy end: celebrated");
  RateRequest::Ask();
}

eng::Sequence leaveAfterDelay() {
  co_await eng::WaitSeconds{ActivityEnd::kLeaveDelay};
  ActivityEnd::BackToHub();
}

// The catalogue row of the activity ending here, if any.
const ActivityCatalogue::Row* endingRow() {
  const std::optional<Activity> ending = ActivityEnd::Ending();
  return ending ? ActivityCatalogue::Get().row(Code(*ending)) : nullptr;
}

// Writes the progress of the activity ending here when the catalogue writes it at that moment.
void writeProgressAt(bool finale) {
  const ActivityCatalogue::Row* row = endingRow();
  if (row && row->progressAtFinale == finale) ActivityEnd::WriteProgress(*ActivityEnd::Ending());
}

}  // namespace

void ActivityEnd::WriteProgress(Activity finished) {
  const int k = Code(finished);
  GameManager& game = GameManager::Instance();
  game.SelectedLevel = std::min(k + 1, ActivityCatalogue::Get().count() - 1);
  game.addcount = k + 1;
}

std::optional<Activity> ActivityEnd::Ending() {
  const eng::Scene* scene = eng::system<eng::SceneManager>().active();
  if (!scene) return std::nullopt;
  return ActivityCatalogue::Get().endingIn(scene->name(), GameManager::Instance().CatergorySelection);
}

void ActivityEnd::Finish(eng::Component& owner) {
  writeProgressAt(false);
  Leave(owner);
}

void ActivityEnd::BackToHub() { LoadingMenuScene::GoTo(kHubScene); }

void ActivityEnd::Leave(eng::Component& owner) {
  SoundManager::Effect(&SoundManager::NormalButtonSound);
  owner.startSequence(leaveAfterDelay());
}

eng::Handle<eng::GameObject> ActivityEnd::Find(const char* name) { return eng::system<eng::SceneManager>().find(name); }

void ActivityEnd::Celebrate(eng::Component& owner, const eng::Handle<eng::ParticleSystem>& taskComplete,
                            const std::vector<Ref>& animal, const Ref& nextButton) {
  writeProgressAt(true);
  ObjectSteps::Play(taskComplete);
  const ActivityCatalogue::Row* row = endingRow();
  if (!row || row->winSoundAtFinale) SoundManager::Effect(&SoundManager::winSound);
  if (nextButton) nextButton->setActive(false);  // it comes in when the celebration is over
  cheer(animal);
  confetti();
  owner.startSequence(celebration(nextButton));
}

}  // namespace vet
