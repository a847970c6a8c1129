#include "engine/content/Assets.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "engine/content/ContentError.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/BackgroundSlices.h"
#include "engine/core/Threads.h"

namespace eng {

std::string Assets::fullPath(const std::string& path) const {
  std::filesystem::path p(path);
  if (path.empty() || p.is_absolute()) return "";
  for (auto& part : p)
    if (part == "..") return "";
  std::string file = (std::filesystem::path(root_) / p).string();
  if (testRoot_.empty()) return file;
  std::error_code error;
  if (std::filesystem::exists(file, error)) return file;
  std::string test = (std::filesystem::path(testRoot_) / p).string();
  return std::filesystem::exists(test, error) ? test : file;
}

std::string Assets::pathOf(const void* asset) const {
  for (auto& [key, entry] : cache_)
    if (entry.asset.get() == asset) return key.first;
  return "";
}

// The worker uses this object's members, so it has to be joined before they are destroyed.
Assets::~Assets() { stopPreparing(); }

std::size_t Assets::releaseUnused() {
  ++changes_;
  // What a preparation made that no load took joins the released assets (as recent ones); parsed files go.
  adoptPrepared([](std::type_index, void*) { return true; });
  dropPrepared();
  std::vector<std::map<Key, Entry>::iterator> released;
  for (auto it = cache_.begin(); it != cache_.end(); ++it) {
    if (it->second.asset.use_count() > 1) {
      it->second.lastUsed = changes_;
      it->second.kept = false;
    } else {
      released.push_back(it);
    }
  }
  std::stable_sort(released.begin(), released.end(),
                   [](const auto& a, const auto& b) { return a->second.lastUsed > b->second.lastUsed; });
  keptBytes_ = 0;
  std::size_t freed = 0;
  for (const auto& it : released) {
    Entry& entry = it->second;
    if (!entry.kept) {
      entry.kept = true;
      if (auto keep = keeps_.find(it->first.second); keep != keeps_.end()) entry.bytes = keep->second(entry.asset.get());
    }
    const std::size_t cost = std::max(entry.bytes, kMinAssetBytes);
    if (cost <= keepBudget_ - keptBytes_) {
      keptBytes_ += cost;
    } else {
      noteCached(it->first, false);
      cache_.erase(it);
      ++freed;
    }
  }
  return freed;
}

namespace {

// Every string in `j` that `wanted` accepts, once each, in document order.
template <class Wanted>
void collectStrings(const nlohmann::json& j, const Wanted& wanted, std::vector<std::string>& out) {
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    if (wanted(s) && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  } else if (j.is_structured()) {
    for (const auto& item : j) collectStrings(item, wanted, out);
  }
}

// Every string of `j` that a kind takes, into that kind's list, once each, in document order. `component`
// and `field` say where the strings lie: the type of the component object around them and its key.
void collectAssets(const nlohmann::json& j, const std::vector<Assets::Kind>& kinds, const std::string* component,
                   const std::string* field, std::vector<std::vector<std::string>>& out) {
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    auto inFields = [&](const Assets::Kind& kind) { return component && field && kind.fields.count({*component, *field}); };
    const bool typed = std::any_of(kinds.begin(), kinds.end(), inFields);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      const Assets::Kind& kind = kinds[k];
      if (!s.starts_with(kind.folder) || (kind.fields.empty() ? typed : !inFields(kind))) continue;
      if (std::find(out[k].begin(), out[k].end(), s) == out[k].end()) out[k].push_back(s);
      return;
    }
  } else if (j.is_object()) {
    auto type = j.find("type");
    const std::string* inside = type != j.end() && type->is_string() ? &type->get_ref<const std::string&>() : nullptr;
    for (auto it = j.begin(); it != j.end(); ++it) collectAssets(*it, kinds, inside, &it.key(), out);
  } else if (j.is_array()) {
    for (const auto& item : j) collectAssets(item, kinds, component, field, out);
  }
}

const std::type_index kJson = typeid(nlohmann::json);

}  // namespace

// The worker's side: the queue, what is in hand and what was made, shared between the cache and the worker.
struct Assets::Preparation {
  Preparation(const std::string& root, const std::string& testRoot) : view(root, testRoot) {}

