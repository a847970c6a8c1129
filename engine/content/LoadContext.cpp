/*
 * Words the place of an error, finds objects by path and runs queued reference fix-ups. defer()
 * copies the current place with each fix-up and runDeferred() restores it before the call, so a
 * late failure names the field that queued it.
 */
#include "engine/content/LoadContext.h"

#include "engine/core/GameObject.h"

namespace eng {

std::string LoadContext::place() const {
  std::string p = file_;
  if (!objectPath.empty()) p += ": object \"" + objectPath + "\"";
  if (!componentType.empty()) p += ": component " + componentType;
  if (!fieldName.empty()) p += ": field \"" + fieldName + "\"";
  return p;
}

void LoadContext::fail(const std::string& message) const { throw ContentError(place() + ": " + message); }

GameObject* LoadContext::resolve(const std::string& path) const {
  auto slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (GameObject* root : roots) {
    if (root->name() != head) continue;
    if (slash == std::string::npos) return root;
    // Roots may share a name, so a miss under one moves on to the next.
    if (GameObject* found = root->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void LoadContext::defer(std::function<void()> fixup) {
  deferred_.push_back({objectPath, componentType, fieldName, std::move(fixup)});
}

void LoadContext::runDeferred() {
  // Moved out first, so a fix-up that calls defer() cannot disturb this loop.
  auto work = std::move(deferred_);
  deferred_.clear();
  for (auto& d : work) {
    objectPath = d.objectPath;
    componentType = d.componentType;
    fieldName = d.fieldName;
    d.fixup();
  }
  objectPath.clear();
  componentType.clear();
  fieldName.clear();
}

}  // namespace eng
