#pragma once
// Registry: every component class declares, next to its code, its configurable fields and its callable
// operations by name. The scene loader fills fields from scene files; buttons, animation events, delayed calls
// and play scripts call operations by name.
//
//   ENG_COMPONENT(SelectionScript) {
//     t.field("AllBlacks", &SelectionScript::AllBlacks);
//     t.op("LionInfectionFunction", &SelectionScript::LionInfectionFunction);
//   }
//
// Supported field types are those with a FieldCodec (FieldCodec.h): numbers, bools, strings, vectors, colours,
// enums, arrays and lists of those, handles to objects and components (references by path), and assets.
// Operations take no argument, or one int, float or string.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/FieldCodec.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace eng {

using OpArg = std::variant<std::monostate, int, float, std::string>;
// An operation's argument as a file writes it: a whole number that fits an int, any other number (as a
// float), or a string; nothing for other JSON values.
std::optional<OpArg> opArgFromJson(const nlohmann::json& j);

struct FieldInfo {
  std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
  // The scene objects a reference field points at (one for a single reference, each element for a list).
  std::function<std::vector<GameObject*>(const Component&)> objects;
  // The asset type the field loads (a std::shared_ptr<T> field: T), void for any other field.
  std::type_index asset = typeid(void);
};

// The asset type a field of type F loads: T for std::shared_ptr<T>, void otherwise.
template <class F>
struct AssetTypeOf {
  static std::type_index get() { return typeid(void); }
};
template <class T>
struct AssetTypeOf<std::shared_ptr<T>> {
  static std::type_index get() { return typeid(T); }
};

struct OpInfo {
  enum class Arg { None, Int, Float, String } arg = Arg::None;
  std::function<void(Component&, const OpArg&)> call;
};

struct TypeInfo : ComponentType {
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::map<std::string, FieldInfo> fields;
  std::map<std::string, OpInfo> ops;
  bool leavesScene = false;  // a component of this type can take the player to another scene (a way out)

  const FieldInfo* field(const std::string& n) const;
  const OpInfo* op(const std::string& n) const;
  // Calls operation `n` with `arg` (converted to the operation's argument type where it can be); false when
  // there is no such operation or the argument does not fit.
  bool call(Component& target, const std::string& n, const OpArg& arg) const;
  bool callWithoutArgument(Component& target, const std::string& operation) const override {
    return call(target, operation, {});
  }
};

// The error of a ranged field; `value`, `low` and `high` as written.
[[noreturn]] void failOutOfRange(const LoadContext& ctx, const std::string& value, double low, double high);

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // `member` may be a member of a base class of T (a field shared through a class template).
  template <class F, class B>
    requires std::is_base_of_v<B, T>
  TypeBuilder& field(const std::string& name, F B::*member) {
    FieldInfo f;
    f.read = [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
      FieldCodec<F>::read(j, static_cast<T&>(c).*member, ctx);
    };
    f.objects = [member](const Component& c) {
      std::vector<GameObject*> out;
      ObjectsOf<F>::collect(static_cast<const T&>(c).*member, out);
      return out;
    };
    f.asset = AssetTypeOf<F>::get();
    info_.fields[name] = std::move(f);
    return *this;
  }

  // A number field that must lie in [low, high]: a value outside is a content error naming the file, the
  // object and the field (the values that would divide by zero, overflow a cast or exhaust memory).
  template <class F>
    requires std::is_arithmetic_v<F>
  TypeBuilder& field(const std::string& name, F T::*member, F low, F high) {
    field(name, member);
    auto plain = std::move(info_.fields[name].read);
    info_.fields[name].read = [plain, member, low, high](Component& c, const nlohmann::json& j, LoadContext& ctx) {
      // The field's own range is named first, before the wider one every scene number has.
      if (j.is_number() && !(j.get<double>() >= static_cast<double>(low) && j.get<double>() <= static_cast<double>(high)))
        failOutOfRange(ctx, j.dump(), static_cast<double>(low), static_cast<double>(high));
      plain(c, j, ctx);
      const F v = static_cast<T&>(c).*member;
      if (!(v >= low && v <= high)) failOutOfRange(ctx, j.dump(), static_cast<double>(low), static_cast<double>(high));
    };
    return *this;
  }

  TypeBuilder& op(const std::string& name, void (T::*m)()) {
    return add(name, OpInfo::Arg::None, [m](Component& c, const OpArg&) { (static_cast<T&>(c).*m)(); });
  }
  TypeBuilder& op(const std::string& name, void (T::*m)(int)) {
    return add(name, OpInfo::Arg::Int, [m](Component& c, const OpArg& a) { (static_cast<T&>(c).*m)(std::get<int>(a)); });
  }
  TypeBuilder& op(const std::string& name, void (T::*m)(float)) {
    return add(name, OpInfo::Arg::Float,
               [m](Component& c, const OpArg& a) { (static_cast<T&>(c).*m)(std::get<float>(a)); });
  }
  TypeBuilder& op(const std::string& name, void (T::*m)(const std::string&)) {
    return add(name, OpInfo::Arg::String,
               [m](Component& c, const OpArg& a) { (static_cast<T&>(c).*m)(std::get<std::string>(a)); });
  }
  TypeBuilder& op(const std::string& name, void (T::*m)(std::string)) {
    return add(name, OpInfo::Arg::String,
               [m](Component& c, const OpArg& a) { (static_cast<T&>(c).*m)(std::get<std::string>(a)); });
  }

  // Marks the type as a way out of a scene: a scene file with none of these is refused (SceneLoader).
  TypeBuilder& leavesScene() {
    info_.leavesScene = true;
    return *this;
  }

  // Takes over the fields and operations of a registered base class.
  template <class Base>
  TypeBuilder& inherit();

 private:
  TypeBuilder& add(const std::string& name, OpInfo::Arg arg, std::function<void(Component&, const OpArg&)> fn) {
    info_.ops[name] = OpInfo{arg, std::move(fn)};
    return *this;
  }
  TypeInfo& info_;
};