  struct Job {
    std::string name;
    std::vector<Kind> kinds;
    // how far it has gone (step)
    bool begun = false;
    std::vector<std::string> files;               // the scene's file, then the ones it names, parsed in order
    std::size_t nextFile = 0;
    std::vector<std::vector<std::string>> paths;  // per kind, the assets the files name
    std::size_t kind = 0, nextPath = 0;
    std::optional<std::pair<std::string, std::shared_ptr<void>>> unfinished;  // made, its kind's finish to come
  };
  struct Made {
    std::shared_ptr<void> asset;
    std::size_t bytes = 0;
    bool keepable = false;  // an asset (a parsed file is not)
  };

  void work();
  // One piece of `job`: the scene's claim, one file or one asset. False when the job is done or stopped.
  bool step(Job& job);
  // Without threads: one piece of the queued work, on the main thread; false when none is left.
  bool sliceStep();
  // Marks `key` in hand unless it is cached, prepared or in hand already; under mutex.
  bool claim(const Key& key);
  void publish(const Key& key, Made made);

  Assets view;  // what the loaders are given: the folder and the picture scale; no cache, never preparing

  // ---- shared with the worker, under mutex
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> jobs;
  bool busy = false;              // the worker is on a job
  bool handAbandonable = true;    // the piece in hand may be left to finish alone at exit
  std::set<Key> cached;           // what the cache holds (the main thread keeps it up to date)
  std::set<Key> inHand;           // listed and not yet made
  std::map<Key, Made> prepared;   // made, not yet taken
  bool stopping = false;
  std::thread worker;
  std::optional<Job> current;     // without threads: the job under way
  std::shared_ptr<void> slices;   // without threads: this queue's place in the background slices
};

void Assets::prepareScene(const std::string& name, std::vector<Kind> kinds) {
  Preparation::Job job{name, std::move(kinds)};
  if (stopped_) return;
  if (!prep_) {
    prep_ = std::make_shared<Preparation>(root_, testRoot_);
    for (const auto& entry : cache_) prep_->cached.insert(entry.first);  // no worker yet
  }
  Preparation& p = *prep_;
  std::lock_guard lock(p.mutex);
  if (p.stopping) return;
  p.view.setPictureScale(pictureScale_);
  p.jobs.push_back(std::move(job));
  if constexpr (kThreads) {
    // The worker holds the queue too: abandoned at exit, it finishes its piece with the queue still there.
    if (!p.worker.joinable()) p.worker = std::thread([self = prep_] { self->work(); });
    p.changed.notify_all();
  } else if (!p.slices) {
    p.slices = BackgroundSlices::add([&p] { return p.sliceStep(); });
  }
}

void Assets::Preparation::work() {
  std::unique_lock lock(mutex);
  for (;;) {
    changed.wait(lock, [&] { return stopping || !jobs.empty(); });
    if (stopping) return;
    Job job = std::move(jobs.front());
    jobs.pop_front();
    busy = true;
    lock.unlock();
    while (step(job)) {
    }
    lock.lock();
    busy = false;
    changed.notify_all();
  }
}

bool Assets::Preparation::sliceStep() {
  if (!current) {
    if (stopping || jobs.empty()) return false;
    current = std::move(jobs.front());
    jobs.pop_front();
  }
  if (!step(*current)) current.reset();
  return current || !jobs.empty();
}

bool Assets::Preparation::claim(const Key& key) {
  if (cached.count(key) || prepared.count(key) || inHand.count(key) || view.fullPath(key.first).empty()) return false;
  inHand.insert(key);
  return true;
}

void Assets::Preparation::publish(const Key& key, Made made) {
  std::lock_guard lock(mutex);
  if (made.asset && !stopping) prepared[key] = std::move(made);
  inHand.erase(key);
  handAbandonable = true;
  changed.notify_all();
}

