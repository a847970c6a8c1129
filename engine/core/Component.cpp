/*
 * Keeps a component's enabled flag and passes its timed work to the SequenceScheduler. Lifecycle
 * hears of a changed flag only when the object is active in a live scene; otherwise the flag is
 * just stored.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Running.h"
#include "engine/core/Scene.h"
#include "engine/core/SequenceScheduler.h"

namespace eng {

Component::~Component() { markDead(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Lifecycle* lifecycle = Running<Lifecycle>::get();
  if (!gameObject_ || !lifecycle) return;
  Scene* s = gameObject_->scene();
  if (!s || !s->live() || !gameObject_->activeInHierarchy()) return;
  if (enabled) lifecycle->activateComponent(*this);
  else lifecycle->deactivateComponent(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

// attach() fills type_; before that, the lookup goes by the object's dynamic class.
const ComponentType* Component::type() const { return type_ ? type_ : ComponentType::of(typeid(*this)); }

std::string Component::typeName() const {
  const ComponentType* t = type();
  return t ? t->name : std::string("?");
}

void Component::startSequence(Sequence sequence) {
  if (SequenceScheduler* sequences = Running<SequenceScheduler>::get()) sequences->start(*this, std::move(sequence));
}

void Component::invoke(std::string operation, float seconds) { startSequence(invokeLater(std::move(operation), seconds)); }

// The name is taken by value so that it lives in the coroutine frame across the wait. The
// operation is looked up only afterwards, so a wrong name shows as a warning after the delay.
Sequence Component::invokeLater(std::string operation, float seconds) {
  co_await WaitSeconds{seconds};
  const ComponentType* t = type();
  if (!t || !t->callWithoutArgument(*this, operation)) Log::warning("invoke: " + typeName() + " has no operation " + operation);
}

}  // namespace eng
