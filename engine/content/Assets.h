#pragma once
// Assets: the cache of loaded content files (sprites, sounds, clips, templates), keyed by their path under
// the content folder. Paths are relative and must stay inside the content folder.
//
// Sharing across scenes: the cache holds every asset with a reference count (shared_ptr). A scene is built
// before the one it replaces goes, so what both use stays loaded; after the change releaseUnused() frees what
// nothing else holds.
//
// Preparing a scene: prepareScene() decodes, on one worker thread, the assets of one type that a scene file
// names (the loading screens ask for the pictures of the scene they lead to while their bar fills). The worker
// only reads files and makes new objects; the main thread takes what it made when get() first asks for it,
// waiting for an asset that is still being made. A failed load is left to get(), which meets and reports it
// itself. Everything else in this class belongs to the main thread.
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/content/FieldCodec.h"

namespace eng {

class Assets {
 public:
  using Loader = std::shared_ptr<void> (*)(Assets& assets, const std::string& path, std::string& error);

  explicit Assets(std::string contentDir) : root_(std::move(contentDir)) {}
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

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
  // Forgets every asset that nothing but the cache holds (after a scene change), so memory follows the scene,
  // and what a preparation made that the scene did not take.
  std::size_t releaseUnused();

  // Starts loading on the worker every string of `scenes/NAME.json` that begins with `folder` ("sprites/") as
  // an asset of `type`, with `load` (which must only read files and make new objects). Paths already cached are
  // skipped. A preparation still running is finished first. Unknown scenes and bad files prepare nothing.
  void prepareScene(const std::string& name, const std::string& folder, std::type_index type, Loader load);
  // What a preparation made for (path, type), waiting while it is still being made; nullptr when it made none.
  std::shared_ptr<void> takePrepared(const std::string& path, std::type_index type);
  // Waits until the worker is idle (tests).
  void finishPreparing();

 private:
  using Key = std::pair<std::string, std::type_index>;

  std::string root_;
  std::map<Key, std::shared_ptr<void>> cache_;

  // ---- shared with the worker, under mutex_
  std::mutex mutex_;
  std::condition_variable changed_;
  std::set<Key> inHand_;                          // listed and not yet made
  std::map<Key, std::shared_ptr<void>> prepared_;  // made, not yet taken
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace eng
