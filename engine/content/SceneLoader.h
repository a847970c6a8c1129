#pragma once
// SceneLoader: builds scenes from their JSON files.
//
//   { "templates": { "Spark": OBJECT, ... },        optional, see Prefab
//     "objects": [ OBJECT, ... ] }
//   OBJECT = { "name": "Lion", "tag": "Character", "layer": "InteractableObject", "active": true,
//              "position": [x, y, z], "rotation": degrees, "scale": [x, y] or a number,
//              "components": [ { "type": "SpriteRenderer", "enabled": true, FIELD: VALUE, ... } ],
//              "children": [ OBJECT, ... ] }
// Every key is checked: unknown keys, component types and fields, wrong value types, dangling references and
// missing assets throw ContentError naming the file, the object path and the field.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"

namespace eng {

class Assets;
class LoadContext;

class SceneLoader {
 public:
  // <content>/scenes/<name>.json. Besides what every scene text must be, a scene file must hold objects and,
  // once any registered type is a way out (TypeBuilder::leavesScene), a component of such a type: a scene the
  // player could never leave is a ContentError like any bad scene.
  static std::unique_ptr<Scene> load(Assets& assets, const std::string& name);
  // From JSON text; `file` is the name errors give.
  static std::unique_ptr<Scene> fromText(Assets& assets, const std::string& text, const std::string& file,
                                         const std::string& sceneName);
  // Builds one object tree (not live) from its JSON; references resolve against `ctx.roots` later.
  static std::unique_ptr<GameObject> buildObject(const nlohmann::json& j, LoadContext& ctx,
                                                 const std::string& parentPath);

  // Reads a JSON file, failing with line and column on malformed JSON.
  static nlohmann::json readJsonFile(const std::string& path, const std::string& shownName);
  static nlohmann::json parseJson(const std::string& text, const std::string& shownName);

  // content/scenes.json: { "scenes": ["MainMenu", ...] }; content/layers.json: physics and sorting layers.
  static std::vector<std::string> readSceneList(const std::string& contentDir);
  // The fixtures of a test content folder: the name of every scene file in its scenes/, in name order (scenes
  // only tests open, by name; SceneManager::setFixtures). A fixture that takes the name of a scene of
  // `sceneList` would never be read (the content folder's file wins): refused.
  static std::vector<std::string> readFixtures(const std::string& testContentDir,
                                               const std::vector<std::string>& sceneList);
  static void readLayers(const std::string& contentDir);
};

}  // namespace eng
