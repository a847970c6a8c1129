/*
 * Runs two processes that meet in isEmpty: juicing needs an empty jug, pouring a filled one.
 * onUpdate starts juicing from a press, and the end of the juice's fade calls juiced(), which
 * fills the jug and unlocks the parts that startJuicing() locked. StartFilling, EmptyMe and
 * StopFilling then tilt the jug, drain it by elapsed time and set it upright. setLayer carries the
 * fruit's kind from the start of juicing to the colour of the pour.
 */
#include "game/gadgets/JucierMachine.h"

#include <algorithm>

#include "engine/api/Content.h"
#include "engine/api/Core.h"
#include "engine/api/Input.h"
#include "engine/api/Systems.h"
#include "engine/api/Tween.h"
#include "game/containers/LockerObject.h"
#include "game/containers/StoredObjects.h"
#include "game/foundation/SoundManager.h"

namespace vet {

ENG_COMPONENT(JucierMachine) {
  t.field("myChild", &JucierMachine::myChild);
  t.field("JucierChild", &JucierMachine::JucierChild);
  t.field("button", &JucierMachine::button);
  t.field("Cap", &JucierMachine::Cap);
  t.field("juiceLayer", &JucierMachine::juiceLayer);
  t.field("JUG", &JucierMachine::JUG);
  t.field("JUGCollider", &JucierMachine::JUGCollider);
  t.field("jucieLayeimages", &JucierMachine::jucieLayeimages);
  t.field("jucieGlassLayerimages", &JucierMachine::jucieGlassLayerimages);
  t.field("ParticleColor", &JucierMachine::ParticleColor);
  t.field("pouring", &JucierMachine::pouring);
  t.field("JucierSound", &JucierMachine::JucierSound);
}

namespace {
bool occupied(const eng::Handle<eng::GameObject>& point) { return point && point->childCount() > 0; }

template <class T>
const T* at(const std::vector<T>& list, int i) {
  // An index outside the list gives null, so a per-kind list that is too short leaves the picture
  // or colour as it was.
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}
}  // namespace

int JucierMachine::KindOf(const std::string& tag) {
  static const char* const kKinds[] = {"Apple", "Banana", "Orange", "Melon"};
  for (int i = 0; i < 4; ++i)
    if (tag == kKinds[i]) return i;
  return -1;
}

eng::SpriteRenderer* JucierMachine::juice() const {
  return juiceLayer ? juiceLayer->getComponent<eng::SpriteRenderer>() : nullptr;
}

void JucierMachine::onStart() {
  myCollider = gameObject().getComponent<eng::Collider>();
  isEmpty = true;
  if (JUGCollider) JUGCollider->setActive(false);
}

void JucierMachine::onUpdate() {
  eng::Input& input = eng::system<eng::Input>();
  if (input.primaryDown()) {
    eng::Vec2 p = StoredObjects::PointerWorld();
    // The enabled() test blocks a second press while juicing, since startJuicing() switches this
    // collider off until juiced().
    if (myCollider && myCollider->enabled() && myCollider->bounds().contains(p) && occupied(myChild) &&
        occupied(JucierChild) && isEmpty)
      startJuicing();
    // The spout pours only while a finger holds the jug on its stand or carries it.
    auto* jugBox = JUG ? JUG->getComponent<eng::Collider>() : nullptr;
    if (jugBox && jugBox->bounds().contains(p) && JUGCollider) JUGCollider->setActive(true);
  }
  if (input.primaryUp() && JUGCollider && JUGCollider->activeSelf()) JUGCollider->setActive(false);
  // A landing may cut the tilt back short (it stops the jug's tweens): a jug that is not pouring stands up.
  if (JUG && !tilted_ && JUG->rotation() != 0 && eng::Tween::countOn(*JUG) == 0) JUG->setRotation(0);
}

// Relies on the checks in onUpdate: myCollider and the fruit on JucierChild are used here without
// a test.
void JucierMachine::startJuicing() {
  juicing_ = true;
  myCollider->setEnabled(false);
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlayEffect(JucierSound);
  eng::GameObject* fruit = JucierChild->child(0);
  if (int kind = KindOf(fruit->tag()); kind >= 0) setLayer = kind;
  if (eng::SpriteRenderer* layer = juice()) {
    layer->color = {1, 1, 1, 0};
    // The full height is set at once while alpha is 0, so the juice appears by fading and not by
    // rising.
    layer->size.y = kFull;
    if (const auto* picture = at(jucieLayeimages, setLayer)) layer->sprite = *picture;
  }
  if (button) button->flipX = true;
  if (auto* jug = JUG ? JUG->getComponent<Interactable>() : nullptr) jug->isAllowToDrag = false;
  if (Cap) {
    Cap->CurrentState(lockerState::close);
    Cap->setEnabled(false);
  }
  // The callback runs kJuiceSeconds later, so it holds a handle and checks that the machine still
  // exists.
  eng::Handle<JucierMachine> self(this);
  if (eng::SpriteRenderer* layer = juice()) {
    eng::Tween::fade(*layer, 1, kJuiceSeconds).onComplete([self] {
      if (self) self->juiced();
    });
  } else {
    // Without a juice sprite there is no fade to wait for, and the juicing ends within the same
    // call.
    juiced();
  }
}

void JucierMachine::juiced() {
  juicing_ = false;
  // Checked again because the fruit point may have changed during the fade.
  if (occupied(JucierChild))
    if (auto* fruit = JucierChild->child(0)->getComponent<Interactable>()) fruit->ResetMe();
  isEmpty = false;
  eng::Log::info("The juice is ready");
  if (auto* jug = JUG ? JUG->getComponent<Interactable>() : nullptr) jug->isAllowToDrag = true;
  if (button) button->flipX = false;
  if (Cap) Cap->setEnabled(true);
  if (myCollider) myCollider->setEnabled(true);
  if (pouring)
    if (const auto* colour = at(ParticleColor, setLayer)) pouring->startColor = *colour;
}

void JucierMachine::StartFilling() {
  if (isEmpty || !JUG) return;
  // Each tilt keeps its own number. If this start makes pour_ 1 and a stop makes it 2 before the
  // tilt ends, the callback compares 2 with 1 and the particles stay off.
  unsigned pour = ++pour_;
  tilted_ = true;
  eng::Handle<JucierMachine> self(this);
  eng::Tween::rotate(*JUG, kPourAngle, kTiltSeconds).onComplete([self, pour] {
    if (self && self->pour_ == pour && self->pouring) self->pouring->play();
  });
}

void JucierMachine::StopFilling() {
  ++pour_;
  if (pouring) pouring->stop();
  // Only a tilted jug gets the tween back. Clearing tilted_ afterwards lets onUpdate straighten
  // the jug if that tween is cut short.
  if (JUG && tilted_) eng::Tween::rotate(*JUG, 0, kUprightSeconds);
  tilted_ = false;
}

void JucierMachine::EmptyMe() {
  eng::SpriteRenderer* layer = juice();
  // A full jug lasts 5.4 s (0.54 / 0.1). The call that brings the height to 0 leaves isEmpty
  // false; the next one sets it and logs once.
  if (layer && layer->size.y > 0) layer->size.y = std::max(0.f, layer->size.y - kFlow * eng::Time::deltaTime());
  else if (!isEmpty) {
    isEmpty = true;
    eng::Log::info("The jug is empty");
  }
}

}  // namespace vet
