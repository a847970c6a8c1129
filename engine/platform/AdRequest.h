#pragma once
// AdRequest: what a load asks the ads SDK for: keywords and extra key-value pairs.
#include <map>
#include <string>
#include <vector>

namespace eng {

class AdRequest {
 public:
  AdRequest& addKeyword(std::string keyword) {
    keywords_.push_back(std::move(keyword));
    return *this;
  }
  AdRequest& addExtra(std::string key, std::string value) {
    extras_[std::move(key)] = std::move(value);
    return *this;
  }
  const std::vector<std::string>& keywords() const { return keywords_; }
  const std::map<std::string, std::string>& extras() const { return extras_; }

 private:
  std::vector<std::string> keywords_;
  std::map<std::string, std::string> extras_;
};

}  // namespace eng
