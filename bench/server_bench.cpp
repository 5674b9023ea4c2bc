/*
 * Measures a server restart and three kinds of client request against a server on this machine.
 * Each request benchmark hands `RoundTrip` a lambda that starts one operation, and `RoundTrip`
 * supplies the server and the device. All of them count wall-clock time, since the benchmark
 * thread's own processor time would leave out waiting and work done on other threads.
 */
#include <benchmark/benchmark.h>

#include "host/curl_http_client.h"
#include "support/online_device.h"
#include "support/test_server.h"

namespace Halvenor {
namespace {

/// What hosting the server adds to the game's start and exit.
void ServerStopAndStart(benchmark::State& state) {
  const ManualClock clock;
  TestServer server(clock);
  for ([[maybe_unused]] auto iteration : state) server.Restart();
}
BENCHMARK(ServerStopAndStart)->UseRealTime()->Unit(benchmark::kMillisecond);

using Device = OnlineDevice<CurlHttpClient>;

/// One operation from the client's call to its result, over loopback and with the database on disk.
template <typename Operation>
void RoundTrip(benchmark::State& state, Operation operation) {
  const ManualClock clock;
  const TestServer server(clock);
  // Needs the address of a server that already exists, hence the order of these declarations.
  Device device(server.Url());
  for ([[maybe_unused]] auto iteration : state) {
    const auto result = device.Run(operation(device), [&] { device.http.FinishPending(); });
    // `SkipWithError` does not leave the loop by itself, so the return has to.
    if (!result.success) return state.SkipWithError("The request failed.");
  }
}

void ServerTimeRoundTrip(benchmark::State& state) {
  RoundTrip(state, [](Device& device) { return device.time.Fetch(device.state); });
}
BENCHMARK(ServerTimeRoundTrip)->UseRealTime()->Unit(benchmark::kMillisecond);

void ServerTenDrawsRoundTrip(benchmark::State& state) {
  RoundTrip(state, [](Device& device) { return device.lottery.Draw(device.state, 10); });
}
BENCHMARK(ServerTenDrawsRoundTrip)->UseRealTime()->Unit(benchmark::kMillisecond);

void ServerUploadRoundTrip(benchmark::State& state) {
  RoundTrip(state, [](Device& device) { return device.upload.Upload(device.state, UploadPurpose::Manual); });
}
BENCHMARK(ServerUploadRoundTrip)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Halvenor
