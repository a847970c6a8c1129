#pragma once
// FieldCodec<T>: reads a configured field of type T from its scene-file JSON value, failing through the
// LoadContext with a message that names the place. ObjectsOf<T> lists the scene objects a field refers to.
//
// JSON forms:  numbers and bools as themselves; strings; Vec2 [x, y]; Vec3 [x, y] or [x, y, z]; Color
// [r, g, b] or [r, g, b, a] from 0 to 1, or "#RRGGBB" / "#RRGGBBAA"; enums by name (EnumNames) or number;
// arrays and lists as JSON arrays; an object reference as its path "Root/Child" (null for none); a component
// reference as the path of its object; an asset as its path under the content folder.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/LoadContext.h"
#include "engine/content/WholeNumber.h"
#include "engine/core/GameObject.h"

namespace eng {

// Specialise with `static std::vector<std::pair<const char*, E>> names()` to read an enum by name.
template <class E>
struct EnumNames {
  static std::vector<std::pair<const char*, E>> names() { return {}; }
};

std::string jsonTypeName(const nlohmann::json& j);
Color parseColor(const nlohmann::json& j, LoadContext& ctx);

template <class T, class Enable = void>
struct FieldCodec;  // no codec: the field type is not configurable

template <>
struct FieldCodec<bool> {
  static void read(const nlohmann::json& j, bool& out, LoadContext& ctx) {
    if (!j.is_boolean()) ctx.fail("expected true or false, got " + jsonTypeName(j));
    out = j.get<bool>();
  }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void read(const nlohmann::json& j, T& out, LoadContext& ctx) {
    auto whole = wholeNumber<T>(j);
    if (whole) out = *whole;
    else if (j.is_number() && std::floor(j.get<double>()) == j.get<double>()) ctx.fail("whole number out of range");
    else ctx.fail("expected a whole number, got " + jsonTypeName(j));
  }
};

// Every fractional number a scene file gives the engine (positions, rotations, scales, sizes, offsets,
// collider dimensions, speeds: each float, alone or in a Vec2, Vec3 or list) lies within +-kMaxSceneNumber.
// The game's own scenes use at most a few thousand; values near a float's range overflow the sums made of
// them (world positions, areas, masses) into infinities that the physics and the drawing cannot take.
inline constexpr double kMaxSceneNumber = 1e6;
// The number `j` as a float, or a content error naming the place when it is no number or out of range.
float sceneNumber(const nlohmann::json& j, LoadContext& ctx, const char* expected = "a number");

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void read(const nlohmann::json& j, T& out, LoadContext& ctx) { out = static_cast<T>(sceneNumber(j, ctx)); }
};

template <>
struct FieldCodec<std::string> {
  static void read(const nlohmann::json& j, std::string& out, LoadContext& ctx) {
    if (!j.is_string()) ctx.fail("expected a string, got " + jsonTypeName(j));
    out = j.get<std::string>();
  }
};

