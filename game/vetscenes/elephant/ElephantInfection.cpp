#include "game/vetscenes/elephant/ElephantInfection.h"

#include <string>
#include <utility>

#include "engine/api/Anim.h"
#include "engine/api/Core.h"
#include "engine/api/Physics.h"
#include "engine/api/Tween.h"
#include "game/foundation/IdleHint.h"
#include "game/foundation/SoundManager.h"
#include "game/vetscenes/elephant/GeneralElephantWork.h"
#include "game/vettools/AllToolDrag.h"
#include "game/vettools/ObjectSteps.h"
#include "game/vettools/TrimCollision.h"

namespace vet {

using Hub = GeneralElephantWork;

namespace {
// The trimmer's art is larger than the other tools': it rests a little higher, drawn whole above the edge.
constexpr eng::Vec3 kTrimmerIn{Hub::kToolIn.x, Hub::kToolIn.y + 0.15f, 0};
}  // namespace

void ElephantInfection::Start() {
  SoundManager::Effect(&SoundManager::ArrowSound);
  // The close-up waits, folded to nothing, for the end of the examination.
  ObjectSteps::Show(hub.Pop);
  startSequence(hub.BringTool(hub.MAgnify, Hub::kToolIn, hub.PLaceArea));
}

void ElephantInfection::PopUpWork() {
  if (!hub.MAgnify) return;
  eng::GameObject& glass = *hub.MAgnify;
  AllToolDrag::RemoveFrom(glass);
  IdleHint::Stop();
  eng::Tween::moveLocal(glass, kGlassExamining, Hub::kMove).ease(eng::Ease::OutBounce);
  ObjectSteps::Hide(hub.Arrow2);
  if (glass.childCount() > 0) glass.child(0)->setActive(true);
  startSequence(wait());
}

// The glass has had its look: it leaves, and the trunk close-up opens with the hands on the bubbles.
eng::Sequence ElephantInfection::wait() {
  co_await eng::WaitSeconds{1};
  hub.Celebrate();
  SoundManager::Effect(&SoundManager::ArrowSound);
  co_await Hub::MoveTo(hub.MAgnify, Hub::kToolOut).finished();
  ObjectSteps::ScaleTo(hub.Pop, 1, Hub::kMove, eng::Ease::OutBounce);
  ObjectSteps::Show(hub.Hand1);
  ObjectSteps::Show(hub.Hand2);
  ObjectSteps::Play(hub.NoseParticle);
  WaitForBubble();
}

void ElephantInfection::TrimmerComes() {
  if (hub.count != kBubbles) return;
  ObjectSteps::Show(hub.MOuse);
  SoundManager::Effect(&SoundManager::ArrowSound);
  startSequence(trimmerIn());
}

eng::Sequence ElephantInfection::trimmerIn() {
  co_await Hub::MoveTo(hub.Trimmer, kTrimmerIn).finished();
  Hub::MakeDraggable(hub.Trimmer);
  hub.count = kTrimmerReady;
  WaitForTuft();
}

void ElephantInfection::TrimmerBAck() {
  if (hub.Trimmer) AllToolDrag::RemoveFrom(*hub.Trimmer);
  IdleHint::Stop();
  hub.Celebrate();
  startSequence(trimmerOut());
}

eng::Sequence ElephantInfection::trimmerOut() {
  co_await Hub::MoveTo(hub.Trimmer, Hub::kToolOut).finished();
  SoundManager::Effect(&SoundManager::ArrowSound);
  hub.Tweezers().BringIn(false);
}

namespace {

// Whether `o` still takes touches: it has a collider that is not on its way out. A popped bubble's collider
// is destroyed at the end of the frame of its tap, after the tap has asked for the next hint.
bool takesTouches(const eng::GameObject& o) {
  const auto* box = o.getComponent<eng::BoxCollider>();
  return box && !box->destroyPending();
}

// The first child of the close-up with `tag` that still takes contacts and is not `except`.
eng::Handle<eng::GameObject> pending(const eng::Handle<eng::GameObject>& popup, const std::string& tag,
                                     const eng::GameObject* except) {
  if (!popup) return {};
  for (std::size_t i = 0; i < popup->childCount(); ++i) {
    eng::GameObject* o = popup->child(i);
    if (o != except && o->compareTag(tag) && takesTouches(*o)) return o;
  }
  return {};
}

}  // namespace

void ElephantInfection::WaitForBubble() {
  const std::pair<const char*, eng::Handle<eng::GameObject> Hub::*> bubbles[] = {{kBubble1, &Hub::Hand1},
                                                                                 {kBubble2, &Hub::Hand2}};
  for (const auto& [name, hand] : bubbles) {
    eng::GameObject* bubble = hub.Pop ? hub.Pop->find(name) : nullptr;
    if (bubble && takesTouches(*bubble)) return IdleHint::WaitForTap(bubble, hub.*hand);
  }
  IdleHint::Stop();
}

void ElephantInfection::WaitForTuft(const eng::GameObject* trimmed) {
  if (auto tuft = pending(hub.Pop, TrimCollision::kTuftTag, trimmed)) IdleHint::WaitForDrag(hub.Trimmer, tuft);
  else IdleHint::Stop();
}

}  // namespace vet
