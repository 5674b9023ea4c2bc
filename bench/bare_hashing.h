#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <ctime>

#include "platform/crypto.h"

namespace Halvenor {

/// What the format itself costs a save: 14 keys of 4096 HMACs, each of two SHA-256 compressions.
inline void HashBareCompressions() {
  constexpr std::size_t kCompressionsPerSave = 114'688;
  constexpr std::size_t kBlocksPerPiece = 256;
  static constexpr std::array<std::uint8_t, 64 * kBlocksPerPiece> kPiece{};
  Sha256Hasher hasher;
  for (std::size_t done = 0; done < kCompressionsPerSave; done += kBlocksPerPiece) hasher.Add(kPiece);
  benchmark::DoNotOptimize(hasher);
}

/// Times `work`, which takes turns with the bare compressions so that both meet the same machine. `cpu_ratio` is the
/// processor time of the one to the other.
void TimeAgainstBareHashing(benchmark::State& timer, auto work) {
  double workTicks = 0;
  double bareTicks = 0;
  for ([[maybe_unused]] auto iteration : timer) {
    const std::clock_t start = std::clock();
    work();
    const std::clock_t done = std::clock();
    timer.PauseTiming();
    HashBareCompressions();
    workTicks += static_cast<double>(done - start);
    bareTicks += static_cast<double>(std::clock() - done);
    timer.ResumeTiming();
  }
  timer.counters["bare_cpu_ms"] = {bareTicks * 1000 / CLOCKS_PER_SEC, benchmark::Counter::kAvgIterations};
  timer.counters["cpu_ratio"] = workTicks / bareTicks;
}

}  // namespace Halvenor
