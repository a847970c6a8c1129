/*
 * Turns a click into calls of registered operations, and keeps the target graphic's tint in step
 * with the button's state. Bindings come from addClick() or from the scene codec at the end, which
 * checks names and arguments while loading and looks up target objects in a deferred step. click()
 * walks a copy of the bindings and resolves each one to a component just before calling it through
 * the registry. bindsTo() searches the same list by name without calling anything.
 */
#include "engine/ui/Button.h"

#include "engine/content/WholeNumber.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace eng {

ENG_COMPONENT(Button) {
  t.field("interactable", &Button::interactable);
  t.field("onClick", &Button::onClick);
  t.field("targetGraphic", &Button::targetGraphic);
  t.field("normalColor", &Button::normalColor);
  t.field("pressedColor", &Button::pressedColor);
  t.field("disabledColor", &Button::disabledColor);
}

namespace {

// Takes the first live match in component order; the name must be equal, so a derived type under
// another name is not found.
Component* componentOfType(const GameObject& object, const std::string& type) {
  for (auto& c : object.components())
    if (c->alive() && c->typeName() == type) return c.get();
  return nullptr;
}

std::optional<double> number(const OpArg& a) {
  if (auto* i = std::get_if<int>(&a)) return *i;
  if (auto* f = std::get_if<float>(&a)) return *f;
  return std::nullopt;
}

// Compares int and float as doubles, so 2 equals 2.0; a string equals only the same string, so 2
// and "2" differ.
bool sameArgument(const OpArg& a, const OpArg& b) {
  if (auto x = number(a), y = number(b); x && y) return *x == *y;
  return a == b;
}

std::string describe(const ClickBinding& b) { return b.component + "." + b.operation; }

}  // namespace

void Button::addClick(Component& component, const std::string& operation, OpArg argument) {
  ClickBinding b;
  // The object and the names are filled in for bindsTo() and the log; call() reaches a binding
  // from code through targetComponent alone.
  b.target = &component.gameObject();
  b.component = component.typeName();
  b.operation = operation;
  b.argument = std::move(argument);
  b.targetComponent = &component;
  b.fromCode = true;
  onClick.push_back(std::move(b));
}

void Button::click() {
  // A binding may destroy this button, so the handle is tested before the member event is raised.
  Handle<Button> self(this);
  const std::vector<ClickBinding> bindings = onClick;  // a binding may change the list
  for (const ClickBinding& b : bindings) call(b);
  if (self) clicked.raise();
}

void Button::call(const ClickBinding& b) const {
  const std::string where = "button \"" + gameObject().path() + "\": ";
  // A scene binding is looked up by type at each click, so it follows a component that was
  // replaced on the target; a binding from code does not.
  Component* target = b.fromCode ? b.targetComponent.get()
                      : b.target  ? componentOfType(*b.target, b.component)
                                  : nullptr;
  if (!target) {
    Log::warning(where + "click target of " + describe(b) + " is gone");
    return;
  }
  const TypeInfo* type = Registry::typeOf(*target);
  if (!type || !type->call(*target, b.operation, b.argument))
    Log::warning(where + describe(b) + " cannot be called with that argument");
}

void Button::setPressed(bool p) {
  pressed_ = p;
  applyLook();
}

bool Button::bindsTo(const std::string& component, const std::string& operation, const OpArg& argument) const {
  for (const ClickBinding& b : onClick) {
    if (b.component != component || b.operation != operation) continue;
    // An empty argument acts as a wildcard: it also matches a binding that carries the argument 3.
    if (std::holds_alternative<std::monostate>(argument) || sameArgument(b.argument, argument)) return true;
  }
  return false;
}

void Button::onStart() {
  // A graphic that is already set is kept; without an Image here the handle stays empty and
  // applyLook() does nothing.
  if (!targetGraphic) targetGraphic = gameObject().getComponent<Image>();
  applyLook();
}

// The colours and interactable are plain public fields, so a change to them shows up only through
// this repeated call.
void Button::onUpdate() { applyLook(); }

void Button::applyLook() {
  Image* image = targetGraphic.get();
  if (!image) return;
  // Disabled wins over pressed.
  image->tint = !interactable ? disabledColor : pressed_ ? pressedColor : normalColor;
}

// ---- scene files

void FieldCodec<ClickBinding>::read(const nlohmann::json& j, ClickBinding& out, LoadContext& ctx) {
  // The steps below rely on ctx.fail() not returning: type and op are dereferenced right after
  // their checks.
  if (!j.is_object())
    ctx.fail("expected a click binding {\"target\", \"component\", \"operation\"}, got " + jsonTypeName(j));
  for (auto& [key, value] : j.items())
    if (key != "target" && key != "component" && key != "operation" && key != "argument")
      ctx.fail("unknown key \"" + key + "\" in a click binding");
  auto text = [&](const char* key) {
    if (!j.contains(key)) ctx.fail(std::string("a click binding needs \"") + key + "\"");
    if (!j[key].is_string()) ctx.fail(std::string("\"") + key + "\" of a click binding must be a string");
    return j[key].get<std::string>();
  };
  std::string path = text("target");
  out.component = text("component");
  out.operation = text("operation");
  // Clears whatever out held before, so a missing "argument" key means no argument.
  out.argument = {};
  if (j.contains("argument")) {
    const auto& a = j["argument"];
    auto arg = opArgFromJson(a);
    if (!arg) ctx.fail("the argument of a click binding must be a number or a string, got " + jsonTypeName(a));
    out.argument = *arg;
  }

  const TypeInfo* type = Registry::find(out.component);
  if (!type) ctx.fail("click binding: unknown component type \"" + out.component + "\"");
  const OpInfo* op = type->op(out.operation);
  if (!op) ctx.fail("click binding: " + out.component + " has no operation \"" + out.operation + "\"");
  const std::string name = out.component + "." + out.operation;
  const OpArg& arg = out.argument;
  bool none = std::holds_alternative<std::monostate>(arg);
  // Stores the argument in the type the operation takes: 2.0 for an Int operation becomes the int
  // 2, and 3 for a Float one becomes 3.0f.
  switch (op->arg) {
    case OpInfo::Arg::None:
      if (!none) ctx.fail("click binding: " + name + " takes no argument");
      break;
    case OpInfo::Arg::Int: {
      auto n = number(arg);
      auto whole = n ? wholeNumber<int>(*n) : std::nullopt;
      if (!whole) ctx.fail("click binding: " + name + " takes a whole number argument");
      out.argument = *whole;
      break;
    }
    case OpInfo::Arg::Float:
      if (!number(arg)) ctx.fail("click binding: " + name + " takes a number argument");
      out.argument = static_cast<float>(*number(arg));
      break;
    case OpInfo::Arg::String:
      if (!std::holds_alternative<std::string>(arg)) ctx.fail("click binding: " + name + " takes a string argument");
      break;
  }

  ClickBinding* slot = &out;
  // The target may appear later in the file, so its lookup waits. The lambda keeps the raw address
  // of out, which must not move or die before it runs; growing a vector that holds the binding
  // would break this.
  ctx.defer([slot, path, &ctx] {
    GameObject* target = ctx.resolve(path);
    if (!target) ctx.fail("dangling reference: no object \"" + path + "\"");
    if (!componentOfType(*target, slot->component))
      ctx.fail("dangling reference: object \"" + path + "\" has no component " + slot->component);
    slot->target = target;
  });
}

}  // namespace eng
