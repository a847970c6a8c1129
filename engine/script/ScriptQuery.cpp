/*
 * Answers both questions by handing them to the script's own parser, finder and checker, so a word
 * or condition means the same here as in a played script. Results are worked out afresh on each
 * call.
 */
#include "engine/script/ScriptQuery.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/script/ConditionChecker.h"
#include "engine/script/ScriptParser.h"

namespace eng {

std::optional<Vec2> ScriptQuery::where(std::string_view word, std::string* why) const {
  std::string error;
  const auto target = ScriptTarget::parse(word, error);
  if (!target) {
    if (why) *why = error;
    return std::nullopt;
  }
  if (!target->isPoint()) {
    // A name lookup can return an inactive object and screenPoint would still place it, so
    // activity is tested here first.
    const GameObject* object = finder_.find(*target, why);
    if (!object) return std::nullopt;
    if (!object->activeInHierarchy()) {
      if (why) *why = target->text + " is inactive";
      return std::nullopt;
    }
  }
  return finder_.screenPoint(*target, why);
}

std::optional<std::string> ScriptQuery::failure(std::string_view condition) const {
  std::string error;
  // The parser reads whole commands, so the bare condition is given its verb back.
  const auto command = ScriptParser::parseLine("expect " + std::string(condition), 1, error);
  if (!command) return error.empty() ? "no condition" : error;
  std::vector<std::string> logged;
  for (const LogLine& line : Log::lines()) logged.push_back(line.text);
  return ConditionChecker(host_, finder_, logged).failure(command->condition);
}

}  // namespace eng
