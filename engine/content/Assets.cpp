#include "engine/content/Assets.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/content/ContentError.h"
#include "engine/content/SceneLoader.h"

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

Assets::~Assets() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  if (worker_.joinable()) worker_.join();
}

std::size_t Assets::releaseUnused() {
  {
    std::lock_guard lock(mutex_);
    prepared_.clear();
  }
  ++changes_;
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

// Every string in `j` that begins with `folder`, once each, in document order.
void collectPaths(const nlohmann::json& j, const std::string& folder, std::vector<std::string>& out) {
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    if (s.starts_with(folder) && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  } else if (j.is_structured()) {
    for (const auto& item : j) collectPaths(item, folder, out);
  }
}

}  // namespace

void Assets::prepareScene(const std::string& name, const std::string& folder, std::type_index type, Loader load) {
  finishPreparing();
  std::set<std::string> cached;
  for (const auto& entry : cache_)
    if (entry.first.second == type) cached.insert(entry.first.first);
  const std::string shown = "scenes/" + name + ".json";
  const std::string file = fullPath(shown);
  if (file.empty()) return;
  worker_ = std::thread([this, file, shown, folder, type, load, cached = std::move(cached)] {
    std::vector<std::string> paths;
    try {
      collectPaths(SceneLoader::readJsonFile(file, shown), folder, paths);
    } catch (const ContentError&) {
      return;  // the scene load itself reports it
    }
    std::erase_if(paths, [&](const std::string& p) { return cached.count(p) || fullPath(p).empty(); });
    {
      std::lock_guard lock(mutex_);
      for (const std::string& p : paths) inHand_.insert({p, type});
    }
    for (const std::string& p : paths) {
      const Key key{p, type};
      std::shared_ptr<void> made;
      bool stop = false;
      {
        std::lock_guard lock(mutex_);
        stop = stopping_;
      }
      if (!stop) {
        std::string error;
        made = load(*this, p, error);
      }
      std::lock_guard lock(mutex_);
      if (made) prepared_[key] = std::move(made);
      inHand_.erase(key);
      changed_.notify_all();
    }
  });
}

std::shared_ptr<void> Assets::takePrepared(const std::string& path, std::type_index type) {
  const Key key{path, type};
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return !inHand_.count(key); });
  auto it = prepared_.find(key);
  if (it == prepared_.end()) return nullptr;
  std::shared_ptr<void> made = std::move(it->second);
  prepared_.erase(it);
  return made;
}

void Assets::finishPreparing() {
  if (worker_.joinable()) worker_.join();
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
