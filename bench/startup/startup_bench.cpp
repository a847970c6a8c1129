// Cold start to the first drawn frame: `vetgame --headless --frames 1 --out DIR` (the first scene loaded,
// one frame drawn and its picture written), beside the bare SDL program that opens the same renderer and
// writes one cleared frame. Both run alternately, `runs` times each (default 9), each a new process. The
// figure is the time from the spawn until the frame's picture file is closed (seen with inotify); the whole
// run, exit included, is printed beside it. Medians and their ratio are printed, and the time from the frame
// written to the exit of both, and the peak memory of each process (the kernel's count of its largest resident
// set). Given a play script, each round also plays it (`vetgame --headless --play SCRIPT`, a fresh data folder)
// and prints that run's peak memory and time beside the bare program's peak.
//
//   startup_bench [runs] [script]
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Timing {
  double frame = -1;  // seconds from the spawn to the first picture file written in the watched folder
  double whole = -1;  // seconds from the spawn to the exit
  double peakMb = 0;  // the process's largest resident set
  bool ok() const { return frame >= 0 && whole >= 0; }
};

// One run of `args`, which writes a picture into `watched` (an existing, empty folder; none: not waited for).
// `quiet`: its output goes to /dev/null.
Timing timeRun(std::vector<std::string> args, const std::filesystem::path& watched, bool quiet = false) {
  Timing t;
  const int notify = inotify_init1(IN_CLOEXEC);
  if (notify < 0 || (!watched.empty() && inotify_add_watch(notify, watched.c_str(), IN_CLOSE_WRITE) < 0)) {
    if (notify >= 0) close(notify);
    return t;
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const auto begin = std::chrono::steady_clock::now();
  auto since = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(); };
  pid_t pid = 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (quiet) posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    close(notify);
    return t;
  }
  // A picture closed after writing is the frame; the run is given 60 s for it.
  pollfd wait{notify, POLLIN, 0};
  if (watched.empty()) {
    t.frame = 0;
  } else if (poll(&wait, 1, 60000) == 1) {
    t.frame = since();
    alignas(inotify_event) char events[4096];
    [[maybe_unused]] const ssize_t drained = read(notify, events, sizeof events);
  }
  close(notify);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  t.whole = since();
  t.peakMb = static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
  return t;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  const std::string script = argc > 2 ? argv[2] : "";
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("startup_bench_" + std::to_string(getpid()));
  std::vector<double> game, bare, gameWhole, bareWhole, gamePeak, barePeak, playPeak, playWhole;
  for (int i = 0; i < runs; ++i) {
    // Fresh folders each run: nothing a run wrote is there for the next one.
    std::filesystem::remove_all(dir);
    for (const char* sub : {"data", "out", "bare"}) std::filesystem::create_directories(dir / sub);
    const Timing b = timeRun({BARE_SDL_PATH, (dir / "bare" / "bare.png").string()}, dir / "bare");
    const Timing g = timeRun({VETGAME_PATH, "--headless", "--frames", "1", "--out", (dir / "out").string(),
                              "--data-dir", (dir / "data").string()},
                             dir / "out");
    if (!b.ok() || !g.ok()) {
      std::fprintf(stderr, "a run failed\n");
      std::filesystem::remove_all(dir);
      return 1;
    }
    if (!script.empty()) {
      std::filesystem::create_directories(dir / "play" / "data");
      const Timing p = timeRun({VETGAME_PATH, "--headless", "--play", script, "--data-dir", (dir / "play" / "data").string(),
                                "--out", (dir / "play").string()},
                               {}, /*quiet=*/true);
      if (!p.ok()) {
        std::fprintf(stderr, "the play run failed\n");
        std::filesystem::remove_all(dir);
        return 1;
      }
      playPeak.push_back(p.peakMb);
      playWhole.push_back(p.whole);
    }
    gamePeak.push_back(g.peakMb);
    barePeak.push_back(b.peakMb);
    bare.push_back(b.frame);
    game.push_back(g.frame);
    bareWhole.push_back(b.whole);
    gameWhole.push_back(g.whole);
  }
  std::filesystem::remove_all(dir);
  const double g = median(game), b = median(bare);
  std::printf("start to first drawn frame written (median of %d)\n", runs);
  std::printf("  vetgame     %8.1f ms  (min %.1f, max %.1f; whole run to exit %.1f ms)\n", g * 1e3,
              *std::min_element(game.begin(), game.end()) * 1e3, *std::max_element(game.begin(), game.end()) * 1e3,
              median(gameWhole) * 1e3);
  std::printf("  bare SDL    %8.1f ms  (baseline; whole run to exit %.1f ms)\n", b * 1e3, median(bareWhole) * 1e3);
  std::printf("  ratio       %8.2f x\n", g / b);
  // From the frame written to the process gone: what closing costs, beside the bare program's.
  std::vector<double> gameExit, bareExit;
  for (std::size_t i = 0; i < game.size(); ++i) {
    gameExit.push_back(gameWhole[i] - game[i]);
    bareExit.push_back(bareWhole[i] - bare[i]);
  }
  std::printf("frame written to exit (median): vetgame %.1f ms, bare SDL %.1f ms; whole run %.2f x the bare program\n",
              median(gameExit) * 1e3, median(bareExit) * 1e3, median(gameWhole) / median(bareWhole));
  std::printf("peak memory (median): vetgame to its first frame %.1f MiB, bare SDL %.1f MiB (baseline)\n", median(gamePeak),
              median(barePeak));
  if (!script.empty())
    std::printf("play %s: peak memory %.1f MiB (min %.1f, max %.1f; %.2f x the bare program), whole run %.2f s\n",
                script.c_str(), median(playPeak), *std::min_element(playPeak.begin(), playPeak.end()),
                *std::max_element(playPeak.begin(), playPeak.end()), median(playPeak) / median(barePeak), median(playWhole));
  return 0;
}
