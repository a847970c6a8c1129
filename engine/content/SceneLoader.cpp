/*
 * Turns scene, template and list files into live data, refusing bad content with a ContentError
 * that names the place. A scene goes from text to JSON, then buildObject recurses through the
 * objects while readTransform and readComponent fill them, and the deferred reference fix-ups run
 * once the whole tree stands. One LoadContext travels along and carries the current place, the
 * roots and the templates, so each step must set the field name before it decodes a value.
 * Templates stay JSON until instantiate sends them through the same buildObject and hands the copy
 * to a scene.
 */
#include "engine/content/SceneLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <sstream>

#include "engine/content/Assets.h"
#include "engine/content/Prefab.h"
#include "engine/content/Registry.h"
#include "engine/core/FileRead.h"
#include "engine/core/Layers.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Running.h"
#include "engine/core/SceneManager.h"

namespace eng {
namespace {

using nlohmann::json;

// buildObject refuses any key not listed here, so a new object key has to be added to this set as
// well as read.
const std::set<std::string> kObjectKeys = {"name", "tag", "layer", "active", "position", "rotation", "scale",
                                           "components", "children"};

// nlohmann reports a byte offset; people want a line and a column.
std::string lineAndColumn(const std::string& text, std::size_t byte) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// nlohmann's text repeats the place ("[json.exception.parse_error.101] parse error at line 3, column 20: ...");
// keep only what went wrong.
std::string parseProblem(const std::string& what) {
  // The search for ": " starts at "column " to skip any colon before the place. Text without that
  // pattern is returned whole.
  auto column = what.find("column ");
  auto colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

// A key that is absent leaves the object's own default in place. The field name is set before each
// decode so that a failing codec reports which of the three was wrong.
void readTransform(const json& j, GameObject& o, LoadContext& ctx) {
  if (j.contains("position")) {
    Vec3 p;
    ctx.fieldName = "position";
    FieldCodec<Vec3>::read(j["position"], p, ctx);
    o.setLocalPosition(p);
  }
  if (j.contains("rotation")) {
    float r = 0;
    ctx.fieldName = "rotation";
    FieldCodec<float>::read(j["rotation"], r, ctx);
    o.setLocalRotation(r);
  }
  if (j.contains("scale")) {
    ctx.fieldName = "scale";
    const json& s = j["scale"];
    // One number scales x and y alike and leaves z at 1: 2 becomes (2, 2, 1).
    if (s.is_number()) {
      float k = sceneNumber(s, ctx);
      o.setLocalScale({k, k, 1});
    } else {
      Vec3 v;
      FieldCodec<Vec3>::read(s, v, ctx);
      // A two-element scale also gets z 1, so [2, 3] becomes (2, 3, 1).
      if (s.size() == 2) v.z = 1;
      o.setLocalScale(v);
    }
  }
  ctx.fieldName.clear();
}

void readComponent(const json& cj, GameObject& o, LoadContext& ctx) {
  if (!cj.is_object()) ctx.fail("a component must be a JSON object");
  if (!cj.contains("type") || !cj["type"].is_string()) ctx.fail("a component needs a \"type\" string");
  std::string type = cj["type"].get<std::string>();
  const TypeInfo* info = Registry::find(type);
  if (!info) ctx.fail("unknown component type \"" + type + "\"");
  ctx.componentType = type;
  std::unique_ptr<Component> c = info->create();
  // The object owns the component from here on, so a field that fails below destroys it together
  // with the unfinished object.
  Component* raw = o.attach(std::move(c));  // not live yet: no hooks run
  // nlohmann's default object type iterates by sorted key, not in file order, so a field must not
  // count on another having been read before it.
  for (auto& [key, value] : cj.items()) {
    if (key == "type") continue;
    ctx.fieldName = key;
    // Handled ahead of the type's own fields, so a registered field named "enabled" would not be
    // reached.
    if (key == "enabled") {
      bool e = true;
      FieldCodec<bool>::read(value, e, ctx);
      raw->setEnabled(e);
      continue;
    }
    const FieldInfo* f = info->field(key);
    // The message can leave out the key because ctx.fieldName already holds it.
    if (!f) ctx.fail("unknown field");
    f->read(*raw, value, ctx);
  }
  ctx.fieldName.clear();
  ctx.componentType.clear();
}

std::unique_ptr<Scene> buildScene(Assets& assets, const json& doc, const std::string& file, const std::string& name) {
  LoadContext ctx(file, &assets);
  if (!doc.is_object()) ctx.fail("a scene file must be a JSON object");
  for (auto& [key, value] : doc.items())
    if (key != "objects" && key != "templates") ctx.fail("unknown key \"" + key + "\"");
  if (doc.contains("templates")) {
    if (!doc["templates"].is_object()) ctx.fail("\"templates\" must be an object of name: object");
    // Has to be set before the objects are built, since a "#Name" field looks its template up
    // while it is being read. The pointer leads into `doc`, which outlives `ctx`.
    ctx.templates = &doc["templates"];
  }
  auto scene = std::make_unique<Scene>(name);
  if (doc.contains("objects")) {
    if (!doc["objects"].is_array()) ctx.fail("\"objects\" must be an array");
    for (auto& oj : doc["objects"]) {
      auto root = SceneLoader::buildObject(oj, ctx, "");
      ctx.roots.push_back(root.get());
      scene->adoptRoot(std::move(root));
    }
  }
  // Runs after the last root is listed, so a reference in the first object can reach one that
  // comes later in the file.
  ctx.runDeferred();
  return scene;
}

}  // namespace

// Builds one object and, by recursion, its children; the caller owns the result, which belongs to
// no scene yet. Until the name is known the place is the parent's path, so an error about a
// nameless object points at its parent.
std::unique_ptr<GameObject> SceneLoader::buildObject(const json& j, LoadContext& ctx, const std::string& parentPath) {
  ctx.objectPath = parentPath;
  // The destructor lowers the depth again on every way out, including a throw. A root counts as
  // depth 1, so 64 levels pass and the 65th is refused.
  struct Level {
    explicit Level(LoadContext& c) : ctx(c) { ++ctx.depth; }
    ~Level() { --ctx.depth; }
    LoadContext& ctx;
  } level(ctx);
  if (ctx.depth > LoadContext::kMaxDepth)
    ctx.fail("objects nest more than " + std::to_string(LoadContext::kMaxDepth) + " levels deep");
  if (!j.is_object()) ctx.fail("an object must be a JSON object");
  if (!j.contains("name") || !j["name"].is_string()) ctx.fail("an object needs a \"name\" string");
  std::string name = j["name"].get<std::string>();
  std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  ctx.objectPath = path;
  for (auto& [key, value] : j.items())
    if (!kObjectKeys.count(key)) ctx.fail("unknown key \"" + key + "\"");

  auto object = std::make_unique<GameObject>(name);
  if (j.contains("tag")) {
    ctx.fieldName = "tag";
    std::string tag;
    FieldCodec<std::string>::read(j["tag"], tag, ctx);
    object->setTag(tag);
  }
  if (j.contains("layer")) {
    ctx.fieldName = "layer";
    std::string layer;
    FieldCodec<std::string>::read(j["layer"], layer, ctx);
    int index = Layers::physicsLayer(layer);
    // A negative index means that Layers does not know the name.
    if (index < 0) ctx.fail("unknown physics layer \"" + layer + "\"");
    object->setLayer(index);
  }
  if (j.contains("active")) {
    ctx.fieldName = "active";
    bool active = true;
    FieldCodec<bool>::read(j["active"], active, ctx);
    object->setActive(active);
  }
  ctx.fieldName.clear();
  readTransform(j, *object, ctx);

  if (j.contains("components")) {
    if (!j["components"].is_array()) ctx.fail("\"components\" must be an array");
    for (auto& cj : j["components"]) readComponent(cj, *object, ctx);
  }
  if (j.contains("children")) {
    if (!j["children"].is_array()) ctx.fail("\"children\" must be an array");
    for (auto& chj : j["children"]) {
      auto child = buildObject(chj, ctx, path);
      GameObject* raw = child.get();
      // Parent through a temporary scene-less hand-over: the object is not live, so no hooks run.
      object->children_.push_back(std::move(child));
      // The link is made by hand in both directions: children_ owns the child, parent_ merely
      // points back.
      raw->parent_ = object.get();
    }
  }
  // Puts the place back as the caller had it: once "Root/Child" is done, the context reads "Root"
  // again.
  ctx.objectPath = parentPath;
  return object;
}

json SceneLoader::parseJson(const std::string& text, const std::string& shownName) {
  try {
    return json::parse(text);
  } catch (const json::parse_error& e) {
    // nlohmann counts the failing byte from 1 while lineAndColumn wants the bytes before it, hence
    // the minus 1. The test keeps 0 from wrapping round to a huge unsigned value.
    throw ContentError(shownName + ": malformed JSON at " + lineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0) + ": " +
                       parseProblem(e.what()));
  } catch (const json::exception& e) {
    // Not a syntax error but a value the reader cannot hold, such as a number beyond a double's range.
    const std::string what = e.what();
    const auto bracket = what.find("] ");
    throw ContentError(shownName + ": malformed JSON: " + (bracket == std::string::npos ? what : what.substr(bracket + 2)));
  }
}

json SceneLoader::readJsonFile(const std::string& path, const std::string& shownName) {
  std::string text, why;
  // `why` comes back as the end of a sentence that starts with "it".
  if (FileRead::read(path, FileRead::kMaxTextBytes, text, why) != FileRead::Result::Ok)
    throw ContentError(shownName + ": cannot be read: it " + why);
  return parseJson(text, shownName);
}

namespace {

// Searches depth first and ignores whether objects are active or components enabled, so a hidden
// exit counts. TypeBuilder::inherit does not copy leavesScene, so a derived type must set the mark
// itself.
bool hasWayOut(const GameObject& o) {
  for (const auto& c : o.components())
    if (const TypeInfo* type = Registry::typeOf(*c); type && type->leavesScene) return true;
  for (const auto& child : o.children())
    if (hasWayOut(*child)) return true;
  return false;
}

// The registered ways out, by name ("" when no type is one: the game's components are not linked in).
std::string waysOut() {
  std::string names;
  for (const std::string& n : Registry::names())
    if (const TypeInfo* type = Registry::find(n); type && type->leavesScene) names += (names.empty() ? "" : ", ") + n;
  return names;
}

}  // namespace

std::unique_ptr<Scene> SceneLoader::load(Assets& assets, const std::string& name) {
  std::string shown = "scenes/" + name + ".json";
  auto scene = buildScene(assets, assets.readJson(shown), shown, name);
  // A scene the player cannot leave strands them there: refused like any other bad scene.
  if (scene->roots().empty()) throw ContentError(shown + ": the scene has no objects: nothing to show and no way out");
  // Worked out once, on the first load that gets this far, so component types must be registered
  // by then. With no way out registered at all, the check is skipped.
  static const std::string ways = waysOut();
  if (!ways.empty() && std::none_of(scene->roots().begin(), scene->roots().end(),
                                    [](const auto& root) { return hasWayOut(*root); }))
    throw ContentError(shown + ": no way out of the scene: it has none of the components that leave it (" + ways + ")");
  return scene;
}

// Goes straight to buildScene, so a scene without objects or without a way out is accepted here,
// unlike in load.
std::unique_ptr<Scene> SceneLoader::fromText(Assets& assets, const std::string& text, const std::string& file,
                                             const std::string& sceneName) {
  return buildScene(assets, parseJson(text, file), file, sceneName);
}

namespace {

// A name given twice in a list of names: the second would silently stand for the first (or be lost).
void refuseRepeats(const std::vector<std::string>& names, LoadContext& ctx) {
  // The comparison is exact, so names differing in case count as different. Callers set the field
  // name first so that the error tells which list it was.
  std::set<std::string> seen;
  for (const std::string& n : names)
    if (!seen.insert(n).second) ctx.fail("\"" + n + "\" is listed twice");
}

}  // namespace

std::vector<std::string> SceneLoader::readSceneList(const std::string& contentDir) {
  json doc = readJsonFile(contentDir + "/scenes.json", "scenes.json");
  // No Assets are given: decoding a list of strings loads none. The same goes for layers.json.
  LoadContext ctx("scenes.json", nullptr);
  if (!doc.is_object() || !doc.contains("scenes")) ctx.fail("expected { \"scenes\": [names] }");
  std::vector<std::string> names;
  ctx.fieldName = "scenes";
  FieldCodec<std::vector<std::string>>::read(doc["scenes"], names, ctx);
  if (names.empty()) ctx.fail("the scene list is empty: there is no first scene to open");
  refuseRepeats(names, ctx);
  return names;
}

std::vector<std::string> SceneLoader::readFixtures(const std::string& testContentDir,
                                                   const std::vector<std::string>& sceneList) {
  std::vector<std::string> names;
  std::error_code error;
  // With an error code passed in, a folder that is missing or cannot be opened gives an empty
  // iteration instead of a throw, and so no fixtures.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(testContentDir) / "scenes", error)) {
    const std::filesystem::path file = entry.path().filename();
    if (file.extension() != ".json") continue;
    const std::string name = file.stem().string();
    if (std::find(sceneList.begin(), sceneList.end(), name) != sceneList.end())
      throw ContentError(testContentDir + "/scenes/" + file.string() + ": \"" + name +
                         "\" is a scene of the game's list, which the content folder's file gives: a fixture needs a "
                         "name of its own");
    names.push_back(name);
  }
  // Directory order is unspecified; sorting makes the result the same on each machine.
  std::sort(names.begin(), names.end());
  return names;
}

