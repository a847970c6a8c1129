/*
 * Holds one shared log state. Every level goes through write(), which stores the line, echoes it
 * to stderr if wanted and then hands it to the sink, while lines() and contains() see only what is
 * still stored.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace eng {
namespace {

struct LogState {
  std::deque<LogLine> lines;
  bool echo = true;
  std::function<void(const LogLine&)> sink;
};

LogState& state() {
  static LogState s;
  return s;
}

const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void Log::info(const std::string& text) { write(LogLevel::Info, text); }
void Log::warning(const std::string& text) { write(LogLevel::Warning, text); }
void Log::error(const std::string& text) { write(LogLevel::Error, text); }

void Log::write(LogLevel level, const std::string& text) {
  LogState& s = state();
  // The oldest line goes before the new one is added, so with 2000 stored the count stays at 2000.
  if (s.lines.size() == Log::kKeptLines) s.lines.pop_front();
  s.lines.push_back({level, text});
  if (s.echo) std::fprintf(stderr, "[%s] %s\n", prefix(level), text.c_str());
  // The sink gets a reference to the stored line, good only until that line drops off or clear()
  // runs; copy it to keep it longer.
  if (s.sink) s.sink(s.lines.back());
}

const std::deque<LogLine>& Log::lines() { return state().lines; }
void Log::clear() { state().lines.clear(); }

bool Log::contains(const std::string& text) {
  for (const LogLine& line : state().lines)
    if (line.text.find(text) != std::string::npos) return true;
  return false;
}

void Log::setEcho(bool echo) { state().echo = echo; }
void Log::setSink(std::function<void(const LogLine&)> sink) { state().sink = std::move(sink); }

}  // namespace eng
