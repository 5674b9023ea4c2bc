/*
 * Breaks saving, loading and deleting at one file operation after another and checks what a next
 * start finds. A test prepares a disk, AtEveryOperation runs the attempt on a fresh copy of it
 * with a fault armed at a growing count, and Aftermaths turns the faulted disk into those a
 * restart may meet. A new Installation on such a disk then has to load the old save or the new
 * one, or to leave a distrusted one in a backup. Two tests at the end use real directories, one of
 * them with a child process that is killed while it saves.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <set>
#include <span>
#include <thread>

#include "base/text.h"
#include "host/disk_file_system.h"
#include "save/save_envelope.h"
#include "save_fixture.h"
#include "support/temporary_directory.h"

namespace Halvenor {
namespace {

using testing::AnyOf;
using Crystals = std::optional<std::int64_t>;

constexpr std::int64_t kOld = 1;
constexpr std::int64_t kNew = 2;

/// Runs `attempt` on a disk that fails once, and on one that stops for good, at each operation in turn.
void AtEveryOperation(const FakeFileSystem& disk, const std::function<void(Installation&)>& attempt) {
  for (const auto breakAfter : {&FakeFileSystem::FailAfter, &FakeFileSystem::StopAfter}) {
    // With 3 operations in the attempt, counts 0, 1 and 2 break it and count 3 lets it through,
    // which ends this loop after checking the unbroken run too. A failed expectation also ends it,
    // including one from an ASSERT, which leaves just the lambda it stands in.
    for (int count = 0; !testing::Test::HasFailure(); ++count) {
      SCOPED_TRACE(Concat(breakAfter == &FakeFileSystem::FailAfter ? "failing" : "stopping", " after ", count));
      Installation game(disk);
      (game.files.*breakAfter)(count);
      attempt(game);
      if (!game.files.Faulted()) break;
    }
  }
}

// One way of writing. `prepare` runs on a sound disk, `write` on the one that breaks, and `before`
// and `after` are the crystals that a next start may load, with nullopt for no save at all.
struct WriteCase {
  const char* name;
  void (*prepare)(Installation& game, PlayerState& state);

  /// Whether the write reported success.
  bool (*write)(Installation& game, PlayerState state);
  Crystals before = kOld;
  Crystals after = kNew;
};

void SaveOld(Installation& game, PlayerState& state) { game.saves.Save(state); }

void PutUnsignedSave(Installation& game, PlayerState& /*state*/) {
  game.files.Put(game.savePath, EncryptSaveData(UnsignedRecord(kOld)));
}

// The state comes by value, so the raised revision of one interrupted run does not reach the next.
bool SaveNew(Installation& game, PlayerState state) {
  state.crystals = kNew;
  return game.saves.Save(state).succeeded;
}

// Serves as the write in cases where the load itself changes the disk, by sealing, migrating or
// mending.
bool Load(Installation& game, PlayerState /*state*/) { return game.saves.Load().status == SaveLoadStatus::Loaded; }

