/*
 * Resolves a parsed target against the running scenes, first to an object and then to a place on
 * the screen. Object searches walk a freshly built list and take the first match, so scene order
 * decides between equals. An object's point is the centre of its screen bounds, which come from
 * its collider, sprite, UI rectangle or bare position, in that order. Failures come back as null
 * or nullopt, with the reason in `why` when the caller passed one.
 */
#include "engine/script/TargetFinder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/platform/PlatformOverlay.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/script/ScriptHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

void say(std::string* why, std::string text) {
  if (why) *why = std::move(text);
}

// The collider that stands for the object: the first enabled one, else the first.
const Collider* mainCollider(const GameObject& object) {
  // A disabled collider still gives a usable place; null means the object has no collider at all.
  std::vector<Collider*> colliders = object.getComponents<Collider>();
  for (Collider* c : colliders)
    if (c->enabled()) return c;
  return colliders.empty() ? nullptr : colliders.front();
}

bool hasEnabledCollider(const GameObject& object) {
  for (Collider* c : object.getComponents<Collider>())
    if (c->enabled()) return true;
  return false;
}

// Bounds holds a centre and half sizes, so the union is taken on corners and converted back: x
// ranges 0 to 4 and 2 to 10 give 0 to 10, stored as centre 5 and half size 5.
Bounds unite(const Bounds& a, const Bounds& b) {
  Vec2 lo{std::min(a.min().x, b.min().x), std::min(a.min().y, b.min().y)};
  Vec2 hi{std::max(a.max().x, b.max().x), std::max(a.max().y, b.max().y)};
  return {(lo + hi) / 2, (hi - lo) / 2};
}

Bounds fromScreenRect(const ScreenRect& r) { return {{r.x + r.w / 2, r.y + r.h / 2}, {r.w / 2, r.h / 2}}; }

// The argument forms a written button argument may have been bound with: `(2)` matches 2, 2.0 and "2".
std::vector<OpArg> argumentForms(const ScriptTarget& t) {
  // No written argument matches only a binding without one; it is not a wildcard.
  if (t.argumentText.empty()) return {OpArg{}};
  std::vector<OpArg> forms{t.argument};
  if (const int* i = std::get_if<int>(&t.argument)) forms.emplace_back(static_cast<float>(*i));
  // Text that reads as no number is already in the list as a string, so it is not added twice.
  if (!std::holds_alternative<std::string>(t.argument)) forms.emplace_back(t.argumentText);
  return forms;
}

}  // namespace

// Objects waiting to be destroyed are left out, but inactive ones are not filtered here, so each
// search applies its own activity rule. The pointers are not owned; keep a Handle instead of one
// of them across frames.
std::vector<GameObject*> TargetFinder::objects() const {
  std::vector<GameObject*> out;
  for (Scene* scene : engine_.scenes().running())
    for (GameObject* o : scene->allObjects())
      if (!o->destroyPending()) out.push_back(o);
  return out;
}

GameObject* TargetFinder::find(const ScriptTarget& t, std::string* why) const {
  switch (t.kind) {
    case ScriptTarget::Kind::Name: return findByName(t.name, why);
    case ScriptTarget::Kind::Tag: return findByTag(t.name, why);
    case ScriptTarget::Kind::Path: return findByPath(t, why);
    case ScriptTarget::Kind::Field: return findByField(t, why);
    case ScriptTarget::Kind::Button: return findButton(t, why);
    case ScriptTarget::Kind::World:
    case ScriptTarget::Kind::Screen:
    case ScriptTarget::Kind::Overlay: say(why, t.text + " is a point, not an object"); return nullptr;
  }
  return nullptr;
}

// May return an inactive object, which lets a condition ask about it; code that needs a visible
// target must test activeInHierarchy() itself.
GameObject* TargetFinder::findByName(const std::string& name, std::string* why) const {
  for (GameObject* o : objects())
    if (o->name() == name) return o;
  say(why, "no object named \"" + name + "\"");
  return nullptr;
}

GameObject* TargetFinder::findByTag(const std::string& tag, std::string* why) const {
  // An object that fails any of the three tests is passed over, so a later one with the same tag
  // can still match.
  for (GameObject* o : objects())
    if (o->compareTag(tag) && o->activeInHierarchy() && hasEnabledCollider(*o)) return o;
  say(why, "no active object tagged \"" + tag + "\" with an enabled collider");
  return nullptr;
}

GameObject* TargetFinder::findByPath(const ScriptTarget& t, std::string* why) const {
  GameObject* o = findByName(t.name, why);
  std::string reached = t.name;
  for (const std::string& name : t.children) {
    // Covers a missing first object as well as a missing child in the round before; in both cases
    // the reason is already set.
    if (!o) return nullptr;
    GameObject* next = nullptr;
    // The first child of that name is final: if it lacks the next name, its namesakes are not
    // tried.
    for (const auto& child : o->children())
      if (child->name() == name && !child->destroyPending()) {
        next = child.get();
        break;
      }
    // Said before `reached` grows, so for path:Lion/Arm/Hand without a Hand the message names
    // "Lion/Arm" as the parent.
    if (!next) say(why, reached + " has no child named \"" + name + "\"");
    o = next;
    reached += "/" + name;
  }
  return o;
}

