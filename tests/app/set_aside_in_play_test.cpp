#include <cstdlib>
#include <ctime>
#include <iostream>

#include "app/set_aside_rig.h"

namespace Halvenor {
namespace {

using testing::ElementsAre;

/// A player with the cultivation for many realms, told from the others by their crystals.
PlayerState Ascending(std::int64_t crystals) {
  PlayerState player = NewPlayer();
  player.cultivation = 1'000'000'000'000'000;
  player.crystals = crystals;
  return player;
}

/// The name that a backup made at `unixSeconds` starts with: the time in UTC.
std::string BackupStem(std::int64_t unixSeconds) {
  const std::time_t time = unixSeconds;
  std::tm utc{};
  gmtime_r(&time, &utc);
  std::array<char, 32> text{};
  return {text.data(), std::strftime(text.data(), text.size(), "backup-%Y%m%d-%H%M%S-", &utc)};
}

/// What the set-aside window shows of `backup`.
auto SetAsideWindowOf(const Path& backup) {
  return ElementsAre("存档备份", kSaveSetAsideMessage, "备份所在的文件夹", backup.string(), "确定");
}

/// The one game backup that was made last.
Path NewestBackup(const Path& directory) {
  const auto backups = GameBackups(directory);
  return backups.empty() ? Path() : directory / backups.rbegin()->first;
}

struct SetAsideInPlay : Journey {
  Path save = directory.Root() / kSaveFileName;
  Path guard = directory.Root() / kGuardFileName;

  void StartAfresh(PlayerState player) {
    game.reset();
    std::filesystem::remove_all(directory.Root());
    std::filesystem::create_directory(directory.Root());
    Start(std::move(player));
  }

