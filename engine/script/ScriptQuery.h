#pragma once
// ScriptQuery: questions about the running game asked in the play-script language, for a driver outside the
// engine that gives its input some other way (a browser test touching the page): where a target is on the
// screen, and whether a condition holds. It only reads; it injects nothing and runs no frame.
//
// A target's point follows the gestures' rule: an object target that is missing or inactive has none. The
// `logged` conditions read the log lines still kept in memory (Log::lines()), not a record since some start.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/script/TargetFinder.h"

namespace eng {

class ScriptHost;

class ScriptQuery {
 public:
  explicit ScriptQuery(ScriptHost& host) : host_(host), finder_(host) {}

  // The screen point (pixels, bottom-left origin) of a target such as "tag:Germ" or "screen:900,500";
  // nullopt with the reason in `why` when the word is malformed or the target has no point.
  std::optional<Vec2> where(std::string_view target, std::string* why = nullptr) const;

  // Empty when the condition (the words after `expect`, e.g. "active Arrow4") holds; else what was found
  // instead, or why the condition is malformed.
  std::optional<std::string> failure(std::string_view condition) const;

 private:
  ScriptHost& host_;
  TargetFinder finder_;
};

}  // namespace eng
