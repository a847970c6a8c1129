// Cold start to the first drawn frame: `vetgame --headless --frames 1 --out DIR` (the first scene loaded,
// one frame, its picture written) as a whole process, beside the bare SDL program that opens the same renderer
// and writes one cleared frame. Both run alternately, `runs` times each (default 9); the medians and their
// ratio are printed.
//
//   startup_bench [runs]
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Wall seconds of one run of `argv`; negative when it could not start or failed.
double timeRun(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const auto begin = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("startup_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "data");
  std::vector<double> game, bare;
  for (int i = 0; i < runs; ++i) {
    bare.push_back(timeRun({BARE_SDL_PATH, (dir / "bare.png").string()}));
    game.push_back(timeRun({VETGAME_PATH, "--headless", "--frames", "1", "--out", (dir / "out").string(),
                            "--data-dir", (dir / "data").string()}));
    if (bare.back() < 0 || game.back() < 0) {
      std::fprintf(stderr, "a run failed\n");
      std::filesystem::remove_all(dir);
      return 1;
    }
  }
  std::filesystem::remove_all(dir);
  const double g = median(game), b = median(bare);
  std::printf("start to first drawn frame (median of %d)\n", runs);
  std::printf("  vetgame     %8.1f ms  (min %.1f, max %.1f)\n", g * 1e3, *std::min_element(game.begin(), game.end()) * 1e3,
              *std::max_element(game.begin(), game.end()) * 1e3);
  std::printf("  bare SDL    %8.1f ms  (baseline)\n", b * 1e3);
  std::printf("  ratio       %8.2f x\n", g / b);
  return 0;
}
