#include <set>

#include "app/set_aside_rig.h"
#include "host/data_directory.h"
#include "host/disk_file_system.h"
#include "online/protocol.h"
#include "platform/json.h"
#include "save/save_envelope.h"
#include "support/every_field_record.h"

namespace Halvenor {
namespace {

using testing::HasSubstr;

/// Opens 设置, writes in `input` and presses `button`.
void Submit(ConnectedGame& running, std::string_view input, std::string_view button) {
  running.Play({"SettingsButton"});
  running.Fill(input, "open sesame");
  running.Play({button});
}

TEST_F(Journey, AnUploadThatFindsTheSaveUntrustedKeepsTheRunningCharacter) {
  struct Upload {
    const char* name;
    void (*make)(ConnectedGame& running);
    /// An old version's automatic upload settles no training first, and so is the first to save.
    ServerSettings server;
  };
  const Upload uploads[]{
      {"before a draw", [](ConnectedGame& running) { running.Play({"LotteryButton", "DrawOneButton"}); }},
      {"manual", [](ConnectedGame& running) { running.Play({"SettingsButton", "UploadButton"}); }},
      {"automatic", [](ConnectedGame& running) { running.Wait(600s); }, {.minimumClientVersion = "2.0"}},
      {"before a gift code", [](ConnectedGame& running) { Submit(running, "RedeemCodeInput", "RedeemButton"); }},
      {"before a recovery password",
       [](ConnectedGame& running) { Submit(running, "RecoveryPasswordInput", "SetRecoveryPasswordButton"); }},
  };
  std::int64_t crystals = 1000;
  for (const auto& [name, make, settings] : uploads) {
    SCOPED_TRACE(name);
    server.Restart(settings);
    Start(Marked(++crystals));
    const std::string playerName = game->TextAt("NameInfo");
    ASSERT_TRUE(std::filesystem::remove(directory.Root() / kGuardFileName));
    make(*game);
    // In play the character is written again in the same step, so a passing word is enough.
    EXPECT_TRUE(game->Shows(kSaveSetAsideMessage));
    EXPECT_FALSE(game->IsVisible(kSetAsideWindow));
    const SaveLoadResult saved = game->Load();
    EXPECT_EQ(saved.status, SaveLoadStatus::Loaded);
    EXPECT_EQ(saved.playerState.crystals, crystals);
    Start();
    EXPECT_FALSE(game->IsVisible(kSetAsideWindow));
    EXPECT_FALSE(game->IsVisible("CreateNameDialog"));
    EXPECT_EQ(game->TextAt("NameInfo"), playerName);
    EXPECT_EQ(game->Saved().crystals, crystals);
  }
}

TEST_F(Journey, QuittingSavesWhatAFullDiskHeldBackOrSaysWhereAndWhy) {
  Start(NewPlayer());
  const int realm = game->Saved().realm.index;
  game->Disk().full = true;
  game->Play({"AscendButton"});
  EXPECT_TRUE(game->Shows("保存失败"));
  game->Disk().full = false;
  Start();
  EXPECT_EQ(game->Saved().realm.index, realm + 1);

  game->Disk().full = true;
  game->Play({"AscendButton"});
  const std::optional<SaveWriteResult> failure = game->Quit();
  ASSERT_TRUE(failure);
  const HostError error = UnsavedChangesError(directory.Root(), failure->error, failure->cause);
  EXPECT_EQ(error.ForPlayer().title, "青岚渺境未能保存");
  EXPECT_THAT(error.ForPlayer().text, HasSubstr(directory.Root().string()));
  EXPECT_THAT(error.ForPlayer().text, HasSubstr("原因：磁盘已满。"));
  game->Disk().full = false;
  Start();
  EXPECT_EQ(game->Saved().realm.index, realm + 1);
}

TEST_F(Journey, AnEarlierProductsSaveIsTakenBesideThePlayersOwnFoldersButNotOnceItIsKept) {
  // The game's directory under its product's name, beside the earlier product's.
  const Path data = directory.Root() / "青岚渺境";
  const Path legacy = directory.Root() / "赤霄归墟";
  game.emplace(data, server, serverClock, Marked(42));
  game.reset();
  std::filesystem::create_directory(legacy);
  for (const std::string_view file : {kSaveFileName, kGuardFileName}) {
    std::filesystem::rename(data / file, legacy / file);
  }
  std::filesystem::remove(data / "halvenor.preferences");
  // A folder of the player's, whose name the game's backups also start with.
  std::filesystem::create_directory(data / "backup-2024");
  std::filesystem::copy_file(legacy / kSaveFileName, data / "backup-2024" / kSaveFileName);

  const auto restart = [&] {
    game.emplace(data, server, serverClock, std::nullopt);
    if (game->IsVisible("AcceptButton")) game->Play({"AcceptButton"});
  };
  restart();
  EXPECT_FALSE(game->IsVisible("CreateNameDialog"));
  EXPECT_EQ(game->Saved().crystals, 42);

  // Taken once and set aside as it stood: taking it again would only set it aside again.
  const std::string taken = DiskFileSystem().Read(data / kSaveFileName);
  game.reset();
  ASSERT_EQ(taken, DiskFileSystem().Read(legacy / kSaveFileName));
  std::filesystem::remove(data / kGuardFileName);
  restart();
  EXPECT_TRUE(game->Shows(kSaveSetAsideMessage));
  game->Play({kSetAsideConfirm});
  restart();
  EXPECT_TRUE(game->IsVisible("CreateNameDialog"));
  EXPECT_FALSE(std::filesystem::exists(data / kSaveFileName));
}

TEST_F(Journey, WhatIsSetAsideStaysWholeAndThePlayerIsToldOnce) {
  Start(Champion());
  const Path save = directory.Root() / kSaveFileName;
  const std::string original = DiskFileSystem().Read(save);
  // The player's own copies, in folders whose names the game also starts with "backup-".
  for (const char* folder : {"backup-2024", "backup-before-update"}) {
    std::filesystem::create_directory(directory.Root() / folder);
    std::filesystem::copy_file(save, directory.Root() / folder / kSaveFileName);
  }
  std::filesystem::remove(directory.Root() / kGuardFileName);

  // The player puts the save back and starts again, time after time.
  for (std::size_t attempt = 0; attempt <= kKeptBackups; ++attempt) {
    SCOPED_TRACE(attempt);
    if (attempt > 0) DiskFileSystem().Write(save, original);
    Start();
    EXPECT_TRUE(game->Shows(kSaveSetAsideMessage));
    game->Play({kSetAsideConfirm});
    EXPECT_TRUE(game->IsVisible("CreateNameDialog"));
    EXPECT_FALSE(std::filesystem::exists(save));
    const auto backups = GameBackups(directory.Root());
    ASSERT_EQ(backups.size(), 1U);
    EXPECT_EQ(backups.begin()->second, std::set<std::string>{original});
  }
  for (const char* folder : {"backup-2024", "backup-before-update"}) {
    EXPECT_EQ(DiskFileSystem().Read(directory.Root() / folder / kSaveFileName), original) << folder;
  }

  // A run that set a save aside but stopped before it could say so.
  Start(Marked(7));
  std::filesystem::remove(directory.Root() / kGuardFileName);
  EXPECT_EQ(game->Load().status, SaveLoadStatus::NotFound);
  Start();
  EXPECT_TRUE(game->Shows(kSaveSetAsideMessage));
  game->Play({kSetAsideConfirm});
  Start();
  EXPECT_FALSE(game->Shows(kSaveSetAsideMessage));
  EXPECT_EQ(GameBackups(directory.Root()).size(), 2U);
}

/// Leaves the device with a save whose guard file is gone.
std::optional<PlayerState> DamageGuard(Journey& journey) {
  journey.Start(Champion());
  journey.game.reset();
  std::filesystem::remove(journey.directory.Root() / kGuardFileName);
  return std::nullopt;
}

/// Leaves the device as a run leaves it that set the save aside and ended before it could say so.
void SetAsideUntold(Journey& journey) {
  journey.Start(Champion());
  std::filesystem::remove(journey.directory.Root() / kGuardFileName);
  EXPECT_EQ(journey.game->Load().status, SaveLoadStatus::NotFound);
  journey.game.reset();
}

TEST_F(Journey, ASaveSetAsideAtStartIsToldInAWindowThatWaitsAndSaysWhereItIs) {
  struct Case {
    const char* name;
    /// Prepares the device; gives the player whose save the game then starts with, if any.
    std::optional<PlayerState> (*prepare)(Journey& journey);
    /// What the player sees once they have pressed 确定.
    std::string_view next;
  };
  const Case cases[]{
      {"with a damaged guard file", &DamageGuard, "CreateNameDialog"},
      {"after an earlier run's, before the consent",
       [](Journey& journey) -> std::optional<PlayerState> {
         SetAsideUntold(journey);
         DiskFileSystem disk;
         FakeLog log;
         FilePreferences preferences(disk, journey.directory.Root(), log);
         preferences.DeleteKey("Halvenor.PrivacyAccepted");
         preferences.Save();
         return std::nullopt;
       },
       "PrivacyConsentDialog"},
      {"after an earlier run's, with a character saved since",
       [](Journey& journey) -> std::optional<PlayerState> {
         SetAsideUntold(journey);
         return NewPlayer();
       },
       "ProfilePanel"},
  };
  for (const auto& [name, prepare, next] : cases) {
    SCOPED_TRACE(name);
    std::filesystem::remove_all(directory.Root());
    std::filesystem::create_directory(directory.Root());
    Start(prepare(*this));
    const Path backup = OnlyBackup(directory.Root());
    ASSERT_FALSE(backup.empty());

    // Alone on the screen, for as long as the player takes, and again after a run that ended with it open.
    for (const bool restarted : {false, true}) {
      SCOPED_TRACE(restarted ? "again" : "first");
      if (restarted) Start();
      EXPECT_THAT(game->ScreenTexts(),
                  testing::ElementsAre("存档备份", kSaveSetAsideMessage, "备份所在的文件夹", backup.string(), "确定"));
      EXPECT_THAT(game->ClippedLabels(), testing::IsEmpty());
      game->Wait(60s);
      game->TapOutside();
      EXPECT_TRUE(game->IsVisible(kSetAsideWindow));
      EXPECT_EQ(game->CountRequests(kStatusEndpoint), 0);
    }

    game->Play({kSetAsideConfirm});
    EXPECT_FALSE(game->IsVisible(kSetAsideWindow));
    EXPECT_TRUE(game->IsVisible(next));
    EXPECT_FALSE(game->Shows(kSaveSetAsideMessage));
    if (next == "PrivacyConsentDialog") game->Play({"AcceptButton"});
    if (next == "ProfilePanel") {
      EXPECT_EQ(game->TextAt("NameInfo"), "青岚");
      EXPECT_EQ(game->CountRequests(kStatusEndpoint), 1);
    } else {
      EXPECT_TRUE(game->IsVisible("CreateNameDialog"));
      EXPECT_EQ(game->TextAt("CreateNameDialog/Panel/MessageText"), "创建后名字不能修改");
    }

    // Told once.
    Start();
    EXPECT_FALSE(game->Shows(kSaveSetAsideMessage));
    EXPECT_EQ(OnlyBackup(directory.Root()), backup);
  }
}

TEST_F(Journey, ASaveSetAsideAtStartIsToldInOneWindowWhereverTheRunStops) {
  struct Case {
    const char* name;
    /// Whether a backup keeps the save already, as when the player puts it back.
    bool kept;
  };
  for (const auto& [name, alreadyKept] : {Case{"into a new backup", false}, Case{"kept already", true}}) {
    SCOPED_TRACE(name);
    const Path save = directory.Root() / kSaveFileName;
    FakeFileSystem prepared;
    Start(NewPlayer(), &prepared);
    game.reset();
    prepared.Remove(directory.Root() / kGuardFileName);
    const std::string untrusted = prepared.Read(save);
    if (alreadyKept) {
      Start(std::nullopt, &prepared);
      game->Play({kSetAsideConfirm});
      game.reset();
      prepared.Put(save, untrusted);
    }
    prepared.CutPower(~std::uint64_t{0});

    AtEveryStop(
        *this, prepared, "", 0,
        [&](FakeFileSystem& disk, int count) {
          disk.StopAfter(count);
          Start(std::nullopt, &disk);
        },
        [&](const FakeFileSystem&, const NextTwoStarts& next, bool) {
          // Shown again after a run that ended with it open, and only until 确定.
          EXPECT_EQ(next.windows, 1);
          EXPECT_EQ(next.backups, 1U);
          EXPECT_TRUE(next.backedUp.contains(untrusted));
          EXPECT_TRUE(next.asksForName);
        });
  }
}

TEST_F(Journey, ABackupIsNeverLoadedAgainAndTheServersCopyBringsTheCharacterBack) {
  Start(Marked(4242));
  const std::string saveCode = game->Saved().identity.saveCode;
  Submit(*game, "RecoveryPasswordInput", "SetRecoveryPasswordButton");
  ASSERT_EQ(game->TextAt("SettingsDialog/Panel/StatusText"), "恢复密码已设置");
  game.reset();
  std::filesystem::remove(directory.Root() / kGuardFileName);
  Start();
  game->Play({kSetAsideConfirm});
  const Path backup = OnlyBackup(directory.Root());
  ASSERT_FALSE(backup.empty());

  // The player copies the backup's files back, with and without the preferences of the time.
  const Path preferences = directory.Root() / FilePreferences::kFileName;
  const std::string preferencesThen = DiskFileSystem().Read(preferences);
  for (const bool withPreferences : {false, true}) {
    SCOPED_TRACE(withPreferences ? "with the preferences" : "alone");
    game.reset();
    for (const auto& entry : std::filesystem::directory_iterator(backup)) {
      std::filesystem::copy_file(entry.path(), directory.Root() / entry.path().filename());
    }
    if (withPreferences) DiskFileSystem().Write(preferences, preferencesThen);
    Start();
    EXPECT_TRUE(game->IsVisible(kSetAsideWindow));
    game->Play({kSetAsideConfirm});
    EXPECT_TRUE(game->IsVisible("CreateNameDialog"));
    EXPECT_EQ(OnlyBackup(directory.Root()), backup);
  }

  // What does bring it back: 设置 → 恢复, with the save code and the recovery password.
  RestoreFromTheServer(*game, saveCode);
  EXPECT_EQ(game->TextAt("SettingsDialog/Panel/StatusText"), "恢复成功 青岚");
  Start();
  EXPECT_EQ(game->TextAt("NameInfo"), "青岚");
  EXPECT_EQ(game->Saved().crystals, 4242);
}

TEST_F(Journey, EachFieldOfTheSaveGoesThroughTheFileUnderItsOwnKey) {
  for (const EveryFieldCase& each : EveryFieldRecords()) {
    SCOPED_TRACE(each.name);
    // Each on a device of its own.
    game.reset();
    for (const auto& entry : std::filesystem::directory_iterator(directory.Root())) {
      std::filesystem::remove_all(entry.path());
    }
    Start(PlayerState::FromSaveData(each.record));
    // Saved once to start the game with, and once more by the game, which settles the two periods of training that
    // passed since 1234 seconds ago.
    SaveData expected = each.asReloaded;
    expected.saveRevision = 43;
    expected.lastSkillTrainingUnixSeconds = 1'780'286'366;
    expected.skillSlots[0].trainingPoints = 83 + 2 * 82;
    expected.skillSlots[1].trainingPoints = 85 + 2 * 84;
    if (each.record.mapProgressInitialized == 0) {
      // The game sets up the map that it finds unprepared: 烬羽神教 with all its disciples, elders and leaders.
      expected.mapProgressInitialized = 1;
      expected.mapRemainingCounts = {630, 300, 10, 2};
    }
    const std::string text = WriteJson(expected);
    const std::string_view fields = std::string_view(text).substr(0, text.find(R"(,"savedAtUnixSeconds")"));

    const DecryptedSave file = DecryptSaveData(DiskFileSystem().Read(directory.Root() / kSaveFileName));
    EXPECT_EQ(std::string_view(file.payloadJson).substr(0, fields.size() + 1), Concat(fields, ','));
    EXPECT_EQ(WriteJson(Unsealed(file.data)), text);
    EXPECT_EQ(WriteJson(Unsealed(game->Saved().ToSaveData(game->clock))), text);
  }
}

}  // namespace
}  // namespace Halvenor
