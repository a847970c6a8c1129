#pragma once
// ProcessLauncher: starts a program with an argument list, never through a shell, without waiting for it.
#include <string>
#include <vector>

namespace eng {

class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;
  // argv[0] is the program, looked up on the search path; each further entry reaches it as one argument,
  // exactly as given. False when the program could not be started.
  virtual bool launch(const std::vector<std::string>& argv) = 0;
  // Collects programs that have ended (called once per frame).
  virtual void reap() {}
};

}  // namespace eng
