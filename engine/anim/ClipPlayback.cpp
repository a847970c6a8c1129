/*
 * Moves one clip's time forward, calls the operations of the events it passes, and turns the
 * curves into values on the animated objects. advance() changes only the time and fires events;
 * sample() writes the pose for whatever time is current, so a clip that has ended can still be
 * sampled at its held time. An event's operation can call start() on the same playback, so
 * advance() stores its state before firing and fireEvents() compares the generation counter to
 * notice a restart.
 */
#include "engine/anim/ClipPlayback.h"

#include <algorithm>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Paintable.h"

namespace eng {
namespace {

using Property = AnimationCurve::Property;

// A clip far shorter than a frame must not spin through thousands of passes in one advance.
constexpr int kMaxPassesPerAdvance = 64;

// Index of the last key at or before `t` (0 when `t` lies before every key).
std::size_t keyAtOrBefore(const std::vector<AnimationKey>& keys, float t) {
  // Needs at least one key. With keys at 0, 0.5 and 1 and t = 0.5, upper_bound stops at index 2
  // and the result is 1; of keys sharing a time, the last one wins.
  auto after = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const AnimationKey& k) { return v < k.time; });
  return after == keys.begin() ? 0 : static_cast<std::size_t>(after - keys.begin()) - 1;
}

// The curve's numbers at `t`, linear between keys.
void interpolate(const AnimationCurve& curve, float t, float out[4]) {
  const auto& keys = curve.keys;
  std::size_t i = keyAtOrBefore(keys, t);
  const AnimationKey& a = keys[i];
  // At the last key b is a itself, so the span is 0 and the last value holds.
  const AnimationKey& b = keys[std::min(i + 1, keys.size() - 1)];
  float span = b.time - a.time;
  // The span test prevents a division by zero, and t before the first key gives 0. Keys at 0 and
  // 0.5 with t = 0.2 give f = 0.4.
  float f = (span > 0 && t > a.time) ? std::min((t - a.time) / span, 1.0f) : 0.0f;
  for (int c = 0; c < 4; ++c) out[c] = lerp(a.values[c], b.values[c], f);
}

// Components outside the mask keep the target's current value, so a curve on x alone leaves y and
// z to other writers.
Vec3 masked(Vec3 v, const float values[4], unsigned mask) {
  if (mask & 1) v.x = values[0];
  if (mask & 2) v.y = values[1];
  if (mask & 4) v.z = values[2];
  return v;
}

Color masked(Color c, const float values[4], unsigned mask) {
  if (mask & 1) c.r = values[0];
  if (mask & 2) c.g = values[1];
  if (mask & 4) c.b = values[2];
  if (mask & 8) c.a = values[3];
  return c;
}

void writeColor(GameObject& target, const float values[4], unsigned mask) {
  for (Paintable* p : target.getComponents<Paintable>()) p->paintedColor() = masked(p->paintedColor(), values, mask);
}

void writeSprite(GameObject& target, const std::shared_ptr<Sprite>& sprite) {
  for (Paintable* p : target.getComponents<Paintable>()) p->showSprite(sprite);
}

// `from` (a relative clip's starting pose of the target) turns the keys into offsets: added to its position and
// turn, multiplying its scale.
void writeCurve(const AnimationCurve& curve, GameObject& target, float t, const ClipPlayback::Pose* from) {
  if (curve.property == Property::Sprite) {
    writeSprite(target, curve.keys[keyAtOrBefore(curve.keys, t)].sprite);
    return;
  }
  if (curve.property == Property::Active) {
    bool active = curve.keys[keyAtOrBefore(curve.keys, t)].flag;
    // Sampling repeats while a clip plays, so setActive() is called only when the flag really
    // changes.
    if (target.activeSelf() != active) target.setActive(active);
    return;
  }
  float v[4];
  interpolate(curve, t, v);
  // Offsets go into all three axes here; masked() later drops those the curve does not write.
  if (from && curve.property == Property::LocalPosition)
    v[0] += from->position.x, v[1] += from->position.y, v[2] += from->position.z;
  if (from && curve.property == Property::LocalScale)
    v[0] *= from->scale.x, v[1] *= from->scale.y, v[2] *= from->scale.z;
  if (from && curve.property == Property::Rotation) v[0] += from->rotation;
  switch (curve.property) {
    case Property::LocalPosition: target.setLocalPosition(masked(target.localPosition(), v, curve.mask)); break;
    case Property::LocalScale: target.setLocalScale(masked(target.localScale(), v, curve.mask)); break;
    case Property::Rotation: target.setLocalRotation(v[0]); break;
    case Property::Color:
    case Property::Alpha: writeColor(target, v, curve.mask); break;
    case Property::Sprite:
    case Property::Active: break;
  }
}

}  // namespace

