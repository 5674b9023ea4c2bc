/*
 * Drives LocalSaveService, and below it SaveStore, on fake disks and checks which save is loaded,
 * which is refused and where a refused one goes. Save, guard and a mirror in the preferences vouch
 * for one another: a save that fails this moves into a dated backup, and the player is told its
 * path. Many tests start from SavedGame, which holds the files after its second save and a copy of
 * those after the first, and spoil something before the next load. The SaveStore tests at the end
 * pin the notes in the preferences that carry a set-aside over a restart.
 */
#include "save/local_save_service.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>

#include "host/disk_file_system.h"
#include "platform/crypto.h"
#include "platform/json.h"
#include "save/encrypted_save_file.h"
#include "save/guard_file.h"
#include "save/payload_hash.h"
#include "save/save_envelope.h"
#include "save_fixture.h"
#include "support/fake_preferences.h"

namespace Halvenor {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// A backup's name holds the clock's time and a two-digit number that tells apart those of the same
// second; the fixture's clock stands at this one.
const Path kFirstBackup = "/data/Halvenor/青岚渺境/backup-20260601-040000-00";

/// The files of a directory as they are once they have moved into `backup`.
std::map<Path, std::string> MovedTo(const std::map<Path, std::string>& files, const Path& backup) {
  std::map<Path, std::string> moved;
  for (const auto& [file, contents] : files) moved[backup / file.filename()] = contents;
  return moved;
}

/// An installation that has saved twice, last with 2 crystals.
struct SavedGame : Installation {
  SavedGame() {
    saves.Save(state);
    // Kept after the first save, so that RollBack can bring back a save, guard or preferences that
    // were genuine once.
    older = files.Files();
    state.crystals = 2;
    saves.Save(state);
  }

  SaveData Record() { return DecryptSaveData(files.Read(savePath)).data; }
  LocalSaveGuardFile Guard() { return ParseGuard(files.Read(guardPath)).value(); }
  void RollBack(const Path& file) { files.Put(file, older.at(file)); }
  // Asks a new installation for the guard and the mirror, as the next start would find them on the
  // disk.
  bool IsCleared() { return !files.Exists(savePath) && !Installation(files).Store().GuardOrMirrorExists(); }

  /// Changes the record as someone could who knows the master seed.
  void EditRecord(const std::function<void(SaveData&)>& edit) {
    // The hash and the signature stay as they were unless `edit` renews them itself.
    SaveData data = Record();
    edit(data);
    files.Put(savePath, EncryptSaveData(data));
  }

  void EditGuard(const std::function<void(LocalSaveGuardFile&)>& edit) {
    LocalSaveGuardFile guard = Guard();
    edit(guard);
    files.Put(guardPath, WriteJson(guard));
  }

