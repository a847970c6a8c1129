#pragma once
// Assets: the cache of loaded content files (sprites, sounds, clips, templates), keyed by their path under
// the content folder. Paths are relative and must stay inside the content folder. A test content folder, when
// given, is a second place to look: a path the content folder lacks is read from there (the tests' fixture
// scenes and their pictures), so it can add files but never replace one of the game's.
//
// Sharing across scenes: the cache holds every asset with a reference count (shared_ptr). A scene is built
// before the one it replaces goes, so what both use stays loaded. After the change releaseUnused() looks at
// what nothing but the cache holds: the most recently used of those are kept, up to keepBudget() bytes in all,
// and the rest are freed. So a picture that recurs every few scenes (the loading screens' art, the selection
// screen between activities) is decoded once per launch, while memory stays bounded by what the running
// scene uses plus the budget. Recency counts scene changes: an asset is as recent as the last scene that held
// it (ties go in path order, so what is kept does not depend on timing). An asset's cost is its
// memoryBytes() (a picture: width x height x 4), at least kMinAssetBytes, so small assets are bounded too; a
// type with a keep (setKeep) shrinks as it goes into the keep and costs what it holds then (a packed picture,
// a small part of its size, so every picture of the game fits and none is decoded twice).
//
// Preparing a scene: prepareScene() queues a scene for the worker thread, which reads and parses the scene
// file, the JSON files it names (clips, templates) and makes the assets of the kinds it is given (pictures,
// sounds) that those files name, each as the type its field loads; the loading screens ask for the scene they
// lead to while their bar fills.
// The worker only reads files and makes new objects; the main thread takes what it made when get() or
// readJson() first asks for it, waiting for one that is still in hand. What no load took goes into the keep
// at the next change (parsed files are dropped). A failed load is left to the main thread, which meets and
// reports it itself. Everything else in this class belongs to the main thread. In a build without threads the
// same pieces of work (one file, one asset, or one piece of an asset its kind makes in pieces) run in the
// frame's background slices (core/BackgroundSlices.h), and a load that needs an asset still in hand does the
// pieces before it itself.
//
// At exit (abandonPreparing) the piece in hand is not waited for when its kind says it may be abandoned: the
// worker's side of the queue is its own (it calls the loaders with an Assets of its own that holds only the
// folders and the picture scale), so it finishes that piece alone, throws it away and ends.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/content/FieldCodec.h"

namespace eng {

class Assets {
 public:
  using Loader = std::function<std::shared_ptr<void>(Assets& assets, const std::string& path, std::string& error)>;
  // One kind of asset a preparation makes: the strings that begin with `folder` ("sprites/") are loaded as
  // assets of `type` with `make`, which runs on the worker and must only read files and make new objects.
  struct Kind {
    std::string folder;
    std::type_index type;
    Loader make;
    AssetBytes bytes;  // its cost in the keep
    // At exit the worker may be left to finish one of these alone: its making and its freeing touch nothing
    // that exit takes down (no module's state, no library that closes).
    bool abandonable = false;
    // With fields, the kind takes only strings that a component object ({"type": component, ...}) gives to
    // one of these {component, field} (a field that loads this type from another kind's folder, as a mesh's
    // texture from "sprites/"), and no other kind takes them. A string goes to the first kind that takes it.
    std::set<std::pair<std::string, std::string>> fields;
    // When set, `make` may leave work for later pieces (a build without threads: a picture's decoding), and
    // each later piece of the asset is one call of `finish`, true while more is left. The asset is handed out
    // only once it is whole.
    std::function<bool(void* asset)> finish;
  };
  // The least an asset costs in the keep (its bookkeeping, a small file).
  static constexpr std::size_t kMinAssetBytes = 1024;
  // Released assets kept by default: a few full-screen pictures' worth.
  static constexpr std::size_t kDefaultKeepBudget = std::size_t{48} << 20;