bool Assets::Preparation::step(Job& job) {
  if (!job.begun) {
    job.begun = true;
    const Key scene{"scenes/" + job.name + ".json", kJson};
    // A copy of the file left from an earlier preparation is parsed again: what it names may have gone since.
    std::lock_guard lock(mutex);
    if (stopping || inHand.count(scene) || view.fullPath(scene.first).empty()) return false;
    inHand.insert(scene);
    job.files.push_back(scene.first);
    job.paths.resize(job.kinds.size());
    return true;
  }
  if (job.nextFile < job.files.size()) {
    const std::size_t f = job.nextFile++;
    const Key key{job.files[f], kJson};
    Made made;
    try {
      auto doc = std::make_shared<nlohmann::json>(SceneLoader::readJsonFile(view.fullPath(key.first), key.first));
      std::vector<std::string> named;
      if (f == 0)
        collectStrings(*doc, [](const std::string& s) { return s.ends_with(".json") && !s.starts_with("scenes/"); }, named);
      std::vector<std::vector<std::string>> assets(job.kinds.size());
      collectAssets(*doc, job.kinds, nullptr, nullptr, assets);
      // Claimed before the file is handed over, so a load that reads it finds what it names in hand.
      std::lock_guard lock(mutex);
      for (const std::string& p : named)
        if (claim({p, kJson})) job.files.push_back(p);
      for (std::size_t k = 0; k < job.kinds.size(); ++k)
        for (const std::string& p : assets[k])
          if (claim({p, job.kinds[k].type})) job.paths[k].push_back(p);
      made.asset = std::move(doc);
    } catch (const ContentError&) {
      // the load reads the file itself and reports it
    }
    publish(key, std::move(made));
    return true;
  }
  if (job.unfinished) {
    const Kind& kind = job.kinds[job.kind];
    bool stop = false;
    {
      std::lock_guard lock(mutex);
      stop = stopping;
    }
    if (!stop && kind.finish(job.unfinished->second.get())) return true;
    Made made;
    if (!stop) {
      made.asset = std::move(job.unfinished->second);
      made.bytes = kind.bytes ? kind.bytes(made.asset.get()) : 0;
      made.keepable = true;
    }
    const Key key{std::move(job.unfinished->first), kind.type};
    job.unfinished.reset();
    publish(key, std::move(made));
    return true;
  }
  while (job.kind < job.kinds.size() && job.nextPath >= job.paths[job.kind].size()) {
    ++job.kind;
    job.nextPath = 0;
  }
  if (job.kind == job.kinds.size()) return false;
  const Kind& kind = job.kinds[job.kind];
  const std::string& path = job.paths[job.kind][job.nextPath++];
  Made made;
  bool stop = false;
  {
    std::lock_guard lock(mutex);
    stop = stopping;
    handAbandonable = kind.abandonable;
  }
  if (!stop) {
    std::string error;
    made.asset = kind.make(view, path, error);
    if (made.asset && kind.finish) {
      job.unfinished.emplace(path, std::move(made.asset));
      return true;
    }
    made.bytes = made.asset && kind.bytes ? kind.bytes(made.asset.get()) : 0;
    made.keepable = true;
  }
  publish({path, kind.type}, std::move(made));
  return true;
}

std::shared_ptr<void> Assets::takePrepared(const std::string& path, std::type_index type, bool hold) {
  if (!prep_) return nullptr;
  Preparation& p = *prep_;
  const Key key{path, type};
  if constexpr (!kThreads)
    while (p.inHand.count(key) && p.sliceStep()) {
    }
  std::unique_lock lock(p.mutex);
  p.changed.wait(lock, [&] { return p.stopping || !p.inHand.count(key); });
  auto it = p.prepared.find(key);
  if (it == p.prepared.end()) {
    if (hold && !p.stopping) p.inHand.insert(key);
    return nullptr;
  }
  std::shared_ptr<void> made = std::move(it->second.asset);
  p.prepared.erase(it);
  return made;
}

void Assets::doneLoading(const std::string& path, std::type_index type) {
  if (!prep_) return;
  std::lock_guard lock(prep_->mutex);
  prep_->inHand.erase({path, type});
  prep_->changed.notify_all();
}

