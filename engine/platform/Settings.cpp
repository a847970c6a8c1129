#include "engine/platform/Settings.h"

namespace eng {

Settings::Settings(std::string) {}
int Settings::get(const std::string&, int defaultValue) const { return defaultValue; }
void Settings::set(const std::string&, int) {}

}  // namespace eng
