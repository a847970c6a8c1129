/*
 * Maintains the object tree, its transforms and the effect of both on component activity. A parent
 * owns its children, a Scene owns the roots, and scene() reads only the root's scene_. World
 * values are worked out on each call by climbing the parents, with nothing cached. Changes of flag
 * or parent note activeInHierarchy() beforehand, and refreshActivity passes a difference on to
 * Lifecycle.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Running.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace eng {
namespace {

// Turns about z and leaves z alone: (1, 0) by 90 degrees becomes (0, 1).
Vec3 rotateZ(Vec3 v, float degrees) {
  float r = degrees * kDegToRad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// An axis scaled to zero cannot be inverted; it yields 0 instead of infinity or NaN.
float safeDiv(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  markDead();
  // Clearing by hand fixes the order: components go before children, however the members are
  // declared.
  components_.clear();
  children_.clear();
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  // Must be read before the flag changes, or refreshActivity would see no difference.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  refreshActivity(was);
}

void GameObject::refreshActivity(bool wasActive) {
  bool now = activeInHierarchy();
  // Switching on an object below an inactive parent ends here, as nothing changes in the
  // hierarchy.
  if (now == wasActive) return;
  Scene* s = scene();
  Lifecycle* lifecycle = Running<Lifecycle>::get();
  if (!s || !s->live() || !lifecycle) return;
  // Walk a snapshot: hooks may add or destroy objects.
  std::vector<Handle<GameObject>> subtree;
  // Children are pushed in reverse so they pop in list order: with children A and B, the visit is
  // this, A and its subtree, then B. Children that are switched off are left out, since their
  // activity is the same before and after.
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    subtree.emplace_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
      if ((*it)->activeSelf_) stack.push_back(it->get());
  }
  for (auto& h : subtree) {
    // A handle is empty here when an earlier hook destroyed its object.
    if (!h) continue;
    std::vector<Handle<Component>> comps;
    for (auto& c : h->components_) comps.emplace_back(c.get());
    for (auto& c : comps) {
      if (!c) continue;
      if (now) lifecycle->activateComponent(*c);
      else lifecycle->deactivateComponent(*c);
    }
  }
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // never under one's own subtree
  // World values, activity and scene are all read through the old parent, so they must be taken
  // before detach().
  Vec3 worldPos = position();
  float worldRot = rotation();
  Vec3 worldScale = lossyScale();
  bool wasActive = activeInHierarchy();
  Scene* targetScene = parent ? parent->scene() : scene();

  std::unique_ptr<GameObject> self = detach();
  // An object with neither parent nor scene has no owner to take it from, and stays as it is.
  if (!self) return;
  if (parent) {
    parent_ = parent;
    scene_ = nullptr;
    parent->children_.push_back(std::move(self));
  } else if (targetScene) {
    targetScene->adoptRoot(std::move(self));
  }
  if (keepWorld) {
    setPosition(worldPos);
    setRotation(worldRot);
    Vec3 ps = parent ? parent->lossyScale() : Vec3{1, 1, 1};
    // Divides per axis, the inverse of lossyScale(): a world scale of 3 under a parent scale of 2
    // gives 1.5.
    localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
  }
  refreshActivity(wasActive);
}

// Ownership passes to the caller; dropping the result destroys the object and its subtree.
std::unique_ptr<GameObject> GameObject::detach() {
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
  }
  if (scene_) {
    Scene* s = scene_;
    scene_ = nullptr;
    return s->releaseRoot(this);
  }
  return nullptr;
}

// Follows names such as "Arm/Hand" through direct children, inactive ones included. Among equal
// names the first child is taken with no second try, and an empty path returns this object.
GameObject* GameObject::find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

GameObject* GameObject::findInSubtree(std::string_view name) {
  // Skips the whole subtree, children included.
  if (destroyPending_) return nullptr;  // already on its way out: a search must find what stays
  if (name_ == name) return this;
  for (auto& c : children_)
    if (GameObject* f = c->findInSubtree(name)) return f;
  return nullptr;
}

Scene* GameObject::scene() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->scene_;
}

std::string GameObject::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

std::size_t GameObject::siblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (s[i].get() == this) return i;
  return 0;
}

// The order is scale, rotate, move. With scale 2, rotation 90 and position (5, 0), the point (1,
// 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec3 GameObject::transformPoint(Vec3 local) const {
  Vec3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
  Vec3 inParent = rotateZ(scaled, localRotation_) + localPosition_;
  return parent_ ? parent_->transformPoint(inParent) : inParent;
}

// Undoes transformPoint in the opposite order, starting from the outermost parent.
Vec3 GameObject::inverseTransformPoint(Vec3 world) const {
  Vec3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
  Vec3 v = rotateZ(inParent - localPosition_, -localRotation_);
  return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

Vec3 GameObject::position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }

void GameObject::setPosition(Vec3 world) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
}

// Angles are summed without wrapping, so 270 under 180 reads 450.
float GameObject::rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }

void GameObject::setRotation(float worldDegrees) {
  localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

// Multiplies per axis and ignores rotation, so it is only approximate where a turned child sits
// under an uneven scale.
Vec3 GameObject::lossyScale() const {
  if (!parent_) return localScale_;
  Vec3 p = parent_->lossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Component* GameObject::attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  if (!raw->type_) raw->type_ = ComponentType::of(typeid(*raw));
  components_.push_back(std::move(component));
  Scene* s = scene();
  Lifecycle* lifecycle = Running<Lifecycle>::get();
  // In a live scene the component is activated before attach returns, so fields the caller sets
  // afterwards come too late for that step.
  if (s && s->live() && activeInHierarchy() && lifecycle) lifecycle->activateComponent(*raw);
  return raw;
}

bool GameObject::keepAcrossLoads() const {
  const SceneManager* scenes = Running<SceneManager>::get();
  return scenes && scenes->isKept(*this);
}

}  // namespace eng
