/*
 * Answers one parsed condition at a time: nothing when it holds, otherwise a phrase saying what
 * was found. failure switches on the kind and settles scene, setting, log and overlay questions
 * itself or with overlayShown; the kinds about objects and game fields go to private helpers.
 * Object helpers first ask the finder for the target, most of them passing on its reason when
 * there is none, then read the component or transform. State is read afresh on every call and the
 * log is held by reference, so lines added later are seen, and the engine, finder and log must
 * outlive the checker.
 */
#include "engine/script/ConditionChecker.h"

#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AdsSdk.h"
#include "engine/platform/LinkGate.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RatePrompt.h"
#include "engine/platform/Settings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/script/ScriptHost.h"
#include "engine/script/ScriptNumbers.h"
#include "engine/script/TargetFinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace eng {
namespace {

using Kind = ScriptCondition::Kind;

// Slack for Equal alone: 0.9995 counts as 1, while 128/255, about 0.502, does not count as 0.5.
constexpr float kAlphaTolerance = 0.001f;

bool endsWith(const std::string& text, const std::string& tail) {
  // The size test comes first because the unsigned subtraction would wrap when tail is the longer
  // one. An empty tail matches any text.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

bool ConditionChecker::sameValue(const std::string& actual, const std::string& expected) {
  // Text is tried first so that words which are no numbers can match. The numeric test is exact,
  // without the slack compare has, and needs both sides to read as numbers: "+5" matches "5", but
  // "true" never matches "1".
  if (actual == expected) return true;
  auto a = script_numbers::toFloat(actual);
  auto e = script_numbers::toFloat(expected);
  return a && e && *a == *e;
}

// Only Equal is tolerant, so the operators overlap near the limit: 0.9995 is both Equal to 1 and
// Less than 1. A NaN fails all five.
bool ConditionChecker::compare(float actual, ScriptCondition::Compare op, float value) {
  using C = ScriptCondition::Compare;
  switch (op) {
    case C::Less: return actual < value;
    case C::LessEqual: return actual <= value;
    case C::Equal: return std::abs(actual - value) <= kAlphaTolerance;
    case C::GreaterEqual: return actual >= value;
    case C::Greater: return actual > value;
  }
  return false;
}

// Each enumerator of Kind has its case and there is no default, so the last return is reached only
// by a value outside the enum. A new kind needs a case here and a word in the parser.
std::optional<std::string> ConditionChecker::failure(const ScriptCondition& c) const {
  switch (c.kind) {
    case Kind::Scene: {
      Scene* active = engine_.scenes().active();
      // No running scene is treated as an empty name, which any non-empty expected name fails; the
      // null test below then picks the message.
      std::string name = active ? active->name() : "";
      if (name == c.name) return std::nullopt;
      return active ? "the running scene is " + name : "no scene is running";
    }
    case Kind::Active:
    case Kind::Inactive:
    case Kind::Gone: return activity(c);
    case Kind::Interactable:
    case Kind::NotInteractable: return interactable(c);
    case Kind::Sprite: return sprite(c);
    case Kind::Alpha: return alpha(c);
    case Kind::Scale: return scale(c);
    case Kind::Game: return gameField(c);
    case Kind::Inside: return inside(c);
    case Kind::Setting: {
      int value = engine_.settings().get(c.name, 0);
      if (value == c.number) return std::nullopt;
      return "setting " + c.name + " is " + std::to_string(value);
    }
    case Kind::Logged:
      // The whole run is searched, so a line written before this check began still counts. An
      // empty text matches any line, yet fails while the log is empty.
      for (const std::string& line : logged_)
        if (line.find(c.name) != std::string::npos) return std::nullopt;
      return "nothing logged contains " + quoted(c.name);
    case Kind::NotLogged:
      // Reports the first line that matches; an empty log satisfies the condition.
      for (const std::string& line : logged_)
        if (line.find(c.name) != std::string::npos) return "logged: " + line;
      return std::nullopt;
    case Kind::Shown:
    case Kind::NotShown: {
      // Indexed by the enum's value, so the order must stay that of Overlay: Advert 0, RateDialog
      // 1, Gate 2.
      static const char* kNames[] = {"a full-screen advert", "the rate dialog", "the grown-up gate"};
      const bool shown = overlayShown(c.overlay);
      // Comparing the two flags covers both kinds: with NotShown and a visible overlay, true ==
      // false fails and the message says "is shown".
      if (shown == (c.kind == Kind::Shown)) return std::nullopt;
      return std::string(kNames[static_cast<int>(c.overlay)]) + (shown ? " is shown" : " is not shown");
    }
  }
  return "unknown condition";
}

bool ConditionChecker::overlayShown(ScriptCondition::Overlay overlay) const {
  Platform& platform = engine_.platform();
  switch (overlay) {
    case ScriptCondition::Overlay::Advert:
      return platform.ads().isInterstitialShowing() || platform.ads().isRewardedShowing();
    case ScriptCondition::Overlay::RateDialog: return platform.ratePrompt().isShowing();
    case ScriptCondition::Overlay::Gate: return platform.linkGate().isShowing();
  }
  return false;
}

std::optional<std::string> ConditionChecker::activity(const ScriptCondition& c) const {
  std::string why;
  // The finder's reason is used by Active alone. Inactive and Gone take a null result as success,
  // so a missing object counts as inactive too.
  GameObject* o = finder_.find(c.target, &why);
  switch (c.kind) {
    case Kind::Active:
      if (!o) return why;
      if (!o->activeInHierarchy()) return c.target.text + " is inactive";
      return std::nullopt;
    case Kind::Inactive:
      if (o && o->activeInHierarchy()) return c.target.text + " is active";
      return std::nullopt;
    // Stands for Gone, the only other kind failure sends here. Being inactive is not enough: an
    // object the finder still returns fails.
    default:
      if (o) return c.target.text + " exists (" + o->path() + ")";
      return std::nullopt;
  }
}

std::optional<std::string> ConditionChecker::interactable(const ScriptCondition& c) const {
  std::string why;
  GameObject* o = finder_.find(c.target, &why);
  if (!o) return why;
  Button* button = o->getComponent<Button>();
  if (!button) return c.target.text + " has no button";
  bool wanted = c.kind == Kind::Interactable;
  // Only the button's own flag is read, not whether the object is active; a script that needs both
  // must state two conditions.
  if (button->interactable == wanted) return std::nullopt;
  return c.target.text + (button->interactable ? " is interactable" : " is not interactable");
}

std::optional<std::string> ConditionChecker::sprite(const ScriptCondition& c) const {
  std::string why;
  GameObject* o = finder_.find(c.target, &why);
  if (!o) return why;
  const Sprite* shown = nullptr;
  // A SpriteRenderer takes precedence: if it holds no sprite, an Image on the same object is not
  // consulted.
  if (const SpriteRenderer* r = o->getComponent<SpriteRenderer>()) shown = r->sprite.get();
  else if (const Image* image = o->getComponent<Image>()) shown = image->sprite.get();
  else return c.target.text + " has no sprite or image";
  if (!shown) return c.target.text + " shows no sprite";
  // Matching the end lets a script write "box.png" for "ui/box.png"; it also accepts
  // "ui/bigbox.png".
  if (endsWith(shown->path, c.name)) return std::nullopt;
  return c.target.text + " shows " + (shown->path.empty() ? "a sprite made in code" : shown->path);
}

std::optional<std::string> ConditionChecker::alpha(const ScriptCondition& c) const {
  std::string why;
  GameObject* o = finder_.find(c.target, &why);
  if (!o) return why;
  float value = 0;
  // This is the colour's own alpha, with no parent's fading multiplied in.
  if (const SpriteRenderer* r = o->getComponent<SpriteRenderer>()) value = r->color.a;
  else if (const Graphic* g = o->getComponent<Graphic>()) value = g->color.a;
  else return c.target.text + " has no sprite or image";
  if (compare(value, c.compare, c.amount)) return std::nullopt;
  return c.target.text + " alpha is " + std::to_string(value);
}

// The size it is drawn at: its own horizontal scale times its parents'.
std::optional<std::string> ConditionChecker::scale(const ScriptCondition& c) const {
  std::string why;
  GameObject* o = finder_.find(c.target, &why);
  if (!o) return why;
  // Only x counts: 0.5 under a parent of 2 gives 1, whatever the vertical scale.
  float value = o->lossyScale().x;
  if (compare(value, c.compare, c.amount)) return std::nullopt;
  return c.target.text + " scale is " + std::to_string(value);
}

std::optional<std::string> ConditionChecker::gameField(const ScriptCondition& c) const {
  const GlobalField* field = Registry::global(c.name);
  // The getter may be unset, so it is tested before the call below.
  if (!field || !field->get) return "no game field " + c.name;
  std::string value = field->get();
  if (sameValue(value, c.value)) return std::nullopt;
  return "game " + c.name + " is " + value;
}

std::optional<std::string> ConditionChecker::inside(const ScriptCondition& c) const {
  std::string why;
  GameObject* o = finder_.find(c.target, &why);
  if (!o) return why;
  GameObject* area = finder_.find(c.area, &why);
  if (!area) return why;
  // One point of the target is tested, not its whole outline, so a target may overlap the area's
  // edge and still be inside.
  std::optional<Vec2> point = finder_.screenPoint(*o, &why);
  if (!point) return why;
  std::optional<Bounds> box = finder_.screenBounds(*area);
  // An area without screen bounds counts as not holding the point and gives the same message as a
  // miss.
  if (box && box->contains(*point)) return std::nullopt;
  return c.target.text + " is not inside " + c.area.text;
}

}  // namespace eng