// Game-wide state fields that play scripts read and write (`game FIELD VALUE`, `set game FIELD VALUE`).
struct GlobalField {
  std::function<std::string()> get;            // "true"/"false" for flags, decimal for numbers
  std::function<bool(const std::string&)> set;  // false when the value does not parse
};

class Registry {
 public:
  using Describe = std::function<void(TypeInfo&)>;

  // Called from static initialisers (ENG_COMPONENT); the description runs on first use.
  static bool add(const std::string& name, std::type_index type, std::function<std::unique_ptr<Component>()> create,
                  Describe describe);
  template <class T>
  static bool add(const std::string& name, void (*describe)(TypeBuilder<T>&)) {
    return add(name, typeid(T), [] { return std::unique_ptr<Component>(new T()); }, [describe](TypeInfo& info) {
      TypeBuilder<T> builder(info);
      describe(builder);
    });
  }

  static const TypeInfo* find(const std::string& name);
  static const TypeInfo* find(std::type_index type);
  template <class T>
  static const TypeInfo* of() { return find(typeid(T)); }
  // The registered type of a component, or nullptr for unregistered classes.
  static const TypeInfo* typeOf(const Component& component);
  static std::vector<std::string> names();
  // Every field, as {component type, field}, that loads an asset of `asset`.
  static std::set<std::pair<std::string, std::string>> fieldsLoading(std::type_index asset);

  static void addGlobal(const std::string& name, GlobalField field);
  static const GlobalField* global(const std::string& name);

  // Class-wide state that outlives scenes but not a launch (counters, locks, what the friends wear): `reset`
  // puts it back to its values at program start. Every engine runs them all when it is made, so each engine
  // starts as a fresh launch, also the second one in a process (tests). Called from static initialisers
  // (ENG_LAUNCH_STATE).
  static bool addLaunchState(void (*reset)());
  static void resetLaunchState();
};

template <class T>
template <class Base>
TypeBuilder<T>& TypeBuilder<T>::inherit() {
  if (const TypeInfo* base = Registry::of<Base>()) {
    for (auto& [n, f] : base->fields) info_.fields.emplace(n, f);
    for (auto& [n, o] : base->ops) info_.ops.emplace(n, o);
  }
  return *this;
}

}  // namespace eng

// Registers how a class's class-wide state returns to its launch values (Registry::addLaunchState):
//   ENG_LAUNCH_STATE(LoadingMenuScene) { LoadingMenuScene::AdsCounter = 0; }
#define ENG_LAUNCH_STATE(Name)                                                                           \
  static void engLaunchState_##Name();                                                                   \
  [[maybe_unused]] static const bool engLaunchStateRegistered_##Name =                                   \
      ::eng::Registry::addLaunchState(&engLaunchState_##Name);                                           \
  static void engLaunchState_##Name()

#define ENG_COMPONENT(Type)                                                                        \
  static void engDescribe_##Type(::eng::TypeBuilder<Type>& t);                                     \
  [[maybe_unused]] static const bool engRegistered_##Type = ::eng::Registry::add<Type>(#Type, &engDescribe_##Type); \
  static void engDescribe_##Type([[maybe_unused]] ::eng::TypeBuilder<Type>& t)
