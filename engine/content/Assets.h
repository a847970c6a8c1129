#pragma once
// Assets: the cache of loaded content files (sprites, sounds, clips, templates), keyed by their path under
// the content folder. Paths are relative and must stay inside the content folder.
//
// Sharing across scenes: the cache holds every asset with a reference count (shared_ptr). A scene is built
// before the one it replaces goes, so what both use stays loaded. After the change releaseUnused() looks at
// what nothing but the cache holds: the most recently used of those are kept, up to keepBudget() bytes in all,
// and the rest are freed. So a picture that recurs every few scenes (the loading screens' art, the selection
// screen between activities) is decoded once per launch, while memory stays bounded by what the running
// scene uses plus the budget. Recency counts scene changes: an asset is as recent as the last scene that held
// it (ties go in path order, so what is kept does not depend on timing). An asset's cost is its
// memoryBytes() (a picture: width x height x 4), at least kMinAssetBytes, so small assets are bounded too.
//
// Preparing a scene: prepareScene() decodes, on one worker thread, the assets of one type that a scene file
// names (the loading screens ask for the pictures of the scene they lead to while their bar fills). The worker
// only reads files and makes new objects; the main thread takes what it made when get() first asks for it,
// waiting for an asset that is still being made. A failed load is left to get(), which meets and reports it
// itself. Everything else in this class belongs to the main thread.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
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
  // The least an asset costs in the keep (its bookkeeping, a small file).
  static constexpr std::size_t kMinAssetBytes = 1024;
  // Released assets kept by default: a few full-screen pictures' worth.
  static constexpr std::size_t kDefaultKeepBudget = std::size_t{48} << 20;

  explicit Assets(std::string contentDir) : root_(std::move(contentDir)) {}
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  const std::string& root() const { return root_; }
  // Screen pixels per pixel of the art's own layout: SVG pictures are rasterised at their file's size times
  // this, so they are drawn at the size they are shown on this screen. Set by the engine from the screen before
  // anything is loaded (workers read it); 1 by default.
  float pictureScale() const { return pictureScale_; }
  void setPictureScale(float scale) { pictureScale_ = scale > 0 ? scale : 1; }
  // The file of `path`, or "" when the path is absolute or climbs out of the content folder.
  std::string fullPath(const std::string& path) const;

  // The asset at `path`, loaded once; nullptr (and `error` set) when it cannot be loaded.
  template <class T>
  std::shared_ptr<T> get(const std::string& path, std::string* error = nullptr) {
    std::string e;
    auto p = loadAssetErased(*this, path, typeid(T), &FieldCodec<std::shared_ptr<T>>::erasedLoad, &erasedAssetBytes<T>, e);
    if (error) *error = e;
    return std::static_pointer_cast<T>(p);
  }

  // Path under which `asset` was loaded ("" if unknown): lets checks compare a shown sprite with a path.
  std::string pathOf(const void* asset) const;

  std::shared_ptr<void> cached(const std::string& path, std::type_index type) const;
  void store(const std::string& path, std::type_index type, std::shared_ptr<void> asset, std::size_t bytes = 0);
  void clear() { cache_.clear(); }
  // After a scene change: keeps the most recently used assets that nothing but the cache holds, up to the
  // budget, and forgets the rest, with what a preparation made that the scene did not take. Returns how many
  // assets went.
  std::size_t releaseUnused();
  std::size_t keepBudget() const { return keepBudget_; }
  void setKeepBudget(std::size_t bytes) { keepBudget_ = bytes; }
  // What the released assets that are kept cost, as of the last releaseUnused().
  std::size_t keptBytes() const { return keptBytes_; }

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

  struct Entry {
    std::shared_ptr<void> asset;
    std::size_t bytes = 0;      // what it costs in the keep
    std::uint64_t lastUsed = 0;  // the last scene change at which something besides the cache held it
  };

  std::string root_;
  float pictureScale_ = 1;
  std::map<Key, Entry> cache_;
  std::uint64_t changes_ = 0;  // releaseUnused() calls so far
  std::size_t keepBudget_ = kDefaultKeepBudget;
  std::size_t keptBytes_ = 0;

  // ---- shared with the worker, under mutex_
  std::mutex mutex_;
  std::condition_variable changed_;
  std::set<Key> inHand_;                          // listed and not yet made
  std::map<Key, std::shared_ptr<void>> prepared_;  // made, not yet taken
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace eng
