#pragma once
// Prefab: a template object (with children and components) kept as scene-file JSON and copied on demand.
// As a field value: "prefabs/Germ.json" (a file of its own) or "#Name" (the "templates" section of the
// scene file that refers to it).
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

class Assets;
class GameObject;

class Prefab {
 public:
  Prefab(std::string file, nlohmann::json object) : file_(std::move(file)), object_(std::move(object)) {}
  const std::string& file() const { return file_; }
  const nlohmann::json& object() const { return object_; }
  static std::shared_ptr<Prefab> loadAsset(Assets& assets, const std::string& path, std::string& error);

 private:
  std::string file_;
  nlohmann::json object_;
};

}  // namespace eng

#include "engine/content/FieldCodec.h"

namespace eng {

template <>
struct FieldCodec<std::shared_ptr<Prefab>> {
  static void read(const nlohmann::json& j, std::shared_ptr<Prefab>& out, LoadContext& ctx);
  static std::shared_ptr<void> erasedLoad(Assets& a, const std::string& path, std::string& error) {
    return Prefab::loadAsset(a, path, error);
  }
};

// Copies `prefab` under `parent` (nullptr: a root of the active scene) and runs its lifecycle hooks.
// Throws ContentError on bad content.
GameObject* instantiate(const Prefab& prefab, GameObject* parent = nullptr);

}  // namespace eng
