#pragma once
// Button: a UI control that calls its click bindings when the pointer is pressed and released on it while
// it is interactable. Bindings name a component type and an operation, so a scene file can bind
// `{"target": "Canvas/Menu", "component": "MainMenu", "operation": "PlayGame"}` and play scripts can find
// the button by what it calls (`button:MainMenu.PlayGame`).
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

  // Runs every binding (a missing target or operation is logged and skipped), then `clicked`.
  void click();
  bool pressed() const { return pressed_; }
  void setPressed(bool p) { pressed_ = p; }
  // True when some binding calls Class.operation (with `argument` when it is not none).
  bool bindsTo(const std::string& component, const std::string& operation, const OpArg& argument = {}) const;

  void onStart() override;
  void onUpdate() override;  // applies the normal, pressed or disabled look

 private:
  bool pressed_ = false;
};

}  // namespace eng
