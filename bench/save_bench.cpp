#include <benchmark/benchmark.h>

#include <ctime>

#include "base/text.h"
#include "catalog/built_in_skills.h"
#include "catalog/inventory_rule_service.h"
#include "host/disk_file_system.h"
#include "host/file_preferences.h"
#include "platform/crypto.h"
#include "platform/json.h"
#include "platform/manual_clock.h"
#include "save/local_save_service.h"
#include "save/payload_hash.h"
#include "support/fake_application.h"
#include "support/fake_log.h"
#include "support/temporary_directory.h"

namespace Halvenor {
namespace {

/// What the format itself costs a save: 14 keys of 4096 HMACs, each of two SHA-256 compressions.
constexpr std::size_t kCompressionsPerSave = 114'688;

void HashBareCompressions() {
  constexpr std::size_t kBlocksPerPiece = 256;
  static constexpr std::array<std::uint8_t, 64 * kBlocksPerPiece> kPiece{};
  Sha256Hasher hasher;
  for (std::size_t done = 0; done < kCompressionsPerSave; done += kBlocksPerPiece) hasher.Add(kPiece);
  benchmark::DoNotOptimize(hasher);
}

/// A player whose slots hold skill books, which have the longest ids and take the most checking.
PlayerState PlayerWithSlots(std::int64_t occupiedSlots) {
  PlayerState player;
  player.TryCreateName("青岚", ManualClock());
  for (std::size_t slot = 0; std::cmp_less(slot, occupiedSlots); ++slot) {
    const std::string book =
        InventoryRuleService::GetSkillBookItemId(kBuiltInSkills[slot / 100].id, static_cast<int>(slot % 100) + 1);
    player.inventory.TryAddInventoryItem(InventoryCategory::Tool, book, 1'000'000);
  }
  return player;
}

/// A save over an existing file in a real directory. The time column includes the syncs. The bare compressions take
/// turns with the saves, so that both meet the same machine, and `cpu_ratio` is the processor time of one to the other.
void LocalSave(benchmark::State& state) {
  const TemporaryDirectory directory;
  FakeApplication application;
  application.dataDirectory = directory.Root();
  const ManualClock clock;
  FakeLog log;
  DiskFileSystem files;
  FilePreferences preferences(files, directory.Root(), log);
  LocalSaveService saves(application, clock, files, preferences, log);
  PlayerState player = PlayerWithSlots(state.range(0));
  saves.Save(player);

  double saveTicks = 0;
  double bareTicks = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const std::clock_t start = std::clock();
    if (!saves.Save(player).succeeded) state.SkipWithError("the save failed");
    const std::clock_t saved = std::clock();
    state.PauseTiming();
    HashBareCompressions();
    saveTicks += static_cast<double>(saved - start);
    bareTicks += static_cast<double>(std::clock() - saved);
    state.ResumeTiming();
  }
  state.counters["bare_cpu_ms"] = {bareTicks * 1000 / CLOCKS_PER_SEC, benchmark::Counter::kAvgIterations};
  state.counters["cpu_ratio"] = saveTicks / bareTicks;
}
BENCHMARK(LocalSave)->ArgName("slots")->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

/// All 17 groups hold their defaults, the inventory and the skills are full, and none of the 131,072 variants matches.
void WorstLegacyHashSearch(benchmark::State& state) {
  SaveData data{.inventorySlots = PlayerWithSlots(1000).ToSaveData(ManualClock()).inventorySlots,
                .localIntegrityPayloadHash = ComputeSha256Hex("nothing")};
  for (const BuiltInSkill& skill : std::span(kBuiltInSkills).first(10)) {
    data.skillSlots.push_back({.skillId = std::string(skill.id), .trainingRate = 100, .rank = 8});
  }
  const std::string json = WriteJson(data);
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(HasTrustedPayloadHash(data, json));
}
BENCHMARK(WorstLegacyHashSearch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Halvenor
