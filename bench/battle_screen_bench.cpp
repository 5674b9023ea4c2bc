#include <benchmark/benchmark.h>

#include <algorithm>

#include "online/server_time_client.h"
#include "scene/battle_window.h"
#include "support/sample_players.h"
#include "support/shipped_tables.h"
#include "support/ui_fixture.h"

namespace Halvenor {
namespace {

/// One second of an automatic challenge: a round, every refresh that it causes, and the draw list. The log is full and
/// changes each time, so its layout is never reused.
void RefreshBattleScreenWithFullLog(benchmark::State& timer) {
  UiRig rig;
  PlayerState state = LatePlayer();
  const ServerConnection connection(rig.http, rig.application, rig.log, "");
  const ServerTimeClient timeClient(connection);
  OriginLandBattlePanel& panel = BuildOriginLandBattlePanel(rig.root, rig.random);
  // The sanctum is the one place that never runs out of enemies.
  panel.Bind(SecretRealmBattleMode::CultivationSanctum, state, ShippedTables(), timeClient, {});
  panel.Show();
  rig.Click("AutoChallengeButton");
  rig.Wait(100s);

  for (auto _ : timer) {
    rig.Wait(1s);
    benchmark::DoNotOptimize(rig.scene.Draw());
  }
  const std::string log = rig.TextAt("LogText");
  timer.counters["lines"] = static_cast<double>(std::ranges::count(log, '\n') + 1);
  timer.counters["bytes"] = static_cast<double>(log.size());
  if (rig.TextAt("AutoChallengeButton") != "停止") timer.SkipWithError("The automatic challenge has ended.");
}
BENCHMARK(RefreshBattleScreenWithFullLog)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Halvenor
