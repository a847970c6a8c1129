#pragma once
// ScriptHost: what a play script drives: the frames, and the modules its steps and checks read and write. The
// engine object is the host; tests may stand in their own.
#include <string>

namespace eng {

struct EngineConfig;
class Input;
class Platform;
class Renderer;
class SceneManager;
class Settings;

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;

  virtual const EngineConfig& config() const = 0;
  // Opens the first scene of the scene list, or `name` when given.
  virtual void start(const std::string& name) = 0;
  // One frame of 1 / headlessFrameRate seconds.
  virtual void frame() = 0;

  virtual SceneManager& scenes() = 0;
  virtual Input& input() = 0;
  virtual Renderer& renderer() = 0;
  virtual Settings& settings() = 0;
  virtual Platform& platform() = 0;
};

}  // namespace eng