void Assets::adoptPrepared(const std::function<bool(std::type_index, void*)>& ready) {
  if (!prep_) return;
  for (;;) {
    Key key{"", kJson};
    Preparation::Made made;
    {
      std::lock_guard lock(prep_->mutex);
      auto& prepared = prep_->prepared;
      auto it = std::find_if(prepared.begin(), prepared.end(), [](const auto& entry) { return entry.second.keepable; });
      if (it == prepared.end()) return;
      key = it->first;
      made = std::move(it->second);
      prepared.erase(it);
    }
    if (cache_.count(key)) continue;  // loaded meanwhile
    void* asset = made.asset.get();
    cache_[key] = Entry{std::move(made.asset), made.bytes, changes_};
    noteCached(key, true);
    if (!ready(key.second, asset)) return;
  }
}

void Assets::dropPrepared() {
  if (!prep_) return;
  std::map<Key, Preparation::Made> gone;  // freed here, outside the lock
  std::lock_guard lock(prep_->mutex);
  gone.swap(prep_->prepared);
}

nlohmann::json Assets::readJson(const std::string& path) {
  // The document can be moved out, since taking it removed it from prepared_.
  if (auto doc = takePrepared(path, kJson)) return std::move(*std::static_pointer_cast<nlohmann::json>(doc));
  return SceneLoader::readJsonFile(fullPath(path), path);
}

void Assets::finishPreparing() {
  if (!prep_) return;
  Preparation& p = *prep_;
  if constexpr (!kThreads)
    while (p.sliceStep()) {
    }
  std::unique_lock lock(p.mutex);
  p.changed.wait(lock, [&] { return p.stopping || (p.jobs.empty() && !p.busy); });
}

void Assets::stopPreparing() { stop(/*abandon=*/false); }
void Assets::abandonPreparing() { stop(/*abandon=*/true); }

void Assets::stop(bool abandon) {
  stopped_ = true;  // nothing is prepared from now on
  if (!prep_) return;
  Preparation& p = *prep_;
  bool wait = true;
  {
    std::lock_guard lock(p.mutex);
    p.stopping = true;
    p.jobs.clear();
    p.changed.notify_all();
    wait = !abandon || (p.busy && !p.handAbandonable);
  }
  if (p.worker.joinable()) {
    if (wait) p.worker.join();
    else p.worker.detach();  // it sees the stop after its piece, throws that away and ends
  }
  dropPrepared();
  // Without threads the job under way stops between two pieces: nothing is in hand any more.
  p.current.reset();
  p.slices.reset();
  std::lock_guard lock(p.mutex);
  if constexpr (!kThreads) p.inHand.clear();
}

std::shared_ptr<void> Assets::cached(const std::string& path, std::type_index type) const {
  auto it = cache_.find({path, type});
  return it == cache_.end() ? nullptr : it->second.asset;
}

void Assets::store(const std::string& path, std::type_index type, std::shared_ptr<void> asset, std::size_t bytes) {
  cache_[{path, type}] = Entry{std::move(asset), bytes, changes_};
  noteCached({path, type}, true);
}

void Assets::clear() {
  cache_.clear();
  if (!prep_) return;
  std::lock_guard lock(prep_->mutex);
  prep_->cached.clear();
}

void Assets::noteCached(const Key& key, bool held) {
  if (!prep_) return;
  std::lock_guard lock(prep_->mutex);
  if (held) prep_->cached.insert(key);
  else prep_->cached.erase(key);
}

std::shared_ptr<void> loadAssetErased(Assets& assets, const std::string& path, const std::type_info& type,
                                      std::shared_ptr<void> (*load)(Assets&, const std::string&, std::string&),
                                      AssetBytes bytes, std::string& error) {
  if (auto hit = assets.cached(path, type)) return hit;
  if (assets.fullPath(path).empty()) {
    error = "asset paths are relative to the content folder and stay inside it";
    return nullptr;
  }
  auto loaded = assets.takePrepared(path, type, /*hold=*/true);
  if (!loaded) {
    loaded = load(assets, path, error);
    if (loaded) assets.store(path, type, loaded, bytes(loaded.get()));
    assets.doneLoading(path, type);
  } else {
    assets.store(path, type, loaded, bytes(loaded.get()));
  }
  return loaded;
}

}  // namespace eng
