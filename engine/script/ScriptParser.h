#pragma once
// ScriptParser: play-script text into commands, without touching the engine. A malformed line (unknown
// command, bad target syntax, bad number, missing or extra words) is an error naming its line; a script with
// any error is not run at all.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/ScriptCommand.h"

namespace eng {

struct ScriptWord {
  std::string text;
  bool quoted = false;  // written with double quotes: never read as a keyword
};

struct ScriptError {
  int line = 0;
  std::string message;
};

class ScriptParser {
 public:
  struct Result {
    Script script;
    std::vector<ScriptError> errors;  // every malformed line, in order
    bool ok() const { return errors.empty(); }
  };

  static Result parse(std::string_view text, std::string file);

  // One line: a command, or nullopt with `error` empty for a blank or comment line, or nullopt with `error` set.
  static std::optional<ScriptCommand> parseLine(std::string_view line, int lineNumber, std::string& error);

  // Splits on spaces and tabs; double quotes group words with spaces; an unquoted `#` starts a comment.
  // False (with `error`) on an unterminated quote.
  static bool splitWords(std::string_view line, std::vector<ScriptWord>& words, std::string& error);
};

}  // namespace eng