void SceneLoader::readLayers(const std::string& contentDir) {
  json doc = readJsonFile(contentDir + "/layers.json", "layers.json");
  LoadContext ctx("layers.json", nullptr);
  if (!doc.is_object()) ctx.fail("expected an object");
  std::vector<std::string> physics, sorting;
  if (doc.contains("physicsLayers")) {
    ctx.fieldName = "physicsLayers";
    FieldCodec<std::vector<std::string>>::read(doc["physicsLayers"], physics, ctx);
    refuseRepeats(physics, ctx);
  }
  if (doc.contains("sortingLayers")) {
    ctx.fieldName = "sortingLayers";
    FieldCodec<std::vector<std::string>>::read(doc["sortingLayers"], sorting, ctx);
    refuseRepeats(sorting, ctx);
  }
  // Both lists are read and checked before either is installed, so a bad file leaves the current
  // layers untouched. A list the file leaves out is installed as empty.
  Layers::setPhysicsLayers(physics);
  Layers::setSortingLayers(sorting);
}

// ---- templates

std::shared_ptr<Prefab> Prefab::loadAsset(Assets& assets, const std::string& path, std::string& error) {
  // Reports failure through `error` and a null result, so that the field codec can put the place
  // of the reference in front. The content of the object is not checked until instantiate builds
  // it.
  try {
    json doc = assets.readJson(path);
    if (!doc.is_object()) {
      error = "a template file holds one object";
      return nullptr;
    }
    return std::make_shared<Prefab>(path, std::move(doc));
  } catch (const ContentError& e) {
    error = e.what();
    return nullptr;
  }
}