  /// Puts the save that `backup` keeps back in place of the running character's.
  void PutBack(const Path& backup) const {
    std::filesystem::copy_file(backup / kSaveFileName, save, std::filesystem::copy_options::overwrite_existing);
  }
};

TEST_F(SetAsideInPlay, ThePassingWordCountsOnlyOnceAFrameHasShownIt) {
  for (const bool framed : {false, true}) {
    SCOPED_TRACE(framed ? "killed after a frame" : "killed before any frame");
    StartAfresh(Ascending(31));
    const int realm = game->Saved().realm.index;
    ASSERT_TRUE(std::filesystem::remove(guard));
    game->Click("AscendButton");
    // The click's save has set the file aside and put the character in its place, and the word is up.
    EXPECT_TRUE(ShowsSetAsideWord(*game));
    const Path backup = OnlyBackup(directory.Root());
    ASSERT_FALSE(backup.empty());
    if (framed) game->Wait(kFrameInterval);
    game->Kill();

    Start();
    EXPECT_EQ(game->IsVisible(kSetAsideWindow), !framed);
    if (!framed) {
      // At each start until the player presses 确定.
      EXPECT_THAT(game->ScreenTexts(), SetAsideWindowOf(backup));
      Start();
      EXPECT_THAT(game->ScreenTexts(), SetAsideWindowOf(backup));
      game->Play({kSetAsideConfirm});
    }
    EXPECT_EQ(game->TextAt("NameInfo"), "青岚");
    EXPECT_EQ(game->Saved().realm.index, realm + 1);
    EXPECT_EQ(game->Saved().crystals, 31);
    Start();
    EXPECT_FALSE(game->IsVisible(kSetAsideWindow));
  }
}

TEST_F(SetAsideInPlay, EverySetAsideOfARunIsToldWhetherItsBackupKeepsItAlreadyOrIsNew) {
  struct Case {
    const char* name;
    /// Whether the guard vanishes again, or stays beside the save put back.
    bool guardGoes;
    std::size_t backups;
  };
  // The player puts the first backup's save back. Alone, it is kept in that backup already; beside the running
  // character's guard, the two go into a new one.
  for (const auto& [name, guardGoes, backups] :
       {Case{"into the backup that keeps it", true, 1}, Case{"into a new backup", false, 2}}) {
    for (const bool framed : {true, false}) {
      SCOPED_TRACE(Concat(name, framed ? ", killed after a frame" : ", killed before any frame"));
      StartAfresh(Ascending(32));
      const int realm = game->Saved().realm.index;
      ASSERT_TRUE(std::filesystem::remove(guard));
      game->Play({"AscendButton"});
      EXPECT_TRUE(ShowsSetAsideWord(*game));
      const Path first = OnlyBackup(directory.Root());
      ASSERT_FALSE(first.empty());
      game->Wait(2s);
      ASSERT_FALSE(game->Shows(kSaveSetAsideMessage));

      PutBack(first);
      if (guardGoes) std::filesystem::remove(guard);
      game->Click("AscendButton");
      EXPECT_TRUE(ShowsSetAsideWord(*game));
      if (framed) game->Wait(kFrameInterval);
      game->Kill();
      EXPECT_EQ(GameBackups(directory.Root()).size(), backups);

      Start();
      EXPECT_EQ(game->IsVisible(kSetAsideWindow), !framed);
      if (!framed) {
        EXPECT_THAT(game->ScreenTexts(), SetAsideWindowOf(NewestBackup(directory.Root())));
        game->Play({kSetAsideConfirm});
      }
      EXPECT_EQ(game->TextAt("NameInfo"), "青岚");
      EXPECT_EQ(game->Saved().realm.index, realm + 2);
      Start();
      EXPECT_FALSE(game->IsVisible(kSetAsideWindow));
    }
  }
}

TEST_F(SetAsideInPlay, SetAsidesThatNoFrameShowedAreEachToldInAWindowOfTheirOwn) {
  StartAfresh(Ascending(35));
  const int realm = game->Saved().realm.index;
  // With the window hidden no frame reaches the screen, and time passes without one.
  ASSERT_TRUE(std::filesystem::remove(guard));
  game->Click("AscendButton");
  const Path first = OnlyBackup(directory.Root());
  ASSERT_FALSE(first.empty());
  game->clock.Advance(1s);
  PutBack(first);
  game->Click("AscendButton");
  const Path second = NewestBackup(directory.Root());
  ASSERT_NE(second, first);
  game->Kill();

  Start();
  for (const Path& backup : {first, second}) {
    EXPECT_THAT(game->ScreenTexts(), SetAsideWindowOf(backup));
    game->Play({kSetAsideConfirm});
  }
  EXPECT_FALSE(game->IsVisible(kSetAsideWindow));
  EXPECT_EQ(game->TextAt("NameInfo"), "青岚");
  EXPECT_EQ(game->Saved().realm.index, realm + 2);
  Start();
  EXPECT_FALSE(game->IsVisible(kSetAsideWindow));
}

TEST_F(SetAsideInPlay, ANoteThatCannotEndAtItsWindowIsToldAgainAtTheNextStartAndNotBefore) {
  FakeFileSystem disk;
  Start(Ascending(36), &disk);
  disk.Remove(guard);
  disk.SyncDirectory(directory.Root());
  game->Click("AscendButton");
  game->Kill();

  Start(std::nullopt, &disk);
  ASSERT_TRUE(game->IsVisible(kSetAsideWindow));
  disk.failWrites = true;
  game->Play({kSetAsideConfirm});
  EXPECT_FALSE(game->IsVisible(kSetAsideWindow));
  EXPECT_EQ(game->TextAt("NameInfo"), "青岚");
  disk.failWrites = false;
  game->Kill();

  Start(std::nullopt, &disk);
  EXPECT_TRUE(game->IsVisible(kSetAsideWindow));
  game->Play({kSetAsideConfirm});
  EXPECT_FALSE(game->IsVisible(kSetAsideWindow));
  Start(std::nullopt, &disk);
  EXPECT_FALSE(game->IsVisible(kSetAsideWindow));
  EXPECT_EQ(game->TextAt("NameInfo"), "青岚");
}

TEST_F(SetAsideInPlay, ASaveSetAsideAgainIntoABackupThatThePlayerReadOfIsToldAgain) {
  FakeFileSystem disk;
  Start(Ascending(37), &disk);
  const std::string refused = disk.Read(save);
  disk.Remove(guard);
  disk.SyncDirectory(directory.Root());
  game->Click("AscendButton");
  game->Kill();
  // Read of in its window, while the note cannot end.
  Start(std::nullopt, &disk);
  disk.failWrites = true;
  game->Play({kSetAsideConfirm});
  disk.failWrites = false;

  // The same save, put back alone, goes where it is kept already, and a save follows before any frame.
  disk.Put(save, refused);
  disk.Remove(guard);
  disk.SyncDirectory(directory.Root());
  game->Click("AscendButton");
  game->Click("AscendButton");
  game->Kill();
  Start(std::nullopt, &disk);
  EXPECT_TRUE(game->IsVisible(kSetAsideWindow));
}

TEST_F(SetAsideInPlay, WhatIsSetAsideIsKeptAsTheReadmeSays) {
  const Path root = directory.Root();
  StartAfresh(Ascending(33));
  const std::string saveCode = game->Saved().identity.saveCode;
  game->Play({"SettingsButton"});
  game->Fill("RecoveryPasswordInput", "open sesame");
  game->Play({"SetRecoveryPasswordButton", "UploadButton", "SettingsDialog/Panel/CloseButton"});
  const int realm = game->Saved().realm.index;
  const std::string first = DiskFileSystem().Read(save);
  // The player's own copies, in folders whose names the game's also start with, and a backup that a run left without
  // its save as it stopped while making it.
  const std::vector<Path> playersFolders{root / "backup-2024", root / "backup-before-update"};
  for (const Path& folder : playersFolders) {
    std::filesystem::create_directory(folder);
    std::filesystem::copy_file(save, folder / kSaveFileName);
  }
  const Path unfinished = root / "backup-20000101-000000-00";
  std::filesystem::create_directory(unfinished);
  std::filesystem::copy_file(guard, unfinished / kGuardFileName);

  // Moved into a backup named for the time in UTC, in the step that writes the character in its place.
  ASSERT_TRUE(std::filesystem::remove(guard));
  const std::int64_t setAsideAt = game->clock.UtcNowUnixSeconds();
  game->Play({"AscendButton"});
  EXPECT_TRUE(ShowsSetAsideWord(*game));
  const auto once = GameBackups(root);
  EXPECT_THAT(once, ElementsAre(testing::Pair(BackupStem(setAsideAt) + "00", std::set{first})));
  EXPECT_EQ(game->Saved().realm.index, realm + 1);

  // The save copied back beside the guard of a later save goes, with that guard, into a new backup each time, and
  // only the newest five stay. Copied back alone, it stays in a backup that keeps it. Each time the player is told.
  for (std::size_t time = 1; time <= kKeptBackups + 2; ++time) {
    SCOPED_TRACE(time);
    const bool alone = time == kKeptBackups + 2;
    const std::size_t before = GameBackups(root).size();
    game->Wait(2s);
    DiskFileSystem().Write(save, first);
    if (alone) std::filesystem::remove(guard);
    game->Play({"AscendButton"});
    EXPECT_TRUE(ShowsSetAsideWord(*game));
    const auto backups = GameBackups(root);
    EXPECT_EQ(backups.size(), alone ? before : std::min(before + 1, kKeptBackups));
    for (const auto& [name, kept] : backups) EXPECT_TRUE(kept.contains(first)) << name;
    EXPECT_EQ(game->Saved().realm.index, realm + 1 + static_cast<int>(time));
  }
  for (const Path& folder : playersFolders) EXPECT_EQ(DiskFileSystem().Read(folder / kSaveFileName), first) << folder;
  EXPECT_FALSE(std::filesystem::exists(unfinished));

  // Never loaded again: put back whole while the game is closed, the newest backup's files are set aside at the next
  // start, where they are kept already, and told of in the window.
  game.reset();
  const Path newest = NewestBackup(root);
  for (const std::string_view file : {kSaveFileName, kGuardFileName}) {
    std::filesystem::copy_file(newest / file, root / file, std::filesystem::copy_options::overwrite_existing);
  }
  Start();
  EXPECT_THAT(game->ScreenTexts(), SetAsideWindowOf(newest));
  game->Play({kSetAsideConfirm});
  EXPECT_TRUE(game->IsVisible("CreateNameDialog"));
  EXPECT_EQ(GameBackups(root).size(), kKeptBackups);

  // What brings the character back is the server's copy.
  RestoreFromTheServer(*game, saveCode);
  EXPECT_EQ(game->TextAt("SettingsDialog/Panel/StatusText"), "恢复成功 青岚");
  Start();
  EXPECT_EQ(game->Saved().crystals, 33);
  EXPECT_FALSE(game->IsVisible(kSetAsideWindow));
}

/// What a run of the game did on a disk that failed some of its operations, and what the starts that follow made of it.
struct Outcome {
  int faults = 0;
  /// Whether a frame that showed the passing word reached the screen.
  bool seen = false;
  /// The windows that told of a backup, at the next start and at one after it.
  int windows = 0;
  /// Whether one of those starts played on with the character, and the last with both of the run's ascents.
  bool kept = false;
  bool keptWhole = false;
  /// Whether the bytes of the save that was refused were on the disk, in place or in a backup, after the run and after
  /// each start.
  bool refusedKept = false;
};

/// What a start on a disk shows: its window, and whether it plays on with the character, and at which realm.
struct StartShows {
  int windows = 0;
  bool plays = false;
  int realm = 0;
};

/// While the game runs, the guard vanishes. A fault or two in what follows stops nothing: the game is played on, as a
/// player would, and started again twice.
class SetAsideFaults : public SetAsideInPlay, public testing::WithParamInterface<int> {
 protected:
  static constexpr int kShards = 8;

