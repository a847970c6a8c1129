/*
 * Parses the activity file into rows whose order gives each activity its number, then answers
 * lookups by number, name or scene. Get keeps one parsed catalogue per content folder, and Read
 * checks each row completely before adding it. Lookups that find nothing return nullptr, false or
 * an empty optional.
 */
#include "game/foundation/ActivityCatalogue.h"

#include <set>

#include "engine/api/Content.h"
#include "engine/api/Systems.h"

namespace vet {
namespace {

// The string `key` of a row: refused when empty, or when missing and `needed`; "" when missing otherwise.
std::string text(const nlohmann::json& row, const char* key, bool needed, eng::LoadContext& ctx) {
  std::string out;
  if (!row.contains(key)) {
    if (needed) ctx.fail(std::string("no \"") + key + "\"");
    return out;
  }
  // Names the field while its value is read, so a failure can point at it; cleared afterwards so
  // later errors of the row don't carry it.
  ctx.fieldName = key;
  eng::FieldCodec<std::string>::read(row[key], out, ctx);
  if (out.empty()) ctx.fail("is empty");
  ctx.fieldName.clear();
  return out;
}

// Whether the optional choice `key` of a row is `other` rather than `byDefault` (also when missing); any other
// value is refused.
bool chosen(const nlohmann::json& row, const char* key, const char* byDefault, const char* other,
            eng::LoadContext& ctx) {
  const std::string value = text(row, key, false, ctx);
  if (!value.empty() && value != byDefault && value != other) {
    ctx.fieldName = key;
    ctx.fail(std::string("expected \"") + byDefault + "\" or \"" + other + "\", got \"" + value + "\"");
  }
  return value == other;
}

}  // namespace

// The returned reference is to one static object, whose rows are replaced when the content folder
// changes. Don't keep row pointers across such a change.
const ActivityCatalogue& ActivityCatalogue::Get() {
  static std::string readFrom;
  static ActivityCatalogue catalogue;
  eng::Assets* content = eng::Running<eng::Assets>::get();
  const std::string dir = content ? content->root() : std::string();
  if (dir != readFrom) {
    catalogue = dir.empty() ? ActivityCatalogue{} : Read(*content);
    // Recorded only after Read succeeds: if it throws, the next call tries the folder again.
    readFrom = dir;
  }
  return catalogue;
}

ActivityCatalogue ActivityCatalogue::Read(eng::Assets& content) {
  const nlohmann::json doc = content.readJson(kFile);
  if (!doc.is_object() || doc.size() != 1 || !doc.contains("activities") || !doc["activities"].is_array())
    eng::LoadContext(kFile, nullptr).fail("expected { \"activities\": [rows] }");
  ActivityCatalogue out;
  std::set<std::string> names;
  for (const nlohmann::json& j : doc["activities"]) {
    // The row is added at the end of the loop, so the current size is this row's number: 0 for the
    // first.
    eng::LoadContext ctx(std::string(kFile) + ": activity " + std::to_string(out.rows_.size()), nullptr);
    if (!j.is_object()) ctx.fail("expected an object");
    for (const auto& [key, value] : j.items())
      if (key != "name" && key != "scene" && key != "card" && key != "button" && key != "progress" &&
          key != "winSound")
        ctx.fail("unknown key \"" + key + "\"");
    Row row{text(j, "name", true, ctx), text(j, "scene", true, ctx), text(j, "card", true, ctx),
            text(j, "button", false, ctx)};
    row.progressAtFinale = chosen(j, "progress", "next", "finale", ctx);
    // The choice is negated because chosen reports "step": a missing key gives false, hence true
    // here, the default.
    row.winSoundAtFinale = !chosen(j, "winSound", "finale", "step", ctx);
    if (!names.insert(row.name).second) ctx.fail("\"" + row.name + "\" is listed twice");
    out.rows_.push_back(std::move(row));
  }
  if (out.rows_.empty())
    eng::LoadContext(kFile, nullptr).fail("the catalogue is empty: the selection screen would have no card");
  return out;
}

// With 15 rows, 0 to 14 give a row, while -1 and 15 give nullptr.
const ActivityCatalogue::Row* ActivityCatalogue::row(int code) const {
  return code >= 0 && code < count() ? &rows_[static_cast<std::size_t>(code)] : nullptr;
}

std::optional<int> ActivityCatalogue::code(std::string_view name) const {
  for (std::size_t k = 0; k < rows_.size(); ++k)
    if (rows_[k].name == name) return static_cast<int>(k);
  return std::nullopt;
}

bool ActivityCatalogue::hasScene(std::string_view scene) const {
  for (const Row& r : rows_)
    if (r.scene == scene) return true;
  return false;
}

// Suppose rows 0 and 1 share a scene. Running 1 returns 1 at once; running 7, played elsewhere,
// finds row 0, then row 1, and returns nothing. A scene with a single row returns that row
// whatever is running.
std::optional<Activity> ActivityCatalogue::endingIn(std::string_view scene, int running) const {
  if (const Row* r = row(running); r && r->scene == scene) return static_cast<Activity>(running);
  std::optional<Activity> only;
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    if (rows_[k].scene != scene) continue;
    if (only) return std::nullopt;  // a hub of several activities, running none of them
    only = static_cast<Activity>(k);
  }
  return only;
}

}  // namespace vet