// Clearing from_ makes the next sample() of a relative clip capture a fresh pose. A null clip
// leaves the playback not running.
void ClipPlayback::start(std::shared_ptr<AnimationClip> clip) {
  clip_ = std::move(clip);
  from_.clear();
  time_ = 0;
  running_ = clip_ != nullptr;
  passOpen_ = true;
  ++generation_;
}

bool ClipPlayback::advance(float dt, Component& owner) {
  if (!clip_ || !running_) return true;
  Handle<Component> alive(&owner);
  const float length = clip_->length;
  // A clip of length 0 is played as non-looping, since subtracting its length would never use up
  // the time.
  const bool loop = clip_->loop && length > 0;
  float from = time_;
  float to = time_ + std::max(dt, 0.0f);
  for (int pass = 0; pass < kMaxPassesPerAdvance; ++pass) {
    // With length 1, time 0.9 and dt 0.3, the first pass covers 0.9 to 1 and the second 0 to 0.2.
    // Landing exactly on the length also wraps, so events at 0 fire in the same advance.
    const bool wraps = loop && to >= length;
    const float end = std::min(to, length);
    // Read and cleared before any event runs: a start() called by an event sets passOpen_ again,
    // and clearing it afterwards would lose that.
    const bool includeFrom = passOpen_;
    passOpen_ = false;
    time_ = end;
    if (!loop && end >= length) running_ = false;
    // Stopped early: the owner is gone or off, or an event started another clip (then sampled at its 0).
    if (!fireEvents(from, end, includeFrom, owner)) return alive && owner.isActiveAndEnabled();
    if (!wraps) break;
    from = 0;
    to -= length;
    time_ = 0;
    passOpen_ = true;
  }
  return true;
}

bool ClipPlayback::fireEvents(float from, float to, bool includeFrom, Component& owner) {
  if (clip_->events.empty()) return true;
  Handle<Component> alive(&owner);
  // Keep the clip alive: an event may start another clip and drop the last reference to this one.
  std::shared_ptr<AnimationClip> clip = clip_;
  // Comparing clip pointers would miss an event that restarts the same clip; the counter changes
  // at every start().
  const std::uint64_t generation = generation_;
  for (const AnimationEvent& e : clip->events) {
    // Relies on the events being in time order.
    if (e.time > to) break;
    if (e.time < from || (e.time == from && !includeFrom)) continue;
    callOnObject(owner.gameObject(), e, clip->name);
    if (!alive || !owner.isActiveAndEnabled() || generation_ != generation) return alive && generation_ == generation;
  }
  return true;
}

void ClipPlayback::callOnObject(GameObject& object, const AnimationEvent& event, const std::string& clipName) {
  // Snapshot: a called operation may add or remove components.
  std::vector<Handle<Component>> receivers;
  for (const auto& c : object.components()) receivers.emplace_back(c.get());
  bool received = false;
  for (auto& h : receivers) {
    Component* c = h.get();
    if (!c) continue;
    const TypeInfo* type = Registry::typeOf(*c);
    if (!type || !type->op(event.operation)) continue;
    if (type->call(*c, event.operation, event.argument)) received = true;
    else Log::warning("animation event " + event.operation + " of clip " + clipName + ": argument does not fit " +
                      type->name + "." + event.operation);
  }
  if (!received)
    Log::warning("animation event " + event.operation + " of clip " + clipName + ": no component of \"" +
                 object.name() + "\" has that operation");
}

void ClipPlayback::sample(GameObject& root) {
  if (!clip_) return;
  const auto& curves = clip_->curves;
  auto targetOf = [&root](const AnimationCurve& curve) {
    return curve.path.empty() ? &root : root.find(curve.path);
  };
  // Every pose is captured before any curve writes, so curves sharing a target start from the same
  // untouched pose. A missing target still gets an entry, keeping from_[i] matched to curves[i].
  if (clip_->relative && from_.empty())
    for (const AnimationCurve& curve : curves) {
      GameObject* target = targetOf(curve);
      from_.push_back(target ? Pose{target->localPosition(), target->localScale(), target->localRotation()} : Pose{});
    }
  for (std::size_t i = 0; i < curves.size(); ++i) {
    GameObject* target = targetOf(curves[i]);
    if (target && !curves[i].keys.empty()) writeCurve(curves[i], *target, time_, clip_->relative ? &from_[i] : nullptr);
  }
}

}  // namespace eng
