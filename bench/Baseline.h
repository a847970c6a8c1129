#pragma once
// Baseline: the figure a benchmark is read against, measured in the same run on the same machine: the literal
// loop, a memset or a plain copy of the same amount of work. Make it before the benchmark's loop, call start()
// just before that loop and report() after it; report() adds the counters
//   baseline_us   microseconds per call of the baseline
//   x_baseline    the benchmark's time per iteration divided by the baseline's (1 = as fast as the plain loop)
#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

class Baseline {
 public:
  // Times `work` over at least 20 ms of calls.
  template <class Work>
  explicit Baseline(Work&& work) {
    long calls = 0;
    const auto begin = Clock::now();
    double elapsed = 0;
    do {
      work();
      ++calls;
      elapsed = seconds(Clock::now() - begin);
    } while (elapsed < 0.02);
    perCall_ = elapsed / static_cast<double>(calls);
  }

  void start() { begin_ = Clock::now(); }

  void report(benchmark::State& state) const {
    const double perIteration = seconds(Clock::now() - begin_) / static_cast<double>(state.iterations());
    state.counters["baseline_us"] = perCall_ * 1e6;
    state.counters["x_baseline"] = perIteration / perCall_;
  }

 private:
  using Clock = std::chrono::steady_clock;
  static double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

  double perCall_ = 0;
  Clock::time_point begin_;
};

}  // namespace bench
