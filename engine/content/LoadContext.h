#pragma once
// LoadContext: where the loader is while it reads a file, so that every error names the place; and the
// references to resolve once all objects of the file exist.
#include <functional>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"

namespace eng {

class GameObject;
class Assets;

class LoadContext {
 public:
  LoadContext(std::string file, Assets* assets) : file_(std::move(file)), assets_(assets) {}

  const std::string& file() const { return file_; }
  Assets* assets() const { return assets_; }

  // Where we are: object path, component type and field name (empty when not inside one).
  std::string objectPath;
  std::string componentType;
  std::string fieldName;

  // Throws ContentError with the full place in front of `message`.
  [[noreturn]] void fail(const std::string& message) const;
  std::string place() const;

  // The objects that references of this file resolve against: roots of the file being loaded.
  std::vector<GameObject*> roots;
  // Object by path "Root/Child" among `roots`, or nullptr.
  GameObject* resolve(const std::string& path) const;

  // How many objects deep the loader is; a file nesting deeper than kMaxDepth is refused (the loader and the
  // object tree recurse per level).
  int depth = 0;
  static constexpr int kMaxDepth = 64;

  // The "templates" section of the file, for "#Name" template references (may be null).
  const void* templates = nullptr;

  // Work to run after every object exists (reference fix-ups). Each keeps the place it was queued from.
  void defer(std::function<void()> fixup);
  void runDeferred();

 private:
  struct Deferred {
    std::string objectPath, componentType, fieldName;
    std::function<void()> fixup;
  };
  std::string file_;
  Assets* assets_;
  std::vector<Deferred> deferred_;
};

}  // namespace eng
