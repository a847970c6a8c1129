#pragma once
// Log: info, warning and error lines. The most recent kKeptLines stay in memory for tests and diagnostics (older
// ones drop off, so a long session does not grow without end); a sink sees every line as it is written (the
// play-script runner keeps its own record of all lines since its script began).
#include <cstddef>
#include <deque>
#include <functional>
#include <string>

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

  static constexpr std::size_t kKeptLines = 2000;

  // The lines written since the last clear(), oldest first: the most recent kKeptLines of them.
  static const std::deque<LogLine>& lines();
  static void clear();
  // True when any of lines() contains `text`.
  static bool contains(const std::string& text);

  // Lines also go to stderr unless silenced (tests and headless runs keep the console quiet).
  static void setEcho(bool echo);
  // An extra sink called for each line (the play-script runner uses it); empty to remove.
  static void setSink(std::function<void(const LogLine&)> sink);
};

}  // namespace eng
