#pragma once
// Log: info, warning and error lines, kept in memory so that play scripts and tests can read what was written.
#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void info(const std::string& text);
  static void warning(const std::string& text);
  static void error(const std::string& text);
  static void write(LogLevel level, const std::string& text);

  // Every line written since the last clear(), oldest first.
  static const std::vector<LogLine>& lines();
  static void clear();
  // True when any line written since clear() contains `text`.
  static bool contains(const std::string& text);

  // Lines also go to stderr unless silenced (tests and headless runs keep the console quiet).
  static void setEcho(bool echo);
  // An extra sink called for each line (the play-script runner uses it); empty to remove.
  static void setSink(std::function<void(const LogLine&)> sink);
};

}  // namespace eng
