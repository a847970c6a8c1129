#include "engine/core/Component.h"

#include "engine/content/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SequenceScheduler.h"

namespace eng {

Component::~Component() { markDead(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!gameObject_ || !Engine::exists()) return;
  Scene* s = gameObject_->scene();
  if (!s || !s->live() || !gameObject_->activeInHierarchy()) return;
  if (enabled) Engine::get().activateComponent(*this);
  else Engine::get().deactivateComponent(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

const TypeInfo* Component::typeInfo() const { return type_ ? type_ : Registry::find(typeid(*this)); }

std::string Component::typeName() const {
  const TypeInfo* t = typeInfo();
  return t ? t->name : std::string("?");
}

void Component::startSequence(Sequence sequence) {
  if (!Engine::exists()) return;
  Engine::get().sequences().start(*this, std::move(sequence));
}

void Component::invoke(std::string operation, float seconds) { startSequence(invokeLater(std::move(operation), seconds)); }

Sequence Component::invokeLater(std::string operation, float seconds) {
  co_await WaitSeconds{seconds};
  const TypeInfo* t = typeInfo();
  if (!t || !t->call(*this, operation, {})) Log::warning("invoke: " + typeName() + " has no operation " + operation);
}

}  // namespace eng
