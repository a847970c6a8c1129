#pragma once
// ContentError: bad content (scene files, clips, assets). The message names the file, the object path and the
// field, e.g. `content/scenes/MainMenu.json: object "Canvas/Play": component Button: field "onClick": ...`.
#include <stdexcept>
#include <string>

namespace eng {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace eng
