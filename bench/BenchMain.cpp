// The one main of the benchmark program; each bench file only registers its benchmarks.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