  PlayerState state = PlayerWithCrystals(1);
  std::map<Path, std::string> older;
};

struct LocalSaveTest : testing::Test, SavedGame {
  /// Loses the guard, so that the next load sets the save aside, and then saves anew. Gives the save set aside.
  std::string SetAsideAndSaveAnew(std::int64_t crystals) {
    std::string setAside = files.Read(savePath);
    files.Remove(guardPath);
    EXPECT_EQ(LoadCrystals(), std::nullopt);
    PlayerState next = PlayerWithCrystals(crystals);
    EXPECT_TRUE(saves.Save(next).succeeded);
    return setAside;
  }
};

TEST(LocalSave, NothingIsWrittenUntilThereIsANamedAndValidPlayer) {
  Installation game;
  PlayerState state = game.saves.Load().playerState;
  EXPECT_EQ(game.saves.Save(state).error, "请先创建名字");
  state = PlayerWithCrystals(1);
  state.realm.index = 380;
  EXPECT_EQ(game.saves.Save(state).error, "数据异常");
  EXPECT_EQ(game.saves.TryReadEncryptedPayload().error, "本地存档不存在");
  EXPECT_THAT(game.files.Files(), IsEmpty());
}

TEST_F(LocalSaveTest, LoadsAndUploadsWhatWasSavedWithoutWriting) {
  const auto written = files.Files();
  EXPECT_EQ(written.size(), 3U);
  EXPECT_EQ(Guard().chainCounter, 2);
  EXPECT_EQ(state.identity.saveRevision, 2);

  EXPECT_EQ(saves.Load().playerState.ToSaveData(clock), state.ToSaveData(clock));
  const EncryptedPayloadResult upload = saves.TryReadEncryptedPayload();
  EXPECT_EQ(upload.encryptedPayload, written.at(savePath));
  // This hash is taken over the encrypted text as it lies on the disk, unlike the payload hash
  // that the signatures cover.
  EXPECT_EQ(upload.payloadHash, ComputeSha256Hex(written.at(savePath)));
  EXPECT_EQ(files.Files(), written);
  EXPECT_THAT(log.warnings, IsEmpty());
}

// These files stand for those on players' disks. When this fails, mend the code: never write them anew.
TEST(LocalSave, LoadsTheFilesOfTheFirstRelease) {
  const Path fixture = Path(HALVENOR_SOURCE_DIR) / "tests/fixtures/save";
  Installation game;
  for (const Path& file : {game.savePath, game.guardPath, game.preferencesPath}) {
    game.files.Put(file, DiskFileSystem().Read(fixture / file.filename()));
  }
  const auto [data, payloadJson] = DecryptSaveData(game.files.Read(game.savePath));
  // Recomputed from the decrypted fields, so a change to what the hash covers, or in which order,
  // fails here before it distrusts players' saves.
  EXPECT_EQ(ComputePayloadHash(data), data.localIntegrityPayloadHash);

  const PlayerState state = game.saves.Load().playerState;
  EXPECT_EQ(state.identity.playerName, "青岚");
  // This is 2^53 + 1, which a double cannot hold: a parser that went through one would give
  // 9'007'199'254'740'992.
  EXPECT_EQ(state.crystals, 9'007'199'254'740'993);
  EXPECT_EQ(state.inventory.GetInventoryItemQuantity(InventoryCategory::Herb, "灵芝"), 7);
  EXPECT_THAT(game.log.warnings, IsEmpty());
}

TEST(LocalSave, ATamperedSaveIsSetAsideByTheLoadOrTheSaveThatFindsIt) {
  // Pairs the reason that the warning must give with a change that brings it about. The reasons
  // differ by check, so an entry also shows that no other check speaks up first.
  const std::pair<std::string, void (*)(SavedGame&)> cases[]{
      {"Save rollback detected.", [](SavedGame& game) { game.RollBack(game.savePath); }},
      {"Local integrity guard mirror mismatch.",
       [](SavedGame& game) {
         // Save and guard are both from the first save and agree with each other, so the mirror
         // alone gives them away.
         game.RollBack(game.savePath);
         game.RollBack(game.guardPath);
       }},
      {"Local integrity guard is missing.", [](SavedGame& game) { game.files.Remove(game.guardPath); }},
      {"Local integrity guard is empty.", [](SavedGame& game) { game.files.Put(game.guardPath, ""); }},
      {"Local integrity guard cannot be read: ", [](SavedGame& game) { game.files.Put(game.guardPath, "{"); }},
      {"Local integrity guard is incomplete.", [](SavedGame& game) { game.files.Put(game.guardPath, "{}"); }},
      {"Local integrity guard key is invalid.",
       [](SavedGame& game) { game.EditGuard([](auto& guard) { guard.deviceKey = "QUJD"; }); }},
      {"Local integrity guard signature mismatch.",
       [](SavedGame& game) { game.EditGuard([](auto& guard) { guard.chainCounter = 1; }); }},
      {"Unsigned save found after integrity guard was established.",
       [](SavedGame& game) { game.EditRecord([](auto& data) { data.localIntegrityVersion = 0; }); }},
      {"Save identity does not match local integrity guard.",
       [](SavedGame& game) { game.EditRecord([](auto& data) { data.saveCode = "ABCDEFGH23456789"; }); }},
      {"Save payload hash mismatch.", [](SavedGame& game) { game.EditRecord([](auto& data) { data.crystals = 9; }); }},
      {"Save local signature mismatch.",
       [](SavedGame& game) { game.EditRecord([](auto& data) { data.localIntegrityChainCounter = 9; }); }},
      {"Save chain hash mismatch.",
       [](SavedGame& game) {
         // Renews the payload hash and the signature with the guard's own key, so those two checks
         // pass and the chain hash is what still disagrees.
         game.EditRecord([&](SaveData& data) {
           data.crystals = 9;
           data.localIntegrityPayloadHash = ComputePayloadHash(data);
           data.localIntegritySignature = CreateSaveSignature(game.Guard(), data);
         });
       }},
      {"Realm index is invalid.", [](SavedGame& game) { game.EditRecord([](auto& data) { data.realmIndex = 380; }); }},
      {"Save payload version is not V2.",
       [](SavedGame& game) { game.EditRecord([](auto& data) { data.version = 1; }); }},
      {"Save envelope is empty.", [](SavedGame& game) { game.files.Put(game.savePath, ""); }},
  };
  for (const auto& [reason, tamper] : cases) {
    SCOPED_TRACE(reason);
    SavedGame game;
    tamper(game);
    std::map<Path, std::string> distrusted = game.files.Files();
    // The preferences stay where they are, as they hold the notes about backups as well as the
    // mirror.
    distrusted.erase(game.preferencesPath);

    Installation restarted(game.files);
    EXPECT_EQ(restarted.LoadCrystals(), std::nullopt);
    EXPECT_THAT(restarted.log.warnings, ElementsAre(AllOf(HasSubstr(reason), HasSubstr(kFirstBackup.string()))));
    std::map<Path, std::string> left = restarted.files.Files();
    left.erase(restarted.preferencesPath);
    EXPECT_EQ(left, MovedTo(distrusted, kFirstBackup));
    // Looking tells nothing: the backup is told of until the player has read of it.
    EXPECT_EQ(FirstToTellOf(restarted.saves), kFirstBackup);
    EXPECT_EQ(restarted.TellOfBackup(), kFirstBackup);
    EXPECT_EQ(restarted.TellOfBackup(), std::nullopt);
    EXPECT_THAT(Installation(restarted.files).saves.UnannouncedBackups(), IsEmpty());

    // Found by a save in the running game, which writes the running character in its place in the same step.
    Installation playing(game.files);
    // The running state is the one last saved, untouched by the tampering, so the save may go on
    // from it with 3 crystals.
    PlayerState running = game.state;
    running.crystals = 3;
    EXPECT_TRUE(playing.saves.Save(running).succeeded);
    EXPECT_THAT(playing.log.warnings,
                ElementsAre(AllOf(StartsWith("Saved the running game in place of "), HasSubstr(reason),
                                  HasSubstr(Concat("[kept in ", kFirstBackup.string(), "]")))));
    std::map<Path, std::string> kept = playing.files.Files();
    std::erase_if(kept, [&](const auto& entry) { return entry.first.parent_path() != kFirstBackup; });
    EXPECT_EQ(kept, MovedTo(distrusted, kFirstBackup));
    EXPECT_EQ(playing.TellOfBackup(), kFirstBackup);
    EXPECT_EQ(Installation(playing.files).LoadCrystals(), 3);

    // Found by an upload, which has no character to write in its place, and leaves it to the save that follows.
    const std::map<Path, std::string> before = game.files.Files();
    // `game` itself still has the tampered files, since both starts above worked on copies.
    EXPECT_EQ(game.saves.TryReadEncryptedPayload().error, "数据异常");
    EXPECT_EQ(game.files.Files(), before);
    EXPECT_EQ(game.TellOfBackup(), std::nullopt);
  }
}

TEST_F(LocalSaveTest, ASaveInPlaceOfAnUntrustedOneThatFailsKeepsItInOneBackupWhateverFollows) {
  const std::string untrusted = files.Read(savePath);
  files.Remove(guardPath);
  const auto inBackups = [&](const Installation& game) {
    std::map<Path, std::string> kept = game.files.Files();
    std::erase_if(kept, [&](const auto& entry) { return entry.first.parent_path() == game.directory; });
    return kept;
  };
  const std::pair<const char*, void (*)(Installation&, PlayerState&)> followers[]{
      {"a disk that fills up for three more tries and clears",
       [](Installation& game, PlayerState& running) {
         game.files.failWrites = true;
         for (int retry = 0; retry < 3; ++retry) game.saves.Save(running);
         game.files.failWrites = false;
         ASSERT_TRUE(game.saves.Save(running).succeeded);
         EXPECT_EQ(Installation(game.files).LoadCrystals(), 3);
       }},
      {"the server's delete", [](Installation& game, PlayerState&) { game.saves.DeleteLocalSave(); }},
      {"the server's delete, failing at first and then again",
       [](Installation& game, PlayerState&) {
         // The first delete fails at its first operation, and the second has to finish the work.
         game.files.FailAfter(0);
         game.saves.DeleteLocalSave();
         game.files.Resume();
         game.saves.DeleteLocalSave();
       }},
  };
  for (const auto& [name, follow] : followers) {
    SCOPED_TRACE(name);
    // An operation that fails, at each in turn.
    for (int count = 0;; ++count) {
      SCOPED_TRACE(count);
      Installation game(files);
      PlayerState running = state;
      running.crystals = 3;
      game.files.FailAfter(count);
      // May be true in spite of the fault: once the new save is decided on, moving the untrusted
      // file can wait for the next read, as the second message below says.
      const bool saved = game.saves.Save(running).succeeded;
      if (!game.files.Faulted()) break;
      game.files.Resume();
      // The log says where the untrusted file is, or is to go.
      if (saved) {
        const auto says = [&](std::string_view where) {
          return testing::Value(game.log.warnings, Contains(HasSubstr(Concat(where, kFirstBackup.string(), ']'))));
        };
        const bool saysKept = says("[kept in ");
        // Exactly one of the two messages must be there, and the first of them only if the file
        // has really arrived in the backup.
        EXPECT_NE(saysKept, says("[to be moved by the next read into "));
        EXPECT_TRUE(!saysKept || game.files.Exists(kFirstBackup / kSaveFileName));
      }
      follow(game, running);
      // A save that failed before its decision leaves the untrusted file where it was, for the server to delete.
      if (saved || game.files.Exists(savePath)) {
        // One file in one backup: the guard was removed before, so there is nothing else to keep,
        // and a retry must not make a second copy.
        EXPECT_EQ(inBackups(game), (std::map<Path, std::string>{{kFirstBackup / kSaveFileName, untrusted}}));
      }
    }
  }
}

TEST_F(LocalSaveTest, OnlyTheNewestFiveBackupsAreKept) {
  // Six in one second, and one in the next.
  std::vector<std::string> setAside;
  for (std::int64_t round = 0; round < 7; ++round) {
    // The first six get the numbers 00 to 05 in one second; the seventh starts again at 00 in the
    // next second and must still count as the newest.
    if (round == 6) clock.Advance(1s);
    setAside.push_back(SetAsideAndSaveAnew(10 + round));
  }

  std::vector<std::string> backups;
  std::vector<std::string> contents;
  for (const auto& [file, text] : files.Files()) {
    if (file.parent_path() == directory) continue;
    EXPECT_EQ(file.filename(), kSaveFileName);
    backups.push_back(file.parent_path().filename().string());
    contents.push_back(text);
  }
  EXPECT_THAT(backups,
              ElementsAre("backup-20260601-040000-02", "backup-20260601-040000-03", "backup-20260601-040000-04",
                          "backup-20260601-040000-05", "backup-20260601-040001-00"));
  // Files() is ordered by path, so the contents come in the order of the names above: rounds 2 to
  // 6, as 0 and 1 were pruned.
  EXPECT_THAT(contents, ElementsAre(setAside[2], setAside[3], setAside[4], setAside[5], setAside[6]));
  EXPECT_EQ(LoadCrystals(), 16);
}

TEST_F(LocalSaveTest, AClockThatStandsStillStillKeepsTheNewestFiveBackups) {
  // A machine whose clock stopped, or was set back to the same second at every start.
  std::vector<std::string> setAside;
  for (std::int64_t round = 0; round < 9; ++round) setAside.push_back(SetAsideAndSaveAnew(10 + round));

  std::vector<std::ptrdiff_t> kept;
  for (const auto& [file, text] : files.Files()) {
    // Notes which round a kept file came from. Of rounds 0 to 8 the last five must stay, though
    // the time in their names is the same for all.
    if (file.parent_path() != directory) kept.push_back(std::ranges::find(setAside, text) - setAside.begin());
  }
  EXPECT_THAT(kept, testing::UnorderedElementsAre(4, 5, 6, 7, 8));
}

TEST_F(LocalSaveTest, ThePlayersOwnFoldersAreNeitherCountedNorPrunedNorRead) {
  // Names that come close to a backup's: no time, words in place of it, and a last number of one
  // or three digits instead of two.
  const std::map<Path, std::string> own{
      {directory / "backup-2024" / kSaveFileName, files.Read(savePath)},
      {directory / "backup-before-update" / "notes.txt", "before the update"},
      {directory / "backup-20240101-000000-1" / kSaveFileName, files.Read(savePath)},
      {directory / "backup-20240101-000000-001" / kSaveFileName, files.Read(savePath)},
  };
  for (const auto& [file, contents] : own) files.Put(file, contents);
  // One more than are kept, so pruning does take place while these folders are there.
  for (std::int64_t round = 0; round < 6; ++round) SetAsideAndSaveAnew(10 + round);

  std::set<Path> kept;
  for (const auto& [file, contents] : files.Files()) {
    if (own.contains(file)) {
      EXPECT_EQ(contents, own.at(file));
    } else if (file.parent_path() != directory) {
      kept.insert(file.parent_path());
    }
  }
  EXPECT_EQ(kept.size(), kKeptBackups);
  for (const Path& backup : kept) EXPECT_TRUE(IsBackupName(backup.filename().string())) << backup;

  // A copy of an earlier product's save in a folder of the player's does not stop it being taken.
  files.Remove(savePath);
  files.Remove(guardPath);
  files.Remove(preferencesPath);
  PutLegacySave(files, legacyDirectory, 5);
  // The same bytes in a real backup would stop the migration; in a folder whose name does not fit
  // they must not.
  files.Put(directory / "backup-2024" / kSaveFileName, files.Read(legacyDirectory / kSaveFileName));
  EXPECT_EQ(Installation(files).LoadCrystals(), 5);
}

TEST_F(LocalSaveTest, PuttingTheSameSaveBackCostsNoBackup) {
  // Set aside with its guard, as a rolled back save is, and without, as one whose guard was lost.
  const std::pair<std::string, std::function<void(FakeFileSystem&)>> faults[]{
      {"rolled back", [&](FakeFileSystem& disk) { disk.Put(savePath, older.at(savePath)); }},
      {"without its guard", [&](FakeFileSystem& disk) { disk.Remove(guardPath); }},
  };
  const auto backupFiles = [&](const FakeFileSystem& disk) {
    std::map<Path, std::string> kept = disk.Files();
    std::erase_if(kept, [&](const auto& entry) { return entry.first.parent_path() == directory; });
    return kept;
  };
  for (const auto& [name, fault] : faults) {
    SCOPED_TRACE(name);
    FakeFileSystem disk = files;
    fault(disk);
    const std::string setAside = disk.Read(savePath);
    Installation first(disk);
    EXPECT_EQ(first.LoadCrystals(), std::nullopt);
    EXPECT_TRUE(first.TellOfBackup());
    auto kept = backupFiles(first.files);
    // A rolled back save goes with the guard that refused it, which makes 2 files; with the guard
    // lost there is just the save.
    ASSERT_EQ(kept.size(), name == "rolled back" ? 2U : 1U);

    // The first thing that anyone tries, again and again, with a note of their own in the backup that the game has no
    // business reading.
    disk = first.files;
    const Path note = kept.begin()->first.parent_path() / "说明.txt";
    disk.Put(note, "角色在这里");
    // Reading the note would fail, so the comparison with the backup has to keep to the files the
    // game puts there.
    disk.unreadable = {note};
    kept.emplace(note, "角色在这里");
    // Ten attempts, twice what is kept: if each took a new backup, the first one with its note
    // would be pruned.
    for (std::size_t attempt = 0; attempt < 2 * kKeptBackups; ++attempt) {
      // The save alone comes back, even where its backup holds a guard too, and must be matched
      // with that backup all the same.
      disk.Put(savePath, setAside);
      Installation again(disk);
      EXPECT_EQ(again.LoadCrystals(), std::nullopt);
      EXPECT_TRUE(again.TellOfBackup());
      EXPECT_FALSE(again.files.Exists(savePath));
      EXPECT_EQ(backupFiles(again.files), kept);
      disk = again.files;
    }
  }
}

TEST_F(LocalSaveTest, TheSameSavePutBackBesideTheGuardOfALaterSaveTakesANewBackupEachTime) {
  const std::string oldSave = older.at(savePath);
  std::map<Path, std::string> expected;
  for (int attempt = 0; attempt < 3; ++attempt) {
    SCOPED_TRACE(attempt);
    files.Put(savePath, oldSave);
    const std::string guard = files.Read(guardPath);
    Installation again(files);
    EXPECT_EQ(again.LoadCrystals(), std::nullopt);
    const std::optional<Path> backup = again.TellOfBackup();
    ASSERT_TRUE(backup);
    EXPECT_EQ(backup->filename(), Concat("backup-20260601-040000-0", attempt));
    // The guard of each later save differs, so each set-aside keeps it beside the old save in a place of its own.
    expected[*backup / kSaveFileName] = oldSave;
    expected[*backup / kGuardFileName] = guard;
    std::map<Path, std::string> kept = again.files.Files();
    std::erase_if(kept, [&](const auto& entry) { return entry.first.parent_path() == directory; });
    EXPECT_EQ(kept, expected);

    // The player names a character again and saves it, which writes a new guard.
    PlayerState next = PlayerWithCrystals(10 + attempt);
    ASSERT_TRUE(again.saves.Save(next).succeeded);
    // The next attempt meets the guard of the save just written, which is why it cannot share the
    // backup before it.
    files = again.files;
  }
}

TEST_F(LocalSaveTest, OldFilesCannotBeSlippedInAsAnUnfinishedCommit) {
  // Both are genuine and fit each other, but belong to the first save; loading them would give 1
  // crystal.
  for (const Path& file : {savePath, guardPath}) files.Put(file.string() + ".new", older.at(file));
  EXPECT_EQ(LoadCrystals(), 2);
}

TEST_F(LocalSaveTest, APassingStorageErrorKeepsEveryFile) {
  for (const Path& file : {savePath, guardPath, preferencesPath}) {
    SCOPED_TRACE(file);
    Installation game(files);
    game.files.unreadable = {file};
    const SaveLoadResult result = game.saves.Load();
    // Corrupt, not NotFound: a save that cannot be read just now must not be taken for one that is
    // missing or untrusted, since that would set it aside or offer a new character.
    EXPECT_EQ(result.status, SaveLoadStatus::Corrupt);
    EXPECT_EQ(result.error, "数据异常");
    EXPECT_EQ(game.saves.Save(state).error, "数据异常");
    EXPECT_EQ(game.saves.TryReadEncryptedPayload().error, "数据异常");
    EXPECT_EQ(game.files.Files(), files.Files());

    game.files.unreadable.clear();
    EXPECT_EQ(game.LoadCrystals(), 2);
  }
}

TEST_F(LocalSaveTest, DamagedPreferencesCostOnlyTheMirrorWhichIsRebuilt) {
  const std::string mirror = Store().ReadMirror().value();
  std::string damaged = files.Read(preferencesPath);
  // The mirror is a hash in hexadecimal, so an 'x' is sure to change it.
  damaged[damaged.find(mirror)] = 'x';
  files.Put(preferencesPath, damaged);

  Installation restarted(files);
  EXPECT_EQ(restarted.LoadCrystals(), 2);
  EXPECT_EQ(restarted.log.warnings.back(), "Recovered missing local integrity guard mirror.");
  // Equal to the old one, because it follows from the save and the guard, which are untouched.
  EXPECT_EQ(Installation(restarted.files).Store().ReadMirror(), mirror);
}

TEST(LocalSave, WhatIsLeftOfAGuardWithoutASaveBlocksNothing) {
  // The unary plus turns the lambdas into plain function pointers, without which the list would
  // have no common type.
  for (void (*spoil)(SavedGame&) : {
           +[](SavedGame& game) { game.files.Remove(game.guardPath); },
           +[](SavedGame& game) { game.files.Put(game.guardPath, "broken"); },
           +[](SavedGame& game) { game.RollBack(game.guardPath); },
       }) {
    SavedGame game;
    game.files.Remove(game.savePath);
    spoil(game);
    // Works on a copy, so the load below still meets what was spoiled and has to clear it together
    // with the mirror.
    EXPECT_TRUE(Installation(game.files).saves.Save(game.state).succeeded);
    EXPECT_EQ(game.LoadCrystals(), std::nullopt);
    EXPECT_TRUE(game.IsCleared());
  }
}

TEST_F(LocalSaveTest, ASaveThatWasMovedAwayForOneStartLoadsWhenItIsBack) {
  // The guard stays whole here, unlike in the test above, and the load that finds no save must
  // leave it and the mirror alone, or the returning save would have nothing to vouch for it.
  files.Rename(savePath, directory / "elsewhere");
  EXPECT_EQ(LoadCrystals(), std::nullopt);
  files.Rename(directory / "elsewhere", savePath);
  EXPECT_EQ(LoadCrystals(), 2);
}

TEST_F(LocalSaveTest, TheGuardCatchesUpWithASaveThatIsAheadOfIt) {
  const std::string newest = files.Read(guardPath);
  // The save is now one commit ahead of guard and mirror. That is accepted, while a save behind
  // its guard counts as a rollback.
  RollBack(guardPath);
  RollBack(preferencesPath);
  Installation restarted(files);
  EXPECT_EQ(restarted.LoadCrystals(), 2);
  EXPECT_EQ(restarted.files.Read(guardPath), newest);
}

TEST_F(LocalSaveTest, AnOlderStateIsNotSavedOverANewerOne) {
  // Saving would raise this to 1, while the save on the disk is at 2.
  state.identity.saveRevision = 0;
  EXPECT_EQ(saves.Save(state).error, "保存失败");
  EXPECT_THAT(log.warnings, ElementsAre("Failed to seal local save: Save revision moved backward."));
  EXPECT_EQ(LoadCrystals(), 2);
}

TEST_F(LocalSaveTest, ADownloadMayGoBackAndStartsANewChain) {
  const std::string oldKey = Guard().deviceKey;
  // The older save would be a rollback if it were put in place directly; a download resets the
  // guard instead, with a new key and the counter at 1 again.
  EXPECT_TRUE(saves.WriteDownloadedEncryptedPayload(older.at(savePath)).succeeded);
  EXPECT_EQ(LoadCrystals(), 1);
  EXPECT_EQ(Guard().chainCounter, 1);
  EXPECT_NE(Guard().deviceKey, oldKey);
}

TEST_F(LocalSaveTest, ABadDownloadLeavesTheSaveAlone) {
  const auto written = files.Files();
  SaveData nameless = UnsignedRecord();
  nameless.playerName = "";
  EXPECT_EQ(saves.WriteDownloadedEncryptedPayload(" ").error, "恢复数据缺失");
  EXPECT_EQ(saves.WriteDownloadedEncryptedPayload("{}").error, "恢复数据异常");
  EXPECT_EQ(saves.WriteDownloadedEncryptedPayload(EncryptSaveData(nameless)).error, "恢复数据异常");
  EXPECT_EQ(files.Files(), written);
}

TEST_F(LocalSaveTest, ASignedSaveWithoutACreationTimeIsSealedAnew) {
  SaveData data = UnsignedRecord(5);
  SaveStore store = Store();
  // Sealing writes the signature into `data`, so the encryption has to come after it. The record
  // still has no creation time, though its signature holds.
  const auto sealed = LocalSaveIntegrityService::SealForLocalSave(store, log, data, GuardBaseline::Reset);
  store.Commit(EncryptSaveData(data), sealed.guard);
  EXPECT_EQ(LoadCrystals(), 5);
  EXPECT_EQ(Record().accountCreatedAtUnixSeconds, PlayerIdentity::kLegacyAccountCreatedAtUnixSeconds);
}

TEST(LocalSave, AnUnsignedSaveIsSealedBeforeItIsUploaded) {
  Installation game;
  game.files.Put(game.savePath, EncryptSaveData(UnsignedRecord(5)));
  const std::string upload = game.saves.TryReadEncryptedPayload().encryptedPayload;
  // The upload is the sealed text that was also written back, not the unsigned one that was found.
  EXPECT_EQ(upload, game.files.Read(game.savePath));
  EXPECT_EQ(DecryptSaveData(upload).data.localIntegrityChainCounter, 1);
}

TEST(LegacySave, IsTakenFromTheFirstDirectoryThatHasOneAndOnlyOnce) {
  Installation game;
  PutLegacySave(game.files, game.directory.parent_path() / "赤霄归墟", 1);
  // Loads from a copy, so that `game` still has no save of its own when the second legacy save is
  // added.
  EXPECT_EQ(Installation(game.files).LoadCrystals(), 1);

  PutLegacySave(game.files, game.legacyDirectory, 3);
  EXPECT_EQ(game.LoadCrystals(), 3);
  // A save is in place by now, so a changed legacy save is ignored, and the log below has a single
  // migration.
  PutLegacySave(game.files, game.legacyDirectory, 4);
  EXPECT_EQ(game.LoadCrystals(), 3);
  EXPECT_THAT(game.log.infos, ElementsAre(StartsWith("Migrated legacy local save from /data/Halvenor/赤霄归墟3/")));
}

TEST(LegacySave, IsTakenWheneverThereIsNoSaveUnlessABackupKeepsIt) {
  Installation game;
  PutLegacySave(game.files, game.legacyDirectory, 3);
  EXPECT_EQ(game.LoadCrystals(), 3);
  game.files.Remove(game.guardPath);
  // The legacy files are still where they were. Taking them again would bring back the very save
  // that was just set aside.
  EXPECT_EQ(game.LoadCrystals(), std::nullopt);
  Installation restarted(game.files);
  EXPECT_EQ(restarted.LoadCrystals(), std::nullopt);
  EXPECT_THAT(restarted.log.infos, IsEmpty());

  // Another save where the earlier product kept its own is taken.
  PutLegacySave(restarted.files, restarted.legacyDirectory, 4);
  Installation later(restarted.files);
  EXPECT_EQ(later.LoadCrystals(), 4);
  EXPECT_THAT(later.log.infos, ElementsAre(StartsWith("Migrated legacy local save from ")));
}

TEST(LegacySave, IsNotLookedForBesideADirectoryOfAnotherName) {
  Installation game;
  PutLegacySave(game.files, game.legacyDirectory, 3);
  // Whether earlier directories are looked for depends on the data directory's own name, so under
  // another name the same legacy save is not found.
  game.application.dataDirectory.replace_filename("other");
  LocalSaveService saves(game.application, game.clock, game.files, game.preferences, game.log);
  EXPECT_EQ(saves.Load().status, SaveLoadStatus::NotFound);
}

TEST_F(LocalSaveTest, AnUnsignedLegacySaveNeedsNoGuardAndMindsNoneThatWasLeft) {
  files.Remove(savePath);
  files.Put(legacyDirectory / kSaveFileName, EncryptSaveData(UnsignedRecord(5)));
  // This guard is incomplete, which would distrust a save in place; for an unsigned legacy save it
  // costs a warning.
  files.Put(legacyDirectory / kGuardFileName, "{}");
  EXPECT_EQ(LoadCrystals(), 5);
  EXPECT_THAT(log.warnings,
              ElementsAre("Failed to migrate legacy local save guard: Legacy integrity guard is incomplete."));
}

TEST(SaveStore, NamesTheBackupToTellOfByItsFullPathWhereverTheGameWasStarted) {
  FakeFileSystem files;
  FakePreferences preferences;
  FakeLog log;
  // The relative directory is the point: the paths told of must be made absolute with the current
  // directory.
  SaveStore store(files, preferences, log, "存档");
  files.Put("存档" / Path(kSaveFileName), "save");
  store.MoveToBackup(0);
  EXPECT_EQ(FirstToTellOf(store), std::filesystem::current_path() / "存档" / "backup-19700101-000000-00");

  // A note whose backup lacks the save, as a run that stopped before it moved the save leaves it, names nothing. The
  // save is found again, and set aside where the window can name it.
  const Path first = "存档/backup-19700101-000000-00";
  files.Put(first / kGuardFileName, "guard");
  files.Remove(first / kSaveFileName);
  // The save lies in the backup just under its temporary name, so it does not count as kept.
  files.Put(first / (std::string(kSaveFileName) + ".new"), "save");
  EXPECT_EQ(FirstToTellOf(store), std::nullopt);
  files.Put("存档" / Path(kSaveFileName), "another save");
  store.MoveToBackup(0);
  // The folder 00 is taken, unfinished as it is, so the new one gets 01.
  EXPECT_EQ(FirstToTellOf(store), std::filesystem::current_path() / "存档" / "backup-19700101-000000-01");
}

TEST(SaveStore, AnOrdinaryCommitMovesNothingIntoABackupThatANoteNamesInVain) {
  const Path directory = "存档";
  const Path backup = directory / "backup-19700101-000000-00";
  FakeFileSystem prepared;
  FakePreferences preferences;
  FakeLog log;
  SaveStore(prepared, preferences, log, directory).Commit("save", StoredGuard{.text = "guard", .mirror = "1"});
  // The note of a set-aside whose backup the player has since emptied.
  preferences.SetString("Halvenor.LocalSave.UnannouncedBackup.v1", backup.filename().string());
  // The store works on `preferences` by reference, so each round starts from this copy, with the
  // vain note in it.
  const FakePreferences before = preferences;

  for (int count = 0;; ++count) {
    SCOPED_TRACE(count);
    FakeFileSystem files = prepared;
    preferences = before;
    files.FailAfter(count);
    try {
      SaveStore(files, preferences, log, directory).Commit("next", StoredGuard{.text = "next guard", .mirror = "2"});
    } catch (const StorageError&) {
    }
    const bool faulted = files.Faulted();
    files.Resume();
    EXPECT_THAT(SaveStore(files, preferences, log, directory).ReadSave(), testing::AnyOf("save", "next"));
    // A commit that followed the note would move the save into this folder and so create it.
    EXPECT_FALSE(files.Exists(backup));
    if (!faulted) break;
  }
}

TEST(SaveStore, ListsEachBackupToTellOfOnceTheOldestFirstAndForgetsThoseThatAreGone) {
  FakeFileSystem files;
  FakePreferences preferences;
  FakeLog log;
  SaveStore store(files, preferences, log, "存档");
  const auto setAside = [&](std::string_view save, std::int64_t unixSeconds) {
    files.Put("存档" / Path(kSaveFileName), save);
    // The store answers with a path relative to where the game runs, like its directory; the list
    // has absolute ones.
    return std::filesystem::current_path() / store.MoveToBackup(unixSeconds);
  };
  const Path first = setAside("first", 0);
  const Path second = setAside("second", 1);
  // Put back and set aside again, before the player was told.
  EXPECT_EQ(setAside("first", 2), first);
  EXPECT_THAT(store.UnannouncedBackups(), ElementsAre(first, second));

  // Emptied, as by the keeping of the newest backups or by the player.
  files.Remove(first.lexically_relative(std::filesystem::current_path()) / kSaveFileName);
  const Path third = setAside("third", 3);
  // The note is a list of folder names with a space between; writing the third drops the first,
  // whose save is gone.
  EXPECT_EQ(preferences.GetString("Halvenor.LocalSave.UnannouncedBackup.v1"),
            Concat(second.filename().string(), ' ', third.filename().string()));
}

TEST(SaveStore, FinishesASetAsideThatARunLeftUnderWayAndNothingElse) {
  FakeFileSystem files;
  FakePreferences preferences;
  FakeLog log;
  SaveStore store(files, preferences, log, "存档");
  const Path save = "存档" / Path(kSaveFileName);
  const Path guard = "存档" / Path(kGuardFileName);
  files.Put(save, "save");
  files.Put(guard, "guard");
  const Path backup = store.MoveToBackup(0);
  const auto leaveUnderWay = [&] {
    // Brings back the note and the mirror that a finished set-aside has cleared.
    preferences.SetString("Halvenor.LocalSave.SetAsideUnderWay.v1", backup.filename().string());
    preferences.SetString("Halvenor.LocalSaveIntegrity.GuardMirror.v1", "mirror");
  };

  // Put back, as a run leaves them that stopped once it had noted the set-aside under way.
  files.Put(save, "save");
  files.Put(guard, "guard");
  leaveUnderWay();
  store.FinishSetAside();
  EXPECT_FALSE(files.Exists(save));
  EXPECT_FALSE(files.Exists(guard));
  EXPECT_EQ(preferences.GetString("Halvenor.LocalSaveIntegrity.GuardMirror.v1"), std::nullopt);
  EXPECT_EQ(FirstToTellOf(store), std::filesystem::current_path() / backup);

  // Files the backup does not keep stay, with their mirror, and so does everything once the set-aside is over.
  files.Put(save, "another save");
  leaveUnderWay();
  store.FinishSetAside();
  EXPECT_TRUE(files.Exists(save));
  EXPECT_EQ(preferences.GetString("Halvenor.LocalSaveIntegrity.GuardMirror.v1"), "mirror");
  // The backup does keep this text, but without the note under way a save put back is left to the
  // ordinary load.
  files.Put(save, "save");
  store.FinishSetAside();
  EXPECT_TRUE(files.Exists(save));
  EXPECT_TRUE(store.NoteBackupsAnnounced(store.UnannouncedBackups()));
  EXPECT_EQ(FirstToTellOf(store), std::nullopt);
}

}  // namespace
}  // namespace Halvenor
