#include "engine/content/Assets.h"

#include <filesystem>

namespace eng {

std::string Assets::fullPath(const std::string& path) const {
  std::filesystem::path p(path);
  if (path.empty() || p.is_absolute()) return "";
  for (auto& part : p)
    if (part == "..") return "";
  return (std::filesystem::path(root_) / p).string();
}

std::string Assets::pathOf(const void* asset) const {
  for (auto& [key, value] : cache_)
    if (value.get() == asset) return key.first;
  return "";
}

std::size_t Assets::releaseUnused() {
  return std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::shared_ptr<void> Assets::cached(const std::string& path, std::type_index type) const {
  auto it = cache_.find({path, type});
  return it == cache_.end() ? nullptr : it->second;
}

void Assets::store(const std::string& path, std::type_index type, std::shared_ptr<void> asset) {
  cache_[{path, type}] = std::move(asset);
}

std::shared_ptr<void> loadAssetErased(Assets& assets, const std::string& path, const std::type_info& type,
                                      std::shared_ptr<void> (*load)(Assets&, const std::string&, std::string&),
                                      std::string& error) {
  if (auto hit = assets.cached(path, type)) return hit;
  if (assets.fullPath(path).empty()) {
    error = "asset paths are relative to the content folder and stay inside it";
    return nullptr;
  }
  auto loaded = load(assets, path, error);
  if (loaded) assets.store(path, type, loaded);
  return loaded;
}

}  // namespace eng