void FieldCodec<std::shared_ptr<Prefab>>::read(const json& j, std::shared_ptr<Prefab>& out, LoadContext& ctx) {
  if (j.is_null()) {
    // An explicit null clears the field, whereas a path that cannot be loaded is an error.
    out.reset();
    return;
  }
  if (!j.is_string()) ctx.fail("expected a template path or \"#Name\", got " + jsonTypeName(j));
  std::string ref = j.get<std::string>();
  if (!ref.empty() && ref[0] == '#') {
    auto* templates = static_cast<const json*>(ctx.templates);
    std::string name = ref.substr(1);
    if (!templates || !templates->contains(name)) ctx.fail("no template \"" + name + "\" in this file");
    // The prefab takes its own copy of the JSON, so it can outlive the scene document. Its file
    // name becomes, for example, "scenes/Farm.json#Germ", which later errors will show.
    out = std::make_shared<Prefab>(ctx.file() + ref, (*templates)[name]);
    return;
  }
  std::string error;
  auto loaded = loadAssetErased(*ctx.assets(), ref, typeid(Prefab), &erasedLoad, &erasedAssetBytes<Prefab>, error);
  if (!loaded) ctx.fail("missing asset \"" + ref + "\"" + (error.empty() ? "" : ": " + error));
  // The cast back from void is valid because the asset was asked for as typeid(Prefab) with
  // Prefab's own loader.
  out = std::static_pointer_cast<Prefab>(loaded);
}

