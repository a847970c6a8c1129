// The mask canvas's hot paths on a 1280 x 720 canvas, each beside a baseline timed in the same run:
//   coverage: the kept transparent count against a full walk of the alpha bytes and a plain read of the buffer;
//   dab:      a radius-24 circle dab written in row spans against the per-offset loop and against memset of
//             its bounding square's rows and of the whole canvas rows it touches;
//   upload:   the rectangle a stroke changed each frame against the whole buffer.
//
//   mask_bench [--benchmark_filter=...]
//
// After the runs it prints the ratios (lower is better for the work, against its baseline). The machine's
// load moves single runs; --benchmark_repetitions=5 steadies them (the ratios then use the medians).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <numeric>
#include <string>

#include "engine/render/Texture.h"
#include "game/maskpaint/MaskBuffer.h"

namespace {

constexpr int kW = 1280, kH = 720, kRadius = 24;

vet::MaskBuffer halfRubbed() {
  vet::MaskBuffer b;
  b.allocate(kW, kH);
  b.fill(120, 80, 40, 255);
  for (int y = 0; y < kH; y += 40)
    for (int x = 0; x < kW / 2; x += 40) b.circle(x, y, kRadius, {0});
  return b;
}

// ---- coverage
void BM_CoverageKeptCount(benchmark::State& state) {
  vet::MaskBuffer b = halfRubbed();
  for (auto _ : state) {
    std::size_t zeros = b.transparentCount();
    benchmark::DoNotOptimize(zeros);
  }
}
BENCHMARK(BM_CoverageKeptCount);

void BM_CoverageFullWalk(benchmark::State& state) {
  vet::MaskBuffer b = halfRubbed();
  for (auto _ : state) {
    std::size_t zeros = b.countTransparent();
    benchmark::DoNotOptimize(zeros);
  }
}
BENCHMARK(BM_CoverageFullWalk);

void BM_CoveragePlainRead(benchmark::State& state) {  // baseline: the buffer read once, 8 bytes a step
  vet::MaskBuffer b = halfRubbed();
  for (auto _ : state) {
    std::uint64_t sum = 0;
    const std::uint8_t* p = b.bytes();
    for (std::size_t i = 0; i + 8 <= b.byteCount(); i += 8) {
      std::uint64_t w;
      std::memcpy(&w, p + i, 8);
      sum += w;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_CoveragePlainRead);

// ---- circle dab, moved across the canvas so that each dab meets fresh pixels
template <bool Spans>
void dabBench(benchmark::State& state) {
  vet::MaskBuffer b = halfRubbed();
  int i = 0;
  for (auto _ : state) {
    const int x = 100 + (i * 7) % 1080, y = 100 + (i * 13) % 520;
    const std::uint8_t alpha = (i & 1) ? 0 : 255;
    if constexpr (Spans) b.circle(x, y, kRadius, {alpha});
    else b.circleByOffsets(x, y, kRadius, {alpha});
    benchmark::DoNotOptimize(b.bytes());
    ++i;
  }
}
void BM_DabSpans(benchmark::State& state) { dabBench<true>(state); }
void BM_DabByOffsets(benchmark::State& state) { dabBench<false>(state); }
BENCHMARK(BM_DabSpans);
BENCHMARK(BM_DabByOffsets);

// Baselines: memset of the dab's bounding square (48 rows of 48 pixels), and of the 48 whole canvas rows it
// touches.
template <bool WholeRows>
void memsetBench(benchmark::State& state) {
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(kW) * kH * 4, 255);
  int i = 0;
  for (auto _ : state) {
    const int x = WholeRows ? kRadius : 100 + (i * 7) % 1080, y = 100 + (i * 13) % 520;
    const std::size_t bytes = (WholeRows ? kW : kRadius * 2) * 4;
    for (int row = y - kRadius; row < y + kRadius; ++row)
      std::memset(buffer.data() + (static_cast<std::size_t>(row) * kW + x - kRadius) * 4, i & 0xFF, bytes);
    benchmark::DoNotOptimize(buffer.data());
    ++i;
  }
}
void BM_DabMemsetBoundingRows(benchmark::State& state) { memsetBench<false>(state); }
void BM_DabMemsetWholeRows(benchmark::State& state) { memsetBench<true>(state); }
BENCHMARK(BM_DabMemsetBoundingRows);
BENCHMARK(BM_DabMemsetWholeRows);

// ---- upload: a stroke across the canvas, 10 canvas pixels a frame (two dabs a frame, as the line walk makes)
template <bool Rect>
void uploadBench(benchmark::State& state) {
  vet::MaskBuffer b;
  b.allocate(kW, kH);
  b.fill(120, 80, 40, 255);
  auto texture = eng::Texture::create(kW, kH);
  std::size_t bytes = 0;
  long frames = 0;
  int x = 0;
  for (auto _ : state) {
    b.circle(x, 360, kRadius, {0});
    b.circle(x + 5, 360, kRadius, {0});
    x = (x + 10) % kW;
    const vet::MaskBuffer::Rect changed = b.takeChanged();
    if constexpr (Rect) {
      bytes += texture->uploadRect(b.bytes(), b.byteCount(), changed, eng::Texture::RowOrder::BottomUp);
    } else {
      texture->upload(b.bytes(), b.byteCount());
      bytes += b.byteCount();
    }
    ++frames;
  }
  state.counters["bytes/frame"] = static_cast<double>(bytes) / static_cast<double>(frames);
}
void BM_UploadChangedRect(benchmark::State& state) { uploadBench<true>(state); }
void BM_UploadWholeBuffer(benchmark::State& state) { uploadBench<false>(state); }
BENCHMARK(BM_UploadChangedRect);
BENCHMARK(BM_UploadWholeBuffer);

// Keeps each run's time per iteration and counters, so the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> time;
  std::map<std::string, double> bytes;
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      // With repetitions the median stands for the benchmark (later runs of a name replace earlier ones).
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      const std::string name = r.run_name.function_name;
      time[name] = r.GetAdjustedRealTime();
      if (auto it = r.counters.find("bytes/frame"); it != r.counters.end()) bytes[name] = it->second;
    }
  }
};