template <>
struct FieldCodec<Vec2> {
  static void read(const nlohmann::json& j, Vec2& out, LoadContext& ctx);
};
template <>
struct FieldCodec<Vec3> {
  static void read(const nlohmann::json& j, Vec3& out, LoadContext& ctx);
};
template <>
struct FieldCodec<Color> {
  static void read(const nlohmann::json& j, Color& out, LoadContext& ctx) { out = parseColor(j, ctx); }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void read(const nlohmann::json& j, E& out, LoadContext& ctx) {
    if (j.is_number_integer()) {
      auto whole = wholeNumber<std::underlying_type_t<E>>(j);
      auto named = EnumNames<E>::names();
      bool known = whole && (named.empty() || std::any_of(named.begin(), named.end(), [&](const auto& n) {
                     return static_cast<std::underlying_type_t<E>>(n.second) == *whole;
                   }));
      if (!known) ctx.fail("no value " + j.dump() + " in this enum");
      out = static_cast<E>(*whole);
      return;
    }
    if (j.is_string()) {
      for (auto& [name, value] : EnumNames<E>::names())
        if (j.get<std::string>() == name) {
          out = value;
          return;
        }
      std::string known;
      for (auto& [name, value] : EnumNames<E>::names()) known += std::string(known.empty() ? "" : ", ") + name;
      ctx.fail("unknown value \"" + j.get<std::string>() + "\"" + (known.empty() ? "" : " (one of: " + known + ")"));
    }
    ctx.fail("expected an enum name or number, got " + jsonTypeName(j));
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void read(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx) {
    if (!j.is_array()) ctx.fail("expected an array, got " + jsonTypeName(j));
    out.clear();
    out.resize(j.size());
    std::string base = ctx.fieldName;
    for (std::size_t i = 0; i < j.size(); ++i) {
      ctx.fieldName = base + "[" + std::to_string(i) + "]";
      FieldCodec<T>::read(j[i], out[i], ctx);
    }
    ctx.fieldName = base;
  }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
  static void read(const nlohmann::json& j, std::array<T, N>& out, LoadContext& ctx) {
    if (!j.is_array() || j.size() != N) ctx.fail("expected an array of " + std::to_string(N) + " values");
    std::string base = ctx.fieldName;
    for (std::size_t i = 0; i < N; ++i) {
      ctx.fieldName = base + "[" + std::to_string(i) + "]";
      FieldCodec<T>::read(j[i], out[i], ctx);
    }
    ctx.fieldName = base;
  }
};

// References: resolved after the whole file is built, so they may point forwards.
template <class T>
struct FieldCodec<Handle<T>> {
  static void read(const nlohmann::json& j, Handle<T>& out, LoadContext& ctx) {
    if (j.is_null()) {
      out.reset();
      return;
    }
    if (!j.is_string()) ctx.fail("expected an object path, got " + jsonTypeName(j));
    std::string path = j.get<std::string>();
    Handle<T>* slot = &out;
    ctx.defer([slot, path, &ctx] {
      GameObject* target = ctx.resolve(path);
      if (!target) ctx.fail("dangling reference: no object \"" + path + "\"");
      if constexpr (std::is_same_v<T, GameObject>) {
        *slot = Handle<T>(target);
      } else {
        T* component = target->getComponent<T>();
        if (!component) ctx.fail("dangling reference: object \"" + path + "\" has no such component");
        *slot = Handle<T>(component);
      }
    });
  }
};

// Assets: T provides `static std::shared_ptr<T> loadAsset(Assets&, const std::string& path, std::string& error)`,
// and may provide `std::size_t memoryBytes() const` (what it holds; the cache's keep of released assets counts it).
class Assets;
using AssetBytes = std::size_t (*)(const void* asset);
std::shared_ptr<void> loadAssetErased(Assets& assets, const std::string& path, const std::type_info& type,
                                      std::shared_ptr<void> (*load)(Assets&, const std::string&, std::string&),
                                      AssetBytes bytes, std::string& error);
template <class T>
std::size_t erasedAssetBytes(const void* asset) {
  if constexpr (requires(const T& t) { t.memoryBytes(); }) return static_cast<const T*>(asset)->memoryBytes();
  else return 0;
}

template <class T>
struct FieldCodec<std::shared_ptr<T>> {
  static void read(const nlohmann::json& j, std::shared_ptr<T>& out, LoadContext& ctx) {
    if (j.is_null()) {
      out.reset();
      return;
    }
    if (!j.is_string()) ctx.fail("expected an asset path, got " + jsonTypeName(j));
    if (!ctx.assets()) ctx.fail("assets are not available here");
    std::string error;
    auto loaded = loadAssetErased(*ctx.assets(), j.get<std::string>(), typeid(T), &erasedLoad, &erasedAssetBytes<T>, error);
    if (!loaded) ctx.fail("missing asset \"" + j.get<std::string>() + "\"" + (error.empty() ? "" : ": " + error));
    out = std::static_pointer_cast<T>(loaded);
  }
  static std::shared_ptr<void> erasedLoad(Assets& a, const std::string& path, std::string& error) {
    return T::loadAsset(a, path, error);
  }
};

// ---- ObjectsOf: the scene objects a field refers to (play-script `field:` targets)
template <class T>
struct ObjectsOf {
  static void collect(const T&, std::vector<GameObject*>&) {}
};
template <class T>
struct ObjectsOf<Handle<T>> {
  static void collect(const Handle<T>& h, std::vector<GameObject*>& out) {
    if constexpr (std::is_same_v<T, GameObject>) out.push_back(h.get());
    else out.push_back(h ? &h->gameObject() : nullptr);
  }
};
template <class T>
struct ObjectsOf<std::vector<T>> {
  static void collect(const std::vector<T>& v, std::vector<GameObject*>& out) {
    for (auto& e : v) ObjectsOf<T>::collect(e, out);
  }
};
template <class T, std::size_t N>
struct ObjectsOf<std::array<T, N>> {
  static void collect(const std::array<T, N>& v, std::vector<GameObject*>& out) {
    for (auto& e : v) ObjectsOf<T>::collect(e, out);
  }
};

}  // namespace eng
