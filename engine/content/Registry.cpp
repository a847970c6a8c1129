/*
 * Keeps the table of component types, global fields and launch resets that registration calls
 * fill. Adding a type merely queues it; the first lookup drains the queue, runs each description
 * into a TypeInfo and files that by name and by C++ type. Descriptions may themselves look up
 * other types, so the queue is written to cope with being re-entered. TypeInfo::call is the way in
 * for operations called by name: it fits the argument to the operation before running it.
 */
#include "engine/content/Registry.h"

#include <sstream>

#include "engine/content/WholeNumber.h"

#include <map>

namespace eng {
namespace {

struct Pending {
  std::string name;
  std::type_index type;
  std::function<std::unique_ptr<Component>()> create;
  Registry::Describe describe;
};

// byName owns the descriptions; byType holds plain pointers to the same objects.
struct RegistryState {
  std::vector<Pending> pending;
  std::map<std::string, std::unique_ptr<TypeInfo>> byName;
  std::map<std::type_index, TypeInfo*> byType;
  std::map<std::string, GlobalField> globals;
  std::vector<void (*)()> launchResets;
};

// The static is created on the first call, so an initialiser in another source file can register
// before this file's own globals are set up.
RegistryState& state() {
  static RegistryState s;
  return s;
}

// The TypeInfo is filed in both maps before its description runs, so a lookup from inside the
// description already finds it. `raw` survives the move because the object itself stays where it
// is.
void describe(Pending p) {
  RegistryState& s = state();
  auto info = std::make_unique<TypeInfo>();
  info->name = p.name;
  info->type = p.type;
  info->create = p.create;
  TypeInfo* raw = info.get();
  s.byType[p.type] = raw;
  s.byName[p.name] = std::move(info);
  p.describe(*raw);
}

// Descriptions run lazily, once every static initialiser has registered. A description that inherits a base
// still pending describes that base first (see describeType).
void describePending() {
  RegistryState& s = state();
  while (!s.pending.empty()) {
    // Taken off the queue first: a description that inherits calls Registry::find, which comes
    // back here and changes `pending`. A reference into the vector would dangle, and an entry left
    // in place would be described again.
    Pending p = std::move(s.pending.back());
    s.pending.pop_back();
    describe(std::move(p));
  }
}

void describeType(std::type_index type) {
  RegistryState& s = state();
  for (std::size_t i = 0; i < s.pending.size(); ++i)
    if (s.pending[i].type == type) {
      Pending p = std::move(s.pending[i]);
      s.pending.erase(s.pending.begin() + static_cast<long>(i));
      describe(std::move(p));
      // Nested lookups may have shrunk `pending`, so the index means nothing after describe and
      // the loop must end.
      return;
    }
}

}  // namespace

const FieldInfo* TypeInfo::field(const std::string& n) const {
  auto it = fields.find(n);
  return it == fields.end() ? nullptr : &it->second;
}

const OpInfo* TypeInfo::op(const std::string& n) const {
  auto it = ops.find(n);
  return it == ops.end() ? nullptr : &it->second;
}

void failOutOfRange(const LoadContext& ctx, const std::string& value, double low, double high) {
  // A stream prints six significant digits, so a float limit of 0.1 widened to double still reads
  // "0.1".
  auto shown = [](double v) {
    std::ostringstream out;
    out << v;
    return out.str();
  };
  ctx.fail(value + " is out of range (" + shown(low) + " to " + shown(high) + ")");
}

std::optional<OpArg> opArgFromJson(const nlohmann::json& j) {
  // The int test comes first because is_number also accepts whole numbers; 3000000000 does not fit
  // an int and becomes a float.
  if (auto whole = wholeNumber<int>(j, false)) return OpArg(*whole);
  if (j.is_number()) return OpArg(j.get<float>());
  if (j.is_string()) return OpArg(j.get<std::string>());
  return std::nullopt;
}

// `converted` must end up holding exactly the type the operation declares, since the wrappers made
// by TypeBuilder unpack it with std::get, which throws on any other. An Int operation takes 2.0 as
// 2 but refuses 2.5. An operation without argument ignores whatever is passed.
bool TypeInfo::call(Component& target, const std::string& n, const OpArg& arg) const {
  const OpInfo* o = op(n);
  if (!o) return false;
  OpArg converted;
  switch (o->arg) {
    case OpInfo::Arg::None: break;
    case OpInfo::Arg::Int:
      if (auto* i = std::get_if<int>(&arg)) converted = *i;
      else if (auto* f = std::get_if<float>(&arg); f && wholeNumber<int>(*f)) converted = *wholeNumber<int>(*f);
      else return false;
      break;
    case OpInfo::Arg::Float:
      if (auto* f = std::get_if<float>(&arg)) converted = *f;
      else if (auto* i = std::get_if<int>(&arg)) converted = static_cast<float>(*i);
      else return false;
      break;
    case OpInfo::Arg::String:
      if (auto* s = std::get_if<std::string>(&arg)) converted = *s;
      else return false;
      break;
  }
  o->call(target, converted);
  return true;
}

bool Registry::add(const std::string& name, std::type_index type, std::function<std::unique_ptr<Component>()> create,
                   Describe describe) {
  ComponentType::setLookup([](std::type_index t) -> const ComponentType* { return find(t); });
  state().pending.push_back({name, type, std::move(create), std::move(describe)});
  return true;
}

const TypeInfo* Registry::find(const std::string& name) {
  describePending();
  auto& m = state().byName;
  auto it = m.find(name);
  return it == m.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::find(std::type_index type) {
  // Describes the wanted type ahead of the rest of the queue, so an inheriting description gets
  // its base first.
  describeType(type);
  describePending();
  auto& m = state().byType;
  auto it = m.find(type);
  return it == m.end() ? nullptr : it->second;
}

const TypeInfo* Registry::typeOf(const Component& component) {
  // Every ComponentType is a TypeInfo: this registry is the only one that describes types.
  return static_cast<const TypeInfo*>(component.type());
}

std::vector<std::string> Registry::names() {
  describePending();
  std::vector<std::string> out;
  for (auto& [n, t] : state().byName) out.push_back(n);
  return out;
}

std::set<std::pair<std::string, std::string>> Registry::fieldsLoading(std::type_index asset) {
  describePending();
  std::set<std::pair<std::string, std::string>> out;
  // Inherited fields are copied into the derived type, so they are listed under both names.
  for (auto& [n, t] : state().byName)
    for (auto& [field, info] : t->fields)
      if (info.asset == asset) out.insert({n, field});
  return out;
}

void Registry::addGlobal(const std::string& name, GlobalField field) { state().globals[name] = std::move(field); }

const GlobalField* Registry::global(const std::string& name) {
  auto& g = state().globals;
  auto it = g.find(name);
  return it == g.end() ? nullptr : &it->second;
}

bool Registry::addLaunchState(void (*reset)()) {
  state().launchResets.push_back(reset);
  return true;
}

void Registry::resetLaunchState() {
  for (void (*reset)() : state().launchResets) reset();
}

}  // namespace eng