  void SetUp() override {
    Start(Ascending(34), &prepared_);
    realm_ = game->Saved().realm.index;
    game.reset();
    prepared_.CutPower(~std::uint64_t{0});
  }

  /// Sets the save aside with the next 升境 and ascends once more, quits, and starts the game again, with the
  /// operations of `faults` failing, counted from that first 升境. Then starts it once more without a fault.
  Outcome PlayWithFaults(const std::set<int>& faults) {
    FakeFileSystem disk = prepared_;
    Start(std::nullopt, &disk);
    disk.Remove(guard);
    disk.SyncDirectory(guard.parent_path());
    const std::string refused = disk.Read(save);
    Outcome outcome;
    const SceneObject& messages = game->driver.Find("FloatingTextRoot");
    const Subscription watching =
        game->scene.framePresented.Subscribe([&] { outcome.seen |= ShowsSetAsideWord(messages); });

    disk.FailOperations(faults);
    game->Play({"AscendButton"});
    // Long enough for a failed save to be tried again.
    game->Wait(6s);
    game->Play({"AscendButton"});
    game->Wait(6s);
    game.reset();
    const StartShows next = ShowsAtStart(disk);
    outcome.faults = disk.Faults();
    disk.Resume();
    outcome.refusedKept = Holds(disk, refused);

    const auto [last, isNew] = lastStarts_.try_emplace(disk.Files());
    if (isNew) last->second = ShowsAtStart(disk);
    outcome.refusedKept &= Holds(disk, refused);
    outcome.windows = next.windows + last->second.windows;
    outcome.kept = next.plays || last->second.plays;
    outcome.keptWhole = last->second.plays && last->second.realm == realm_ + 2;
    return outcome;
  }

