/*
 * Times a local save side by side with the bare hashing, and on its own the search through legacy
 * hashes. The saves go through real files in one temporary directory, with and without a bag full
 * of books. The search needs no directory: it works on one JSON text.
 */
#include <benchmark/benchmark.h>

#include "bare_hashing.h"
#include "catalog/built_in_skills.h"
#include "host/disk_file_system.h"
#include "host/file_preferences.h"
#include "platform/json.h"
#include "platform/manual_clock.h"
#include "save/local_save_service.h"
#include "save/payload_hash.h"
#include "support/fake_application.h"
#include "support/fake_log.h"
#include "support/sample_players.h"
#include "support/temporary_directory.h"

namespace Halvenor {
namespace {

PlayerState PlayerWithBag(bool full) {
  PlayerState player = NewPlayer();
  if (full) FillBagWithBooks(player);
  return player;
}

/// A save over an existing file in a real directory. The time column includes the syncs.
void LocalSave(benchmark::State& timer) {
  // Declared before everything that works inside the directory, and so destroyed after it.
  const TemporaryDirectory directory;
  FakeApplication application;
  application.dataDirectory = directory.Root();
  const ManualClock clock;
  FakeLog log;
  DiskFileSystem files;
  FilePreferences preferences(files, directory.Root(), log);
  LocalSaveService saves(application, clock, files, preferences, log);
  PlayerState player = PlayerWithBag(timer.range(0) != 0);
  // Untimed. Without it the first timed save would have no file to replace.
  saves.Save(player);

  TimeAgainstBareHashing(timer, [&] {
    if (!saves.Save(player).succeeded) timer.SkipWithError("the save failed");
  });
}
BENCHMARK(LocalSave)->ArgName("full_bag")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// All 17 groups hold their defaults, the inventory and the skills are full, and none of the 131,072 variants matches.
void WorstLegacyHashSearch(benchmark::State& timer) {
  // The stored hash belongs to an unrelated text, so no match can end the search early.
  SaveData data{.inventorySlots = PlayerWithBag(true).ToSaveData(ManualClock()).inventorySlots,
                .localIntegrityPayloadHash = ComputeSha256Hex("nothing")};
  for (const BuiltInSkill& skill : std::span(kBuiltInSkills).first(10)) {
    data.skillSlots.push_back({.skillId = std::string(skill.id), .trainingRate = 100, .rank = 8});
  }
  // Written once, outside the loop, so the timing covers the search and not the serialising.
  const std::string json = WriteJson(data);
  for ([[maybe_unused]] auto iteration : timer) benchmark::DoNotOptimize(HasTrustedPayloadHash(data, json));
}
BENCHMARK(WorstLegacyHashSearch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Halvenor