  explicit Assets(std::string contentDir, std::string testContentDir = {})
      : root_(std::move(contentDir)), testRoot_(std::move(testContentDir)) {}
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  const std::string& root() const { return root_; }
  // Screen pixels per pixel of the art's own layout: SVG pictures are rasterised at their file's size times
  // this, so they are drawn at the size they are shown on this screen. Set by the engine from the screen before
  // anything is loaded (workers read it); 1 by default.
  float pictureScale() const { return pictureScale_; }
  void setPictureScale(float scale) { pictureScale_ = scale > 0 ? scale : 1; }
  // The file of `path` (in the content folder, or in the test content folder when only that has it), or ""
  // when the path is absolute or climbs out of the content folder.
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
  void clear();
  // After a scene change: keeps the most recently used assets that nothing but the cache holds, up to the
  // budget, and forgets the rest, with what a preparation made that the scene did not take. Returns how many
  // assets went.
  std::size_t releaseUnused();
  // Assets of `type` going into the keep are handed to `keep`, which may let go of what it can make again
  // cheaply (a picture packs itself); it returns what the asset holds then, its cost in the keep.
  using Keep = std::function<std::size_t(void* asset)>;
  void setKeep(std::type_index type, Keep keep) { keeps_[type] = std::move(keep); }
  std::size_t keepBudget() const { return keepBudget_; }
  void setKeepBudget(std::size_t bytes) { keepBudget_ = bytes; }
  // What the released assets that are kept cost, as of the last releaseUnused().
  std::size_t keptBytes() const { return keptBytes_; }

  // Queues `scenes/NAME.json` for the worker: the file, every ".json" content file it names (one level: the
  // clips and templates of the scene) and every asset of `kinds` that those files name. Paths already cached
  // or in hand are skipped. Unknown scenes and bad files prepare nothing.
  void prepareScene(const std::string& name, std::vector<Kind> kinds);
  // What a preparation made for (path, type), waiting while it is still being made; nullptr when it made none.
  // With `hold`, when it made none the path is held as in hand until doneLoading(): the caller loads it
  // itself, and the worker, meeting it meanwhile, leaves it to the caller rather than make it a second time.
  std::shared_ptr<void> takePrepared(const std::string& path, std::type_index type, bool hold = false);
  void doneLoading(const std::string& path, std::type_index type);
  // Main thread: moves assets the worker has finished into the cache (as released ones, so get() finds them
  // and the keep counts them), calling `ready` on each; stops when `ready` returns false or none is left.
  // (The engine sends finished pictures to the renderer here, a few a frame, so a change's frame has none
  // left to send.)
  void adoptPrepared(const std::function<bool(std::type_index type, void* asset)>& ready);
  // The JSON content file at `path`, as a preparation parsed it or read now; throws ContentError.
  nlohmann::json readJson(const std::string& path);
  // Waits until the worker has done every queued scene (tests).
  void finishPreparing();
  // Drops the queued scenes and waits for the asset in hand (before what the workers' loaders read goes).
  void stopPreparing();
  // As stopPreparing, at exit: a piece in hand of an abandonable kind (or a file) is not waited for.
  void abandonPreparing();

 private:
  using Key = std::pair<std::string, std::type_index>;

  struct Entry {
    std::shared_ptr<void> asset;
    std::size_t bytes = 0;      // what it costs in the keep
    std::uint64_t lastUsed = 0;  // the last scene change at which something besides the cache held it
    bool kept = false;           // handed to its type's keep since it was last held
  };

  std::string root_;
  std::string testRoot_;  // "" for none
  float pictureScale_ = 1;
  std::map<Key, Entry> cache_;
  std::uint64_t changes_ = 0;  // releaseUnused() calls so far
  std::size_t keepBudget_ = kDefaultKeepBudget;
  std::size_t keptBytes_ = 0;
  std::map<std::type_index, Keep> keeps_;

  // The queue and what the worker made, shared with the worker so that an abandoned one can finish alone.
  struct Preparation;
  std::shared_ptr<Preparation> prep_;  // made by the first preparation
  bool stopped_ = false;
  void stop(bool abandon);
  // Frees what a preparation made that nothing took (on this thread).
  void dropPrepared();
  // Tells the worker what the cache holds: it never prepares that.
  void noteCached(const Key& key, bool held);
};

}  // namespace eng
