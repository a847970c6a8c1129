#pragma once
// Button: a UI control that calls its click bindings when the pointer is pressed and released on it while
// it is interactable. Bindings name a component type and an operation, so a scene file can bind
// `{"target": "Canvas/Menu", "component": "MainMenu", "operation": "PlayGame"}` and play scripts can find
// the button by what it calls (`button:MainMenu.PlayGame`).
//
// Scene files: "onClick" is an array of {"target": OBJECT PATH, "component": TYPE, "operation": NAME,
// "argument": VALUE (optional: whole number, number or string)}. The target must exist in the file and carry
// a component of that registered type, the type must have that operation, and the argument must fit it;
// anything else is a content error naming the place.
//
// Looks: the target graphic's tint is normalColor, pressedColor while the pointer that pressed the button is
// down, disabledColor while not interactable (applied each frame and whenever the pressed state changes).
// A press on a button that is not interactable clicks nothing and raises `refused`.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"

namespace eng {

class Image;

struct ClickBinding {
  Handle<GameObject> target;  // the object whose component is called
  std::string component;      // registered type name, e.g. "SelectionScript"
  std::string operation;      // registered operation, e.g. "LionInfectionFunction"
  OpArg argument;             // none, int, float or string
  // Bound from code (addClick): exactly this component, and nothing once it is gone. Scene bindings call the
  // target's first component of type `component`.
  Handle<Component> targetComponent;
  bool fromCode = false;
};

class Button : public Component {
 public:
  bool interactable = true;
  std::vector<ClickBinding> onClick;
  Handle<Image> targetGraphic;  // tinted by the colours below (default: the Image on this object)
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.8f, 0.8f, 0.8f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};

  // Binds a click to `operation` of `component` (from code, findable by play scripts like scene bindings).
  void addClick(Component& component, const std::string& operation, OpArg argument = {});
  // Clicks also raise this, for code that needs no name.
  Event<> clicked;
  // A press on the button while it is not interactable (a locked card answers with a shake).
  Event<> refused;

  // Runs every binding (a missing target or operation is logged and skipped), then `clicked`.
  void click();
  bool pressed() const { return pressed_; }
  void setPressed(bool p);
  // True when some binding calls Class.operation (with `argument` when it is not none; 2 and 2.0 match).
  bool bindsTo(const std::string& component, const std::string& operation, const OpArg& argument = {}) const;

  void onStart() override;
  void onUpdate() override;  // applies the normal, pressed or disabled look

 private:
  void applyLook();
  void call(const ClickBinding& binding) const;
  bool pressed_ = false;
};

template <>
struct FieldCodec<ClickBinding> {
  static void read(const nlohmann::json& j, ClickBinding& out, LoadContext& ctx);
};

template <>
struct ObjectsOf<ClickBinding> {
  static void collect(const ClickBinding& b, std::vector<GameObject*>& out) { out.push_back(b.target.get()); }
};

}  // namespace eng
