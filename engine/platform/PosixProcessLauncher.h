#pragma once
// PosixProcessLauncher: ProcessLauncher on posix_spawnp; ended children are collected without blocking.
#include <sys/types.h>

#include <vector>

#include "engine/platform/ProcessLauncher.h"

namespace eng {

class PosixProcessLauncher : public ProcessLauncher {
 public:
  ~PosixProcessLauncher() override;
  bool launch(const std::vector<std::string>& argv) override;
  void reap() override;
  std::size_t running() const { return children_.size(); }

 private:
  std::vector<pid_t> children_;
};

}  // namespace eng