const WriteCase kWriteCases[]{
    {.name = "FirstSave", .prepare = [](Installation&, PlayerState&) {}, .write = SaveNew, .before = std::nullopt},
    {.name = "NextSave", .prepare = SaveOld, .write = SaveNew},
    {.name = "RenewedSaveCode",
     .prepare =
         [](Installation& game, PlayerState& state) {
           SaveOld(game, state);
           // The signed texts hold the save code, so the guard on the disk no longer fits the save
           // that follows.
           state.identity.RegenerateSaveCode();
         },
     .write = SaveNew},
    {.name = "Download",
     .prepare = SaveOld,
     .write =
         [](Installation& game, PlayerState) {
           static const std::string envelope = EncryptSaveData(UnsignedRecord(kNew));
           return game.saves.WriteDownloadedEncryptedPayload(envelope).succeeded;
         }},
    {.name = "SavingInPlaceOfAnUntrustedSave",
     .prepare =
         [](Installation& game, PlayerState& state) {
           SaveOld(game, state);
           // Without its guard the old save is distrusted, so a start before the new save loads
           // nothing, hence the empty `before`.
           game.files.Remove(game.guardPath);
         },
     .write = SaveNew,
     .before = std::nullopt},
    {.name = "SealingAnUnsignedSave", .prepare = PutUnsignedSave, .write = Load, .after = kOld},
    {.name = "SavingOverAnUnsignedSave", .prepare = PutUnsignedSave, .write = SaveNew},
    {.name = "LegacyDirectory",
     .prepare = [](Installation& game, PlayerState&) { PutLegacySave(game.files, game.legacyDirectory, kOld); },
     .write = Load,
     .after = kOld},
    {.name = "GuardCatchingUp",
     .prepare =
         [](Installation& game, PlayerState& state) {
           SaveOld(game, state);
           // Both saves hold 1 crystal. Putting back the guard and the preferences of the first
           // leaves the save one commit ahead of them.
           const auto older = game.files.Files();
           SaveOld(game, state);
           for (const Path& file : {game.guardPath, game.preferencesPath}) game.files.Put(file, older.at(file));
         },
     .write = Load,
     .after = kOld},
    {.name = "RestoringTheMirror",
     .prepare =
         [](Installation& game, PlayerState& state) {
           SaveOld(game, state);
           game.files.Remove(game.preferencesPath);
         },
     .write = Load,
     .after = kOld},
    {.name = "Deletion",
     .prepare = SaveOld,
     .write =
         [](Installation& game, PlayerState) {
           game.saves.DeleteLocalSave();
           return !game.files.Faulted();
         },
     .after = std::nullopt},
};

struct InterruptedWrite : testing::TestWithParam<WriteCase> {};