void ratio(const RatioReporter& r, const char* what, const char* work, const char* base) {
  auto a = r.time.find(work), b = r.time.find(base);
  if (a == r.time.end() || b == r.time.end() || b->second == 0) return;
  std::printf("  %-44s %10.3g x  (%s / %s)\n", what, a->second / b->second, work, base);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nRatios, measured in this run:\n");
  ratio(reporter, "coverage: kept count vs full walk", "BM_CoverageKeptCount", "BM_CoverageFullWalk");
  ratio(reporter, "coverage: kept count vs plain read", "BM_CoverageKeptCount", "BM_CoveragePlainRead");
  ratio(reporter, "coverage: full walk vs plain read", "BM_CoverageFullWalk", "BM_CoveragePlainRead");
  ratio(reporter, "dab r24: spans vs memset of bounding square", "BM_DabSpans", "BM_DabMemsetBoundingRows");
  ratio(reporter, "dab r24: spans vs memset of its whole rows", "BM_DabSpans", "BM_DabMemsetWholeRows");
  ratio(reporter, "dab r24: spans vs per-offset loop", "BM_DabSpans", "BM_DabByOffsets");
  auto rect = reporter.bytes.find("BM_UploadChangedRect"), whole = reporter.bytes.find("BM_UploadWholeBuffer");
  if (rect != reporter.bytes.end() && whole != reporter.bytes.end())
    std::printf("  %-44s %10.0f of %.0f bytes a frame (%.4f x)\n", "upload: changed rectangle vs whole buffer",
                rect->second, whole->second, rect->second / whole->second);
  ratio(reporter, "upload time: changed rectangle vs whole", "BM_UploadChangedRect", "BM_UploadWholeBuffer");
  benchmark::Shutdown();
  return 0;
}
