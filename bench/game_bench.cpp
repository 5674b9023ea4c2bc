#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "app/driven_game.h"
#include "bare_hashing.h"
#include "save/local_save_service.h"
#include "shell/privacy_consent.h"
#include "support/sample_players.h"
#include "support/temporary_directory.h"

namespace Halvenor {
namespace {

/// The whole game, in which a late player wins every round against a sect of a million weak enemies.
class EndlessBattle {
 public:
  explicit EndlessBattle(bool fullBag) : game_(PrepareSave(fullBag), clock_) {
    game_.driver.Click("Entry_地图");
    game_.driver.Wait(0s);
    game_.driver.Click("MapPanel/Panel/AutoChallengeButton");
  }

  /// One second of the game, up to the finished draw list.
  void PlayRound() {
    game_.driver.Wait(1s);
    benchmark::DoNotOptimize(game_.game.Host().scene.Draw());
  }

  /// Every victory is saved, so this falls behind the rounds if the battle stops.
  std::int64_t SaveCount() {
    return LocalSaveService(game_.game.Host().services).Load().playerState.identity.saveRevision;
  }

 private:
  GameOptions PrepareSave(bool fullBag) {
    DesktopHost host(directory_.Root(), clock_, 0);
    PlayerState player = LatePlayer();
    player.map = {.progressInitialized = true};
    player.map.remainingCounts[MapEnemyRole::OuterDisciple] = MapConfig::kMaxEnemyCount;
    if (fullBag) FillBagWithBooks(player);
    PrivacyConsent::SavePrivacyConsent(host.services);
    LocalSaveService(host.services).Save(player);
    return {.dataDirectory = directory_.Root()};
  }

  TemporaryDirectory directory_;
  ManualClock clock_;
  DrivenGame game_;
};

double ResidentMegabytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// The round, its drops, the save, the profile and the battle screen with a full log. The time column has the syncs.
void WonRound(benchmark::State& timer) {
  constexpr int kRoundsThatFillTheLog = 50;
  EndlessBattle battle(timer.range(0) != 0);
  for (int round = 0; round < kRoundsThatFillTheLog; ++round) battle.PlayRound();
  TimeAgainstBareHashing(timer, [&] { battle.PlayRound(); });
  if (battle.SaveCount() < kRoundsThatFillTheLog + timer.iterations()) timer.SkipWithError("the battle stopped");
}
BENCHMARK(WonRound)->ArgName("full_bag")->Arg(0)->Arg(1)->Iterations(500)->Unit(benchmark::kMillisecond);

/// A won round every second for a day, with the polling and the uploads. It takes about twenty minutes.
void DayOfAutomaticBattle(benchmark::State& timer) {
  EndlessBattle battle(/*fullBag=*/false);
  for ([[maybe_unused]] auto iteration : timer) {
    for (int hour = 1; hour <= 24; ++hour) {
      for (int second = 0; second < 3600; ++second) battle.PlayRound();
      if (hour == 1 || hour % 6 == 0) timer.counters[std::to_string(hour) + "h_resident_MB"] = ResidentMegabytes();
    }
  }
  timer.counters["saves"] = static_cast<double>(battle.SaveCount());
}
BENCHMARK(DayOfAutomaticBattle)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Halvenor
