#pragma once
// Assets: the cache of loaded content files (sprites, sounds, clips, templates), keyed by their path under
// the content folder. Paths are relative and must stay inside the content folder.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/content/FieldCodec.h"

namespace eng {

class Assets {
 public:
  explicit Assets(std::string contentDir) : root_(std::move(contentDir)) {}

  const std::string& root() const { return root_; }
  // The file of `path`, or "" when the path is absolute or climbs out of the content folder.
  std::string fullPath(const std::string& path) const;

  // The asset at `path`, loaded once; nullptr (and `error` set) when it cannot be loaded.
  template <class T>
  std::shared_ptr<T> get(const std::string& path, std::string* error = nullptr) {
    std::string e;
    auto p = loadAssetErased(*this, path, typeid(T), &FieldCodec<std::shared_ptr<T>>::erasedLoad, e);
    if (error) *error = e;
    return std::static_pointer_cast<T>(p);
  }

  // Path under which `asset` was loaded ("" if unknown): lets checks compare a shown sprite with a path.
  std::string pathOf(const void* asset) const;

  std::shared_ptr<void> cached(const std::string& path, std::type_index type) const;
  void store(const std::string& path, std::type_index type, std::shared_ptr<void> asset);
  void clear() { cache_.clear(); }
  // Forgets every asset that nothing but the cache holds (after a scene change), so memory follows the scene.
  std::size_t releaseUnused();

 private:
  std::string root_;
  std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> cache_;
};

}  // namespace eng