GameObject* instantiate(const Prefab& prefab, GameObject* parent) {
  Assets* assets = Running<Assets>::get();
  SceneManager* scenes = Running<SceneManager>::get();
  Lifecycle* lifecycle = Running<Lifecycle>::get();
  if (!assets || !scenes || !lifecycle) throw std::logic_error("no engine");
  // This context has no templates section, so a template's own fields must name other templates by
  // file path, not by "#Name".
  LoadContext ctx(prefab.file(), assets);
  auto object = SceneLoader::buildObject(prefab.object(), ctx, "");
  // The copy is the sole root, so its references resolve inside itself, with paths starting at its
  // own name. Anything thrown up to the end of runDeferred destroys the copy before a scene has
  // seen it.
  ctx.roots.push_back(object.get());
  ctx.runDeferred();
  GameObject* raw = object.get();
  // The parent's scene comes first, then the active one, then the persistent one when neither
  // exists.
  Scene* scene = parent ? parent->scene() : scenes->active();
  if (!scene) scene = &scenes->persistent();
  scene->adoptRoot(std::move(object));
  if (parent) raw->setParent(parent, false);
  // Comes last, so the hooks see the object with its references resolved and under its final
  // parent. In a scene that is not live, no activation happens here.
  if (scene->live()) lifecycle->activateSubtree(*raw);
  return raw;
}

}  // namespace eng
