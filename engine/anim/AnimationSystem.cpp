/*
 * Gathers the enabled animating components of the running scenes into a list of handles, then
 * advances each one by the frame's game time. Gathering ends before the first advance, since
 * events fired there may change the objects being walked.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Running.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace eng {
namespace {

bool animates(Component& c) {
  return dynamic_cast<Animator*>(&c) || dynamic_cast<AnimationPlayer*>(&c) || dynamic_cast<ParticleSystem*>(&c);
}

}  // namespace

void AnimationSystem::collect(GameObject& root) {
  stack_.clear();
  stack_.push_back(&root);
  while (!stack_.empty()) {
    GameObject* o = stack_.back();
    stack_.pop_back();
    if (!o->activeSelf() || o->destroyPending()) continue;
    for (const auto& c : o->components())
      if (c->enabled() && animates(*c)) work_.emplace_back(c.get());
    // Pushed last to first, so the first child is popped next and the walk keeps child order.
    for (std::size_t i = o->childCount(); i-- > 0;) stack_.push_back(o->child(i));
  }
}

void AnimationSystem::update(float gameDelta) {
  const SceneManager* scenes = Running<SceneManager>::get();
  if (!scenes) return;
  work_.clear();
  for (Scene* scene : scenes->running())
    for (const auto& root : scene->roots())
      if (root->activeInHierarchy()) collect(*root);
  for (auto& h : work_) {
    Component* c = h.get();
    // An earlier advance may have destroyed or switched off this component, so both are checked
    // again at its turn.
    if (!c || !c->isActiveAndEnabled()) continue;
    if (auto* animator = dynamic_cast<Animator*>(c)) animator->advance(gameDelta);
    else if (auto* player = dynamic_cast<AnimationPlayer*>(c)) player->advance(gameDelta);
    else if (auto* particles = dynamic_cast<ParticleSystem*>(c)) particles->advance(gameDelta);
  }
}

}  // namespace eng
