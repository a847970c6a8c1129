/*
 * Starts programs and remembers their process ids, so that repeated reap calls can collect the
 * ended ones and leave no zombies.
 */
#include "engine/platform/PosixProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

extern char** environ;

namespace eng {

// One pass without waiting: children still running are left to run on.
PosixProcessLauncher::~PosixProcessLauncher() { reap(); }

bool PosixProcessLauncher::launch(const std::vector<std::string>& argv) {
  if (argv.empty() || argv.front().empty()) return false;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // The argument array must end in a null pointer.
  args.push_back(nullptr);
  pid_t child = 0;
  // posix_spawnp returns an error number, not -1, on failure.
  if (posix_spawnp(&child, args.front(), nullptr, nullptr, args.data(), environ) != 0) return false;
  children_.push_back(child);
  return true;
}

void PosixProcessLauncher::reap() {
  std::erase_if(children_, [](pid_t child) {
    int status = 0;
    // WNOHANG gives 0 for a child still running, which keeps it listed.
    pid_t done = waitpid(child, &status, WNOHANG);
    return done == child || done < 0;  // ended, or not ours to wait for any more
  });
}

}  // namespace eng