 private:
  StartShows ShowsAtStart(FakeFileSystem& disk) {
    StartShows shows;
    Start(std::nullopt, &disk);
    // Any window that came twice in one start is counted twice.
    while (game->IsVisible(kSetAsideWindow) && shows.windows < 3) {
      ++shows.windows;
      game->Play({kSetAsideConfirm});
    }
    shows.plays = game->IsVisible("ProfilePanel") && game->TextAt("NameInfo") == "青岚";
    if (shows.plays) shows.realm = game->Saved().realm.index;
    game.reset();
    return shows;
  }

  static bool Holds(const FakeFileSystem& disk, const std::string& contents) {
    return std::ranges::any_of(disk.Files(), [&](const auto& file) { return file.second == contents; });
  }

  FakeFileSystem prepared_;
  int realm_ = 0;
  std::map<std::map<Path, std::string>, StartShows> lastStarts_;
};

// Every first fault, and with it every later one, in shards that can run side by side.
TEST_P(SetAsideFaults, NoOneOrTwoStorageErrorsDeleteTheSaveThatWasRefusedAndEachSetAsideIsTold) {
  std::map<std::string, int> counts;
  const auto check = [&](const Outcome& outcome) {
    EXPECT_TRUE(outcome.refusedKept);
    EXPECT_TRUE(outcome.seen || outcome.windows > 0);
    EXPECT_LE(outcome.windows, 1);
    ++counts[Concat(outcome.faults, " faults: ",
                    outcome.keptWhole ? "kept whole"
                    : outcome.kept    ? "kept"
                                      : "lost",
                    ", ", outcome.seen ? "seen" : "unseen", ", windows ", outcome.windows)];
  };
  for (int first = GetParam(); !HasFailure(); first += kShards) {
    SCOPED_TRACE(Concat("failing operation ", first));
    const Outcome single = PlayWithFaults({first});
    if (single.faults == 0) break;
    check(single);
    for (int second = first + 1; !HasFailure(); ++second) {
      SCOPED_TRACE(Concat("and operation ", second));
      const Outcome paired = PlayWithFaults({first, second});
      if (paired.faults < 2) break;
      check(paired);
    }
  }
  for (const auto& [what, count] : counts) std::cout << what << ": " << count << '\n';
}

INSTANTIATE_TEST_SUITE_P(Shards, SetAsideFaults, testing::Range(0, 8));

TEST_F(Journey, ASaveSetAsideInPlayKeepsTheRunningCharacterOnceDecidedAndIsToldOnceWhereverTheRunStops) {
  const Path guard = directory.Root() / kGuardFileName;
  const Path preferences = directory.Root() / FilePreferences::kFileName;
  // While the game runs, the guard vanishes or is spoilt, and the next action's save finds its save untrusted.
  const std::pair<const char*, void (*)(FakeFileSystem&, const Path&)> spoils[]{
      {"removed",
       [](FakeFileSystem& disk, const Path& file) {
         disk.Remove(file);
         disk.SyncDirectory(file.parent_path());
       }},
      {"damaged", [](FakeFileSystem& disk, const Path& file) { disk.Put(file, "{}"); }},
  };
  for (const auto& [how, spoil] : spoils) {
    SCOPED_TRACE(how);
    FakeFileSystem prepared;
    Start(NewPlayer(), &prepared);
    const std::string name = game->TextAt("NameInfo");
    const int realm = game->Saved().realm.index + 1;
    game.reset();
    prepared.CutPower(~std::uint64_t{0});
    const std::string untrusted = prepared.Read(directory.Root() / kSaveFileName);

    int kept = 0;
    bool toldInPassing = false;
    std::string preferencesAtStop;
    AtEveryStop(
        *this, prepared, name, realm,
        [&](FakeFileSystem& disk, int count) {
          Start(std::nullopt, &disk);
          spoil(disk, guard);
          preferencesAtStop = disk.Read(preferences);
          disk.StopAfter(count);
          game->Play({"AscendButton"});
          toldInPassing = ShowsSetAsideWord(*game);
        },
        [&](const FakeFileSystem& aftermath, const NextTwoStarts& next, bool stopped) {
          // Once: in passing, or in the window of the next start, which a run that went on to its end leaves none.
          EXPECT_LE(next.windows, stopped ? 1 : 0);
          EXPECT_TRUE(toldInPassing || next.windows == 1);
          EXPECT_EQ(next.backups, 1U);
          EXPECT_TRUE(next.backedUp.contains(untrusted));
          if (next.kept) {
            ++kept;
            EXPECT_TRUE(next.keptAgain);
            return;
          }
          // Only a run that stopped before the preferences decided the new save may lose it: the directory is then as
          // the game found it, and the next start sets the untrusted save aside and tells of it.
          EXPECT_EQ(aftermath.Files().at(preferences), preferencesAtStop);
          EXPECT_TRUE(next.asksForName);
          EXPECT_EQ(next.windows, 1);
        });
    EXPECT_GT(kept, 0);
  }
}

}  // namespace
}  // namespace Halvenor
