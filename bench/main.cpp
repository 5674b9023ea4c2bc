#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  // The long one runs only when --benchmark_filter asks for it.
  benchmark::SetBenchmarkFilter("-DayOfAutomaticBattle");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
