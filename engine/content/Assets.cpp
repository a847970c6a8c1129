#include "engine/content/Assets.h"

#include <algorithm>
#include <filesystem>
#include <functional>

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
  return (std::filesystem::path(root_) / p).string();
}

std::string Assets::pathOf(const void* asset) const {
  for (auto& [key, entry] : cache_)
    if (entry.asset.get() == asset) return key.first;
  return "";
}

Assets::~Assets() { stopPreparing(); }

std::size_t Assets::releaseUnused() {
  ++changes_;
  // What a preparation made that no load took joins the released assets (as recent ones); parsed files go.
  adoptPrepared([](std::type_index, void*) { return true; });
  {
    std::lock_guard lock(mutex_);
    prepared_.clear();
  }
  std::vector<std::map<Key, Entry>::iterator> released;
  for (auto it = cache_.begin(); it != cache_.end(); ++it) {
    if (it->second.asset.use_count() > 1) it->second.lastUsed = changes_;
    else released.push_back(it);
  }
  std::stable_sort(released.begin(), released.end(),
                   [](const auto& a, const auto& b) { return a->second.lastUsed > b->second.lastUsed; });
  keptBytes_ = 0;
  std::size_t freed = 0;
  for (const auto& it : released) {
    const std::size_t cost = std::max(it->second.bytes, kMinAssetBytes);
    if (cost <= keepBudget_ - keptBytes_) {
      keptBytes_ += cost;
    } else {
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

const std::type_index kJson = typeid(nlohmann::json);

}  // namespace

void Assets::prepareScene(const std::string& name, std::vector<Kind> kinds) {
  Job job{name, std::move(kinds), {}};
  for (const auto& entry : cache_) job.cached.insert(entry.first);
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  jobs_.push_back(std::move(job));
  if constexpr (kThreads) {
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    changed_.notify_all();
  } else if (!slices_) {
    slices_ = BackgroundSlices::add([this] { return sliceStep(); });
  }
}

void Assets::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    while (prepareStep(job)) {
    }
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

bool Assets::sliceStep() {
  if (!current_) {
    if (stopping_ || jobs_.empty()) return false;
    current_ = std::move(jobs_.front());
    jobs_.pop_front();
  }
  if (!prepareStep(*current_)) current_.reset();
  return current_ || !jobs_.empty();
}

bool Assets::claim(const Key& key, const std::set<Key>& cached) {
  if (cached.count(key) || prepared_.count(key) || inHand_.count(key) || fullPath(key.first).empty()) return false;
  inHand_.insert(key);
  return true;
}

void Assets::publish(const Key& key, Made made) {
  std::lock_guard lock(mutex_);
  if (made.asset) prepared_[key] = std::move(made);
  inHand_.erase(key);
  changed_.notify_all();
}

bool Assets::prepareStep(Job& job) {
  if (!job.begun) {
    job.begun = true;
    const Key scene{"scenes/" + job.name + ".json", kJson};
    // A copy of the file left from an earlier preparation is parsed again: what it names may have gone since.
    std::lock_guard lock(mutex_);
    if (stopping_ || inHand_.count(scene) || fullPath(scene.first).empty()) return false;
    inHand_.insert(scene);
    job.files.push_back(scene.first);
    job.paths.resize(job.kinds.size());
    return true;
  }
  if (job.nextFile < job.files.size()) {
    const std::size_t f = job.nextFile++;
    const Key key{job.files[f], kJson};
    Made made;
    try {
      auto doc = std::make_shared<nlohmann::json>(SceneLoader::readJsonFile(fullPath(key.first), key.first));
      std::vector<std::string> named;
      if (f == 0)
        collectStrings(*doc, [](const std::string& s) { return s.ends_with(".json") && !s.starts_with("scenes/"); }, named);
      std::vector<std::vector<std::string>> assets(job.kinds.size());
      for (std::size_t k = 0; k < job.kinds.size(); ++k)
        collectStrings(*doc, [&](const std::string& s) { return s.starts_with(job.kinds[k].folder); }, assets[k]);
      // Claimed before the file is handed over, so a load that reads it finds what it names in hand.
      std::lock_guard lock(mutex_);
      for (const std::string& p : named)
        if (claim({p, kJson}, job.cached)) job.files.push_back(p);
      for (std::size_t k = 0; k < job.kinds.size(); ++k)
        for (const std::string& p : assets[k])
          if (claim({p, job.kinds[k].type}, job.cached)) job.paths[k].push_back(p);
      made.asset = std::move(doc);
    } catch (const ContentError&) {
      // the load reads the file itself and reports it
    }
    publish(key, std::move(made));
    return true;
  }
  while (job.kind < job.kinds.size() && job.nextPath >= job.paths[job.kind].size()) {
    ++job.kind;
    job.nextPath = 0;
  }
  if (job.kind == job.kinds.size()) return false;
  const Kind& kind = job.kinds[job.kind];
  const std::string& p = job.paths[job.kind][job.nextPath++];
  Made made;
  bool stop = false;
  {
    std::lock_guard lock(mutex_);
    stop = stopping_;
  }
  if (!stop) {
    std::string error;
    made.asset = kind.make(*this, p, error);
    made.bytes = made.asset && kind.bytes ? kind.bytes(made.asset.get()) : 0;
    made.keepable = true;
  }
  publish({p, kind.type}, std::move(made));
  return true;
}

std::shared_ptr<void> Assets::takePrepared(const std::string& path, std::type_index type) {
  const Key key{path, type};
  if constexpr (!kThreads)
    while (inHand_.count(key) && sliceStep()) {
    }
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return !inHand_.count(key); });
  auto it = prepared_.find(key);
  if (it == prepared_.end()) return nullptr;
  std::shared_ptr<void> made = std::move(it->second.asset);
  prepared_.erase(it);
  return made;
}

