#pragma once
// Settings: stored integer settings in one file under the data folder.
#include <string>

namespace eng {

class Settings {
 public:
  explicit Settings(std::string dataDir);
  int get(const std::string& key, int defaultValue = 0) const;
  void set(const std::string& key, int value);
};

}  // namespace eng
