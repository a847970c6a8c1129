#pragma once
// ConditionChecker: evaluates the conditions of `until` and `expect` against the running game.
#include <optional>
#include <string>
#include <vector>

#include "engine/script/ScriptCommand.h"

namespace eng {

class ScriptHost;
class TargetFinder;

class ConditionChecker {
 public:
  // `logged` is the log of the run so far (lines written since the script began).
  ConditionChecker(ScriptHost& engine, const TargetFinder& finder, const std::vector<std::string>& logged)
      : engine_(engine), finder_(finder), logged_(logged) {}

  // Empty when the condition holds, else what was found instead ("PrivacyBox is not active").
  std::optional<std::string> failure(const ScriptCondition& condition) const;

  // Game-field values as play scripts compare them: equal text, or equal numbers ("1" and "1.0").
  static bool sameValue(const std::string& actual, const std::string& expected);
  static bool compare(float actual, ScriptCondition::Compare op, float value);

 private:
  std::optional<std::string> activity(const ScriptCondition& c) const;
  std::optional<std::string> interactable(const ScriptCondition& c) const;
  std::optional<std::string> sprite(const ScriptCondition& c) const;
  std::optional<std::string> alpha(const ScriptCondition& c) const;
  std::optional<std::string> scale(const ScriptCondition& c) const;
  std::optional<std::string> gameField(const ScriptCondition& c) const;
  std::optional<std::string> inside(const ScriptCondition& c) const;
  bool overlayShown(ScriptCondition::Overlay overlay) const;

  ScriptHost& engine_;
  const TargetFinder& finder_;
  const std::vector<std::string>& logged_;
};

}  // namespace eng