GameObject* TargetFinder::findByField(const ScriptTarget& t, std::string* why) const {
  const Component* owner = nullptr;
  for (GameObject* o : objects()) {
    for (auto& c : o->components()) {
      // Components that are no longer alive or have no registered type are skipped. Activity of
      // the object is not tested, so a component on an inactive object can be the owner.
      const TypeInfo* type = c->alive() ? Registry::typeOf(*c) : nullptr;
      if (type && type->name == t.name) {
        owner = c.get();
        break;
      }
    }
    if (owner) break;
  }
  if (!owner) {
    say(why, "no live " + t.name + " component");
    return nullptr;
  }
  const FieldInfo* field = Registry::typeOf(*owner)->field(t.member);
  if (!field) {
    say(why, t.name + " has no field " + t.member);
    return nullptr;
  }
  // A field with no object accessor counts as referring to 0 objects and fails the range check
  // below, as an empty list does.
  std::vector<GameObject*> referred = field->objects ? field->objects(*owner) : std::vector<GameObject*>{};
  // No written index means the first element.
  std::size_t index = t.index < 0 ? 0 : static_cast<std::size_t>(t.index);
  if (index >= referred.size()) {
    say(why, t.name + "." + t.member + " refers to " + std::to_string(referred.size()) + " object(s)");
    return nullptr;
  }
  GameObject* o = referred[index];
  if (!o || o->destroyPending()) {
    // Drops the kind prefix, so the message reads like "Menu.items[1] is empty".
    say(why, t.text.substr(t.text.find(':') + 1) + " is empty");
    return nullptr;
  }
  return o;
}

GameObject* TargetFinder::findButton(const ScriptTarget& t, std::string* why) const {
  std::vector<OpArg> forms = argumentForms(t);
  for (GameObject* o : objects()) {
    if (!o->activeInHierarchy()) continue;
    for (Button* b : o->getComponents<Button>()) {
      if (!b->enabled()) continue;
      // One button is tried with every form before the next button, so screen order of objects
      // outranks the form that matched.
      for (const OpArg& arg : forms)
        if (b->bindsTo(t.name, t.member, arg)) return o;
    }
  }
  say(why, "no active button bound to " + t.text.substr(t.text.find(':') + 1));
  return nullptr;
}

std::optional<Vec2> TargetFinder::worldToScreen(Vec2 world) const {
  Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  return camera->worldToScreen(Vec3(world)).xy();
}

std::optional<Bounds> TargetFinder::worldBounds(const GameObject& object) const {
  // The collider comes before the sprite, so a gesture aims at the area that can be touched even
  // when the picture is larger or off centre.
  if (const Collider* c = mainCollider(object)) return c->bounds();
  if (const SpriteRenderer* s = object.getComponent<SpriteRenderer>()) return s->bounds();
  return std::nullopt;
}

std::optional<Bounds> TargetFinder::screenBounds(const GameObject& object) const {
  if (auto world = worldBounds(object)) {
    auto a = worldToScreen(world->min());
    auto b = worldToScreen(world->max());
    // An object with world bounds gets no place without a main camera; it does not fall through to
    // the rectangle or position below.
    if (!a || !b) return std::nullopt;
    // The projected corners may swap sides, so half sizes use absolute differences: x 300 and 200
    // give centre 250 and half width 50.
    return Bounds{(*a + *b) / 2, {std::abs(b->x - a->x) / 2, std::abs(b->y - a->y) / 2}};
  }
  if (const RectTransform* rect = object.getComponent<RectTransform>()) return fromScreenRect(rect->screenRect());
  auto p = worldToScreen(object.position().xy());
  if (!p) return std::nullopt;
  // With nothing to measure, the position serves as a box of zero size.
  return Bounds{*p, {0, 0}};
}

std::optional<Bounds> TargetFinder::subtreeScreenBounds(const GameObject& object) const {
  std::optional<Bounds> all;
  std::vector<const GameObject*> stack{&object};
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    // Skipping here also drops the whole branch, since its children are never pushed.
    if (!o->activeInHierarchy()) continue;
    if (hasEnabledCollider(*o))
      if (auto b = screenBounds(*o)) all = all ? unite(*all, *b) : *b;
    for (auto& child : o->children()) stack.push_back(child.get());
  }
  // When no enabled collider in the subtree gave a box, the object's own bounds stand in.
  return all ? all : screenBounds(object);
}

std::optional<Vec2> TargetFinder::screenPoint(const GameObject& object, std::string* why) const {
  auto b = screenBounds(object);
  if (!b) say(why, "no main camera to place \"" + object.name() + "\" on the screen");
  return b ? std::optional<Vec2>(b->center) : std::nullopt;
}

std::optional<Vec2> TargetFinder::screenPoint(const ScriptTarget& t, std::string* why) const {
  // Needs no camera and is not clamped to the screen: right-10 on a screen 800 pixels wide gives x
  // 790.
  if (t.kind == ScriptTarget::Kind::Screen)
    return Vec2{t.fromRight ? static_cast<float>(Camera::screenWidth()) - t.point.x : t.point.x,
                t.fromTop ? static_cast<float>(Camera::screenHeight()) - t.point.y : t.point.y};
  if (t.kind == ScriptTarget::Kind::Overlay) {
    auto r = PlatformOverlay::closeRect(engine_.platform(), Camera::screenWidth(), Camera::screenHeight());
    if (!r) say(why, "the platform overlay shows nothing with a close button");
    return r ? std::optional<Vec2>(Vec2{r->x + r->w / 2, r->y + r->h / 2}) : std::nullopt;
  }
  if (t.kind == ScriptTarget::Kind::World) {
    auto p = worldToScreen(t.point);
    if (!p) say(why, "no main camera to place " + t.text + " on the screen");
    return p;
  }
  // Activity is not checked here, so an inactive object found by name still yields a point.
  // ScriptQuery::where and ScriptRunner::gesturePoint reject it before calling.
  GameObject* o = find(t, why);
  if (!o) return std::nullopt;
  return screenPoint(*o, why);
}

}  // namespace eng