void Assets::adoptPrepared(const std::function<bool(std::type_index, void*)>& ready) {
  for (;;) {
    Key key{"", kJson};
    Made made;
    {
      std::lock_guard lock(mutex_);
      auto it = std::find_if(prepared_.begin(), prepared_.end(), [](const auto& entry) { return entry.second.keepable; });
      if (it == prepared_.end()) return;
      key = it->first;
      made = std::move(it->second);
      prepared_.erase(it);
    }
    if (cache_.count(key)) continue;  // loaded meanwhile
    void* asset = made.asset.get();
    cache_[key] = Entry{std::move(made.asset), made.bytes, changes_};
    if (!ready(key.second, asset)) return;
  }
}

nlohmann::json Assets::readJson(const std::string& path) {
  if (auto doc = takePrepared(path, kJson)) return std::move(*std::static_pointer_cast<nlohmann::json>(doc));
  return SceneLoader::readJsonFile(fullPath(path), path);
}

void Assets::finishPreparing() {
  if constexpr (!kThreads)
    while (sliceStep()) {
    }
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return stopping_ || (jobs_.empty() && !busy_); });
}

void Assets::stopPreparing() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
    changed_.notify_all();
  }
  if (worker_.joinable()) worker_.join();
  // Without threads the job under way stops between two pieces: nothing is in hand any more.
  current_.reset();
  slices_.reset();
  std::lock_guard lock(mutex_);
  if constexpr (!kThreads) inHand_.clear();
}

std::shared_ptr<void> Assets::cached(const std::string& path, std::type_index type) const {
  auto it = cache_.find({path, type});
  return it == cache_.end() ? nullptr : it->second.asset;
}

void Assets::store(const std::string& path, std::type_index type, std::shared_ptr<void> asset, std::size_t bytes) {
  cache_[{path, type}] = Entry{std::move(asset), bytes, changes_};
}

std::shared_ptr<void> loadAssetErased(Assets& assets, const std::string& path, const std::type_info& type,
                                      std::shared_ptr<void> (*load)(Assets&, const std::string&, std::string&),
                                      AssetBytes bytes, std::string& error) {
  if (auto hit = assets.cached(path, type)) return hit;
  if (assets.fullPath(path).empty()) {
    error = "asset paths are relative to the content folder and stay inside it";
    return nullptr;
  }
  auto loaded = assets.takePrepared(path, type);
  if (!loaded) loaded = load(assets, path, error);
  if (loaded) assets.store(path, type, loaded, bytes(loaded.get()));
  return loaded;
}

}  // namespace eng