TEST_P(InterruptedWrite, TheNextStartLoadsThePreviousSaveOrTheNewOne) {
  const WriteCase& write = GetParam();
  Installation prepared;
  PlayerState state = PlayerWithCrystals(kOld);
  write.prepare(prepared, state);
  prepared.files.CutPower(~std::uint64_t{0});

  // Most faults leave the files as they were, and a load is slow.
  std::map<std::map<Path, std::string>, Crystals> loads;
  AtEveryOperation(prepared.files, [&](Installation& game) {
    const bool succeeded = write.write(game, state);
    EXPECT_TRUE(succeeded || game.files.Faulted());
    for (const FakeFileSystem& disk : Aftermaths(game.files)) {
      const auto [load, isNew] = loads.try_emplace(disk.Files());
      if (isNew) load->second = Installation(disk).LoadCrystals();
      // FirstSave, for example, may load nothing or 2 crystals after a reported failure, but must
      // load 2 after a reported success.
      EXPECT_THAT(load->second, AnyOf(write.after, succeeded ? write.after : write.before));
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Save, InterruptedWrite, testing::ValuesIn(kWriteCases),
                         [](const auto& test) { return test.param.name; });

TEST(Interruption, TheGameGoesOnSavingAfterAWriteThatFailed) {
  Installation prepared;
  PlayerState saved = PlayerWithCrystals(kOld);
  prepared.saves.Save(saved);

  AtEveryOperation(prepared.files, [&](Installation& game) {
    PlayerState state = saved;
    // The state that failed to save is used again below, as a running game would, with whatever
    // the failed save did to it.
    game.saves.Save(state);
    const FakeFileSystem interrupted = game.files;
    game.files.Resume();
    EXPECT_TRUE(SaveNew(game, state));
    EXPECT_EQ(Installation(game.files).LoadCrystals(), kNew);
    // AtEveryOperation asks the disk whether it faulted after this returns, so the interrupted
    // disk has to be put back in place of the resumed one.
    game.files = interrupted;
  });
}

// Plain texts in place of saves make it quick enough to interrupt the recovery and the next commit as well.
TEST(Interruption, ASecondFaultStillLeavesSaveGuardAndMirrorInStep) {
  // Save, guard and mirror all carry the version in their text, so that a mixture of two commits
  // shows at once.
  const auto commit = [](Installation& game, const std::string& version) {
    try {
      game.Store().Commit("save" + version, StoredGuard{.text = "guard" + version, .mirror = version});
      return true;
    } catch (const StorageError&) {
      return false;
    }
  };
  const auto commitAndCheck = [&](Installation& game) {
    const bool succeeded = commit(game, "3");
    for (const FakeFileSystem& disk : Aftermaths(game.files)) {
      Installation restarted(disk);
      SaveStore store = restarted.Store();
      // The mirror names the version that the other two must match. After two interrupted commits
      // it may be 1, 2 or 3, but a commit that reported success must have left 3.
      const std::string version = store.ReadMirror().value();
      ASSERT_EQ(store.ReadSave(), "save" + version);
      ASSERT_EQ(store.ReadGuard(), "guard" + version);
      ASSERT_TRUE(!succeeded || version == "3");
    }
  };

  Installation prepared;
  commit(prepared, "1");
  AtEveryOperation(prepared.files, [&](Installation& game) {
    commit(game, "2");
    // The inner run interrupts the commit of version 3 on a disk where version 2 was already
    // interrupted; just the first aftermath is taken on.
    AtEveryOperation(Aftermaths(game.files).front(), commitAndCheck);
  });
}

TEST(Interruption, ADiskThatStaysFullStillLoadsTheLastSave) {
  Installation game;
  PlayerState state = PlayerWithCrystals(kOld);
  game.saves.Save(state);
  game.files.CutPower();
  game.files.failWrites = true;
  EXPECT_EQ(game.saves.Save(state).error, "保存失败");
  EXPECT_EQ(Installation(game.files).LoadCrystals(), kOld);
}

TEST(Interruption, ASaveThatIsSetAsideIsInPlaceOrInItsBackupWhateverTheFault) {
  Installation prepared;
  PlayerState state = PlayerWithCrystals(kOld);
  prepared.saves.Save(state);
  // A guard without fields makes the save untrusted, so the load has to set both files aside.
  prepared.files.Put(prepared.guardPath, "{}");
  prepared.files.CutPower(~std::uint64_t{0});
  const std::map<Path, std::string> distrusted{{prepared.savePath, prepared.files.Read(prepared.savePath)},
                                               {prepared.guardPath, "{}"}};

  // Each file is where it was or in one backup, under its own name, and both only until the next start has completed
  // the move.
  const auto expectNoneLost = [&](const FakeFileSystem& disk, bool completed) {
    for (const auto& [original, contents] : distrusted) {
      std::vector<Path> places;
      for (const auto& [file, text] : disk.Files()) {
        if (text == contents && file.filename() == original.filename()) places.push_back(file);
      }
      ASSERT_FALSE(places.empty()) << original;
      ASSERT_LE(places.size(), completed ? 1U : 2U) << original;
      for (const Path& place : places) {
        if (place == original && !completed) continue;
        EXPECT_THAT(place.parent_path().filename().string(), testing::StartsWith(kBackupPrefix)) << place;
      }
    }
  };

  AtEveryOperation(prepared.files, [&](Installation& game) {
    const SaveLoadStatus status = game.saves.Load().status;
    EXPECT_TRUE(status == SaveLoadStatus::NotFound || game.files.Faulted());
    // A new character is never offered over a save that is still in place.
    EXPECT_FALSE(status == SaveLoadStatus::NotFound && game.files.Files().contains(game.savePath));
    for (const FakeFileSystem& disk : Aftermaths(game.files)) {
      expectNoneLost(disk, false);

      // The next start finishes the move, and the game then saves anew.
      Installation restarted(disk);
      EXPECT_EQ(restarted.LoadCrystals(), std::nullopt);
      expectNoneLost(restarted.files, true);
      PlayerState next = PlayerWithCrystals(kNew);
      EXPECT_TRUE(restarted.saves.Save(next).succeeded);
      EXPECT_EQ(Installation(restarted.files).LoadCrystals(), kNew);
    }
  });
}

TEST(Interruption, ASaveThatABackupKeepsAlreadyIsNeverLostWhenItIsPutBackWhateverTheFault) {
  Installation prepared;
  PlayerState state = PlayerWithCrystals(kOld);
  prepared.saves.Save(state);
  prepared.files.Remove(prepared.guardPath);
  const std::string distrusted = prepared.files.Read(prepared.savePath);
  EXPECT_EQ(prepared.LoadCrystals(), std::nullopt);
  EXPECT_TRUE(prepared.TellOfBackup());
  // The same save comes back without its guard after the player was told of the backup that holds
  // it.
  prepared.files.Put(prepared.savePath, distrusted);
  prepared.files.CutPower(~std::uint64_t{0});

  // The one backup keeps its copy, and the copy put back is in place or gone.
  const auto expectKeptOnce = [&](const FakeFileSystem& disk) {
    std::set<Path> backups;
    for (const auto& [file, text] : disk.Files()) {
      if (file.parent_path() == prepared.directory) continue;
      backups.insert(file.parent_path());
      EXPECT_EQ(text, distrusted) << file;
    }
    EXPECT_EQ(backups.size(), 1U);
  };

  AtEveryOperation(prepared.files, [&](Installation& game) {
    const SaveLoadStatus status = game.saves.Load().status;
    EXPECT_FALSE(status == SaveLoadStatus::NotFound && game.files.Files().contains(game.savePath));
    // NotFound means that the load got as far as setting the save aside, so this run can tell of
    // it.
    if (status == SaveLoadStatus::NotFound) {
      EXPECT_TRUE(game.TellOfBackup());
    }
    for (const FakeFileSystem& disk : Aftermaths(game.files)) {
      expectKeptOnce(disk);
      Installation restarted(disk);
      EXPECT_EQ(restarted.LoadCrystals(), std::nullopt);
      EXPECT_FALSE(restarted.files.Exists(restarted.savePath));
      expectKeptOnce(restarted.files);
      // A run that stopped before it could tell leaves the telling to the next.
      if (status != SaveLoadStatus::NotFound) {
        EXPECT_TRUE(restarted.TellOfBackup());
      }
    }
  });
}

TEST(Interruption, ASaveSetAsideByARunThatStoppedIsAnnouncedAtTheNextStartOnce) {
  Installation prepared;
  PlayerState state = PlayerWithCrystals(kOld);
  prepared.saves.Save(state);
  prepared.files.Remove(prepared.guardPath);
  prepared.files.CutPower(~std::uint64_t{0});

  // The run stops somewhere between finding the save untrusted and telling the player.
  AtEveryOperation(prepared.files, [&](Installation& game) {
    game.saves.Load();
    for (const FakeFileSystem& disk : Aftermaths(game.files)) {
      Installation restarted(disk);
      EXPECT_EQ(restarted.LoadCrystals(), std::nullopt);
      EXPECT_TRUE(restarted.TellOfBackup());
      EXPECT_FALSE(restarted.TellOfBackup());
      // Starts from the disk the second run left, so the telling must have been noted there and
      // not just in memory.
      Installation third(restarted.files);
      EXPECT_EQ(third.LoadCrystals(), std::nullopt);
      EXPECT_FALSE(third.TellOfBackup());
    }
  });
}

TEST(Interruption, AMoveThatFailsLeavesNoEmptyBackupToCountAmongTheKept) {
  Installation prepared;
  PlayerState state = PlayerWithCrystals(kOld);
  prepared.saves.Save(state);
  prepared.files.Remove(prepared.guardPath);

  // AtEveryOperation would also stop the disk for good, and then the run could not clear away the
  // backup it had begun. A disk that fails once still lets it.
  for (int count = 0;; ++count) {
    SCOPED_TRACE(Concat("failing after ", count));
    Installation game(prepared.files);
    game.files.FailAfter(count);
    game.saves.Load();
    if (!game.files.Faulted()) break;
    for (const Path& entry : game.files.List(game.directory)) {
      const bool isBackup = entry.filename().string().starts_with(kBackupPrefix);
      EXPECT_FALSE(isBackup && game.files.List(entry).empty()) << entry;
    }
  }
}

struct RealInstallation {
  explicit RealInstallation(const Path& directory) : application(ApplicationIn(directory)) {}

  // `preferences` takes the data directory while the members are being initialised, so it has to
  // be set before the constructor's body.
  static FakeApplication ApplicationIn(const Path& directory) {
    FakeApplication application;
    application.dataDirectory = directory;
    return application;
  }

  FakeApplication application;
  ManualClock clock;
  FakeLog log;
  DiskFileSystem files;
  // Built from the members above it, which must stay declared first; the same goes for `saves`.
  FilePreferences preferences{files, application.dataDirectory, log};
  LocalSaveService saves{application, clock, files, preferences, log};
};

TEST(Interruption, OnARealDiskTheNewestFiveSavesThatWereSetAsideAreKept) {
  const TemporaryDirectory directory;
  std::vector<std::string> setAside;
  for (int round = 0; round < 7; ++round) {
    RealInstallation game(directory.Root());
    PlayerState state = PlayerWithCrystals(round);
    ASSERT_TRUE(game.saves.Save(state).succeeded);
    setAside.push_back(game.files.Read(directory.Root() / kSaveFileName));
    std::filesystem::remove(directory.Root() / kGuardFileName);
    ASSERT_EQ(RealInstallation(directory.Root()).saves.Load().status, SaveLoadStatus::NotFound);
  }

  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(directory.Root())) {
    if (entry.path().filename().string().starts_with(kBackupPrefix)) {
      kept.push_back(DiskFileSystem().Read(entry.path() / kSaveFileName));
    }
  }
  // Seven saves with 0 to 6 crystals were set aside, and those with 2 to 6 must remain. The order
  // is left open because a directory iterator promises none.
  EXPECT_THAT(kept, testing::UnorderedElementsAreArray(std::span(setAside).last(5)));
  EXPECT_FALSE(std::filesystem::exists(directory.Root() / kSaveFileName));
}

/// Saves one more crystal each time, now and then under a new device key, and writes a byte for each save.
[[noreturn]] void SaveUntilKilled(const Path& directory, int reports) {
  RealInstallation game(directory);
  PlayerState state = game.saves.Load().playerState;
  // The byte goes out after its save, so a kill between the two leaves the reports one save
  // behind.
  do {
    state.crystals += 1;
    if (state.crystals % 2 == 0) state.identity.RegenerateSaveCode();
  } while (game.saves.Save(state).succeeded && write(reports, "+", 1) == 1);
  // Reached when a save or a report fails. Leaves without the exit handlers of the forked test
  // program, and the normal exit status tells the parent that something went wrong.
  _exit(1);
}

TEST(Interruption, AKilledProcessLeavesItsLastSaveOrTheNext) {
  const TemporaryDirectory directory;
  PlayerState first = PlayerWithCrystals(0);
  ASSERT_TRUE(RealInstallation(directory.Root()).saves.Save(first).succeeded);

  SeededRandom random(5);
  std::int64_t crystals = 0;
  for (int round = 0; round < 40; ++round) {
    std::array<int, 2> reports{};
    ASSERT_EQ(pipe(reports.data()), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveUntilKilled(directory.Root(), reports[1]);
    // As long as the parent holds the writing end open, reading would not come to an end after the
    // child is gone.
    close(reports[1]);

    char report = 0;
    // Counts one byte as one crystal; `++crystals > 0` holds from the start value 0 on and just
    // puts the increment into the condition.
    const auto countReport = [&] { return read(reports[0], &report, 1) == 1 && ++crystals > 0; };
    countReport();
    std::this_thread::sleep_for(Duration(random.Between(0, 30'000)));
    kill(child, SIGKILL);
    int status = 0;
    // The bytes still in the pipe outlast the child and are read afterwards; the last read finds
    // the end of the file.
    waitpid(child, &status, 0);
    while (countReport()) continue;
    close(reports[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed";

    const SaveLoadResult loaded = RealInstallation(directory.Root()).saves.Load();
    ASSERT_EQ(loaded.status, SaveLoadStatus::Loaded);
    // With 12 crystals counted, the save may hold 12, or 13 if the kill came before the byte for
    // it. The value loaded becomes the count for the next child.
    ASSERT_THAT(loaded.playerState.crystals.Value(), AnyOf(crystals, crystals + 1));
    crystals = loaded.playerState.crystals;
  }
}

}  // namespace
}  // namespace Halvenor
