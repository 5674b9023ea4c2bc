/*
 * Runs the shell of the game, from the consent dialog through loading, play, saving and settings,
 * on a device whose files, preferences, requests and time are in the tests' hands. A test prepares
 * the device, starts the controller with the whole scene or on a bare hub, then clicks, waits and
 * looks at the screen, the files and the requests. The failure switches can be turned while the
 * game runs, which is how a save is made to fail and then to succeed. Loading the save anew shows
 * what was really written, where the screen shows the state in memory.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "catalog/skill_rule_service.h"
#include "combat/map_challenge_service.h"
#include "save/local_save_service.h"
#include "scene/game_scene.h"
#include "scene/name_window.h"
#include "scene/profile_screen.h"
#include "shell/privacy_consent.h"
#include "state/realm_ascension_service.h"
#include "support/sample_players.h"
#include "support/shipped_tables.h"
#include "support/ui_fixture.h"

namespace Halvenor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kConsentKey = "Halvenor.PrivacyAccepted";

// Stands in for the activity's preferences and holds them in a map under file and key joined by a
// slash. While failing is set, reading and writing both throw.
struct FakeActivity final : ActivityPreferences {
  std::map<std::string, bool> values;
  bool failing = false;

  bool GetBool(std::string_view file, std::string_view key) override { return Reach(file, key); }
  void SetBool(std::string_view file, std::string_view key, bool value) override { Reach(file, key) = value; }

  bool& Reach(std::string_view file, std::string_view key) {
    if (failing) throw std::runtime_error("the bridge is down");
    // A key not seen before is added as false, so it reads as not set.
    return values[Concat(file, '/', key)];
  }
};

struct Shell : UiFixture {
  void Install(PlayerState player) {
    PrivacyConsent::SavePrivacyConsent(services);
    ASSERT_TRUE(LocalSaveService(services).Save(player).succeeded);
  }

  void Start() { controller = &BuildGameScene(hub, services, ShippedTables(), settings); }
  // Adds the controller alone, without the scene's parts, and leaves the controller pointer null.
  void StartWithoutTheScene() { hub.Add<MainGameLayoutController>(services, ShippedTables(), settings); }

  // Loads from the files again on each call, so it tells what was written and not what the screen
  // shows.
  int SavedRealm() { return LocalSaveService(services).Load().playerState.realm.index; }

  const GameSettings settings{.saveServerBaseUrl = "http://127.0.0.1:5055", .developer = {.name = "山人"}};
  SceneObject& hub = root.AddChild("Hub");
  MainGameLayoutController* controller = nullptr;
  FakeActivity activity;
};

TEST_F(Shell, ShowsThePolicyAndDoesNothingWithoutConsent) {
  preferences.SetInt(kConsentKey, 2);
  Start();
  // Counts UTF-16 units, not the bytes of the UTF-8 text, in which a Chinese character such as 请
  // takes three.
  EXPECT_EQ(Utf16Length(TextAt("ContentText")), 186U);
  EXPECT_THAT(ClippedLabels(), IsEmpty());

  Click("OpenPolicyButton");
  EXPECT_TRUE(Shows("开发者：山人\n邮箱：未提供"));
  EXPECT_THAT(ClippedLabels(), IsEmpty());
  const Rect top = BoundsOf("ContentText");
  driver.Drag({540, 1100}, {540, 600});
  EXPECT_NE(BoundsOf("ContentText"), top);
  EXPECT_EQ(TextAt("OpenPolicyButton"), "返回协议摘要");
  // Going to the summary and back opens the policy at its top again, not where it was scrolled to.
  Click("OpenPolicyButton");
  Click("OpenPolicyButton");
  EXPECT_EQ(BoundsOf("ContentText"), top);

  Click("RejectButton");
  EXPECT_TRUE(Shows("需要同意隐私协议后才能进入游戏"));
  EXPECT_THAT(ClippedLabels(), IsEmpty());
  EXPECT_TRUE(application.quitRequested);
  // A refusal leaves no trace: no preference, no file and no request.
  EXPECT_THAT(preferences.saved, IsEmpty());
  EXPECT_THAT(files.Files(), IsEmpty());
  EXPECT_THAT(http.Requests(), IsEmpty());
}

TEST_F(Shell, KeepsConsentInTheActivityTooAndTakesItBackFromThere) {
  application.activity = &activity;
  Start();
  Click("AcceptButton");
  EXPECT_TRUE(activity.values.at("HalvenorPrivacyPrefs/Halvenor.PrivacyAccepted"));

  // Empties the preferences and the record of what was saved in them, so that the activity holds
  // the remaining copy. Asking for consent must find it there and also write it back.
  const auto accepted = std::exchange(preferences.saved, {});
  preferences.values.clear();
  EXPECT_TRUE(PrivacyConsent::HasPrivacyConsent(services));
  EXPECT_EQ(preferences.saved.at(std::string(kConsentKey)), accepted.at(std::string(kConsentKey)));
}

TEST_F(Shell, LetsThePlayerInWhenConsentCannotBeStored) {
  application.activity = &activity;
  activity.failing = preferences.failing = true;
  Start();
  Click("AcceptButton");
  EXPECT_FALSE(IsVisible("PrivacyConsentDialog"));
}

TEST_F(Shell, AnUnreadableSaveBlocksPlayAndIsKept) {
  Install(NewPlayer());
  const auto before = files.Files();
  // The files exist but cannot be read, which must not be taken for a missing save: that would
  // open the way to a new character over the old one.
  for (const auto& [file, contents] : before) files.unreadable.insert(file);
  Start();
  EXPECT_THAT(ScreenTexts(), ElementsAre("数据异常"));
  Wait(2000s);
  EXPECT_EQ(files.Files(), before);
  EXPECT_THAT(http.Requests(), IsEmpty());
}

TEST_F(Shell, RunsInAnEmptyScene) {
  StartWithoutTheScene();
  Click("AcceptButton");
  Wait(2000s);
  EXPECT_THAT(ScreenTexts(), IsEmpty());
}

TEST_F(Shell, SkipsMissingPartsAndBuildsThreeWindowsItself) {
  Install(LatePlayer());
  BuildProfilePanel(hub);
  BuildCreateNameDialog(hub);
  for (const char* part : {"CrystalText", "LeftStat_03", "Entry_坊市"}) driver.Find(part).Destroy();
  Get<Button>("Entry_护卫").SetInteractable(false);
  StartWithoutTheScene();

  // No result is checked for these clicks: it is enough that a missing window or part does not
  // stop the game.
  for (const char* button : {"AscendButton", "SettingsButton", "LotteryButton", "Entry_人物", "Entry_地图",
                             "Entry_秘境", "Entry_功法", "Entry_背包", "Entry_洞府"}) {
    Click(button);
  }
  // These three windows were not built above, so they have to come from the controller.
  for (const auto& [entry, window] :
       {std::pair{"Entry_禁地", "ForbiddenLandPanel"}, {"Entry_护卫", "GuardPanel"}, {"Entry_仙宠", "FairyPetPanel"}}) {
    Click(entry);
    EXPECT_TRUE(IsVisible(window)) << window;
    TapOutside();
    EXPECT_FALSE(IsVisible(window)) << window;
  }
}

TEST_F(Shell, EnabledAgainItListensOnceAndNeitherLoadsNorPolls) {
  Install(NewPlayer());
  answerRequests = [this] {
    while (!http.Pending().empty()) http.Fail();
  };
  Start();
  // Lets the first requests go out and fail before they are counted.
  Wait();
  const std::size_t requests = http.Requests().size();
  // Enables the controller a second time. Were the button heard twice from then on, one click
  // would ascend twice and end beyond index 0.
  hub.SetActive(false);
  hub.SetActive(true);
  Click("AscendButton");
  Wait(2000s);
  EXPECT_EQ(LocalSaveService(services).Load().playerState.realm.index, 0);
  EXPECT_EQ(http.Requests().size(), requests);
}

TEST_F(Shell, AFailedSaveShowsItsErrorInPlaceOfTheAscensionWhichTheProfileShows) {
  Install(NewPlayer());
  Start();
  files.failWrites = true;
  const std::string realm = TextAt("RealmInfo/ValueText");
  Click("AscendButton");
  EXPECT_THAT(TextAt("FloatingTextRoot"), testing::HasSubstr("失败"));
  EXPECT_EQ(driver.Find("FloatingTextRoot").Children().size(), 1U);
  // The step stands in memory and on the screen, though it is not on the disk yet.
  EXPECT_NE(TextAt("RealmInfo/ValueText"), realm);
}

TEST_F(Shell, TheLastStepIsANoteAndNotAFailure) {
  PlayerState player = NewPlayer();
  player.realm.index = static_cast<int>(ShippedTables().realms.steps.size()) - 1;
  Install(player);
  Start();
  Click("AscendButton");
  const auto messages = driver.Find("FloatingTextRoot").Children();
  ASSERT_EQ(messages.size(), 1U);
  EXPECT_EQ(messages[0]->Get<Label>()->Text(), "已达最高境界");
  EXPECT_EQ(messages[0]->Get<Label>()->Style().color, kNeutralFloatingTextColor);
  EXPECT_EQ(TextAt("CultivationText"), "修为 30万/已满");
}

TEST_F(Shell, AFailedSaveIsTriedAgainQuietlyUntilOneSucceeds) {
  Install(NewPlayer());
  Start();
  const int realm = SavedRealm();
  files.failWrites = true;
  Click("AscendButton");
  // The first message has faded by now, so one seen here would come from a retry.
  Wait(30s);
  EXPECT_FALSE(Shows("保存失败")) << "only the first failure is shown";

  files.failWrites = false;
  // Writing works again, but nothing is written until the next retry, which comes within the five
  // seconds below.
  EXPECT_EQ(SavedRealm(), realm);
  Wait(5s);
  EXPECT_EQ(SavedRealm(), realm + 1);
  const auto written = files.Files();
  Wait(60s);
  EXPECT_EQ(files.Files(), written) << "the retries stop";
}

TEST_F(Shell, QuittingTriesAFailedSaveOnceMoreAndSaysWhyItFailsAgain) {
  Install(NewPlayer());
  Start();
  const int realm = SavedRealm();
  files.failWrites = true;
  Click("AscendButton");
  // FinishSaving returns nothing when the save is written and the reason when it fails again:
  // error is the text for the player, cause is what went wrong beneath it.
  const std::optional<SaveWriteResult> failure = controller->FinishSaving();
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->error, "保存失败");
  EXPECT_EQ(failure->cause, "the write failed");

  files.failWrites = false;
  EXPECT_FALSE(controller->FinishSaving());
  EXPECT_EQ(SavedRealm(), realm + 1);
}

TEST_F(Shell, AFailedSaveIsNotTriedAgainOnceTheServerHasClearedTheCharacter) {
  Install(NewPlayer());
  Start();
  files.failWrites = true;
  Click("AscendButton");
  // Writing works again, so a retry would succeed and bring the cleared character back. The answer
  // from the server has to drop the waiting save.
  files.failWrites = false;
  http.Finish({.succeeded = true, .statusCode = 200, .body = R"({"success":true,"action":"ClearLocalSave"})"},
              "/api/saves/status");
  Wait(1s);
  EXPECT_TRUE(IsVisible("CreateNameDialog"));
  Wait(30s);
  EXPECT_FALSE(controller->FinishSaving());
  EXPECT_EQ(LocalSaveService(services).Load().status, SaveLoadStatus::NotFound);
}

TEST_F(Shell, ASaveThatCannotBeTrustedIsSetAsideAndThePlayerToldOnce) {
  Install(LatePlayer());
  // Without its guard file the save is not accepted, though the save file itself is whole.
  files.Remove(application.dataDirectory / kGuardFileName);
  Start();
  const Path backup = application.dataDirectory / "backup-20260601-040000-00";
  // The save is moved and not copied: it is gone from its place and stands in the backup folder.
  EXPECT_FALSE(files.Exists(application.dataDirectory / kSaveFileName));
  EXPECT_TRUE(files.Exists(backup / kSaveFileName));
  EXPECT_THAT(ScreenTexts(),
              ElementsAre("存档备份", kSaveSetAsideMessage, "备份所在的文件夹", backup.string(), "确定"));
  EXPECT_THAT(ClippedLabels(), IsEmpty());
  EXPECT_THAT(driver.Find("FloatingTextRoot").Children(), IsEmpty());
  Shot("save_set_aside");

  Wait(10s);
  Click("SaveSetAsideDialog/Panel/ConfirmButton");
  EXPECT_FALSE(IsVisible("SaveSetAsideDialog"));
  EXPECT_TRUE(IsVisible("CreateNameDialog"));
  EXPECT_FALSE(Shows(kSaveSetAsideMessage));
  Fill("NameInput", "新人");
  Click("CreateNameDialog/Panel/ConfirmButton");
  EXPECT_FALSE(Shows(kSaveSetAsideMessage));
  EXPECT_EQ(LocalSaveService(services).Load().playerState.identity.playerName, "新人");
}

TEST_F(Shell, AnActionsMessageDoesNotCoverTheErrorOfItsSave) {
  Install(NewPlayer());
  Start();
  Click("Entry_坊市");
  files.failWrites = true;
  // The claim itself works and has its own message, while the save after it fails; both are shown.
  Click("RewardSlot_0/ClaimButton");
  Wait(100ms);
  Shot("failed_save");
  const auto messages = driver.Find("FloatingTextRoot").Children();
  ASSERT_EQ(messages.size(), 2U);
  EXPECT_THAT(messages[0]->Get<Label>()->Text(), testing::HasSubstr("失败"));
  // Bounds grow downwards, so the claim's message stands at least 90 below the error.
  EXPECT_GE(messages[1]->Bounds().y - messages[0]->Bounds().y, 90);
}

TEST_F(Shell, ThreeMessagesFloatAtOnceAndTheOldestGivesWay) {
  SceneObject& model = RuntimeUi::CreateText(root, "Template", "", {}, Centered(400, 100)).Object();
  // The template stays hidden; the messages shown are copies of it under the hub.
  model.SetActive(false);
  const FloatingMessages messages(&model.Add<FloatingText>(), &hub);
  messages.ShowSuccess("一");
  const SceneObject& first = *hub.Children().front();
  // Half of a life of 1100 ms: the message has risen 45 of its 90 and is half faded.
  Wait(550ms);
  EXPECT_NEAR(first.GetPlacement().position.y, 250 + 45, 2);
  EXPECT_NEAR(first.Alpha(), 0.5, 0.02);

  for (const char* text : {"二", "三", "四"}) messages.ShowFailure(text);
  EXPECT_THAT(ScreenTexts(), ElementsAre("二", "三", "四"));
  // The fourth message pushes out the first, whose object is back at its starting height.
  EXPECT_EQ(first.GetPlacement().position.y, 250);
  // At 1000 ms the three are still there, at 1200 ms their 1100 ms are over.
  Wait(1000ms);
  EXPECT_EQ(ScreenTexts().size(), 3U);
  Wait(200ms);
  EXPECT_THAT(ScreenTexts(), IsEmpty());
}

TEST_F(Shell, TheSettingsMaskPasswordsCopyTheCodeAndHideASection) {
  const PlayerState player = NewPlayer();
  Install(player);
  // A blank version is not shown; the dialog falls back to a number instead.
  application.version = " ";
  Start();
  Click("SettingsButton");
  EXPECT_TRUE(Shows("版本号 1.0.6"));
  for (const char* field : {"RecoveryPasswordInput", "DownloadPasswordInput"}) {
    Fill(field, "secret");
    // The field holds the real text while the screen shows a mask in its place.
    EXPECT_EQ(Get<InputField>(field).Text(), "secret");
    EXPECT_FALSE(Shows("secret")) << field;
  }
  Click("CodeSaveCode");
  EXPECT_EQ(application.clipboard, player.identity.saveCode);

  const auto tapVersion = [&](int times) {
    const Vec2 version = BoundsOf("VersionButton").Center();
    for (int tap = 0; tap < times; ++tap) driver.Tap(version);
    return IsVisible("AdvancedContent");
  };
  EXPECT_FALSE(tapVersion(SettingsDialog::kVersionUnlockTapCount - 1));
  EXPECT_TRUE(tapVersion(1));
  EXPECT_THAT(ClippedLabels(), IsEmpty());
  // One tap short of the count again. Closing the dialog hides the section and starts the count
  // anew, so the single tap after reopening does not unlock it.
  tapVersion(SettingsDialog::kVersionUnlockTapCount - 1);
  TapOutside();
  Click("SettingsButton");
  EXPECT_FALSE(tapVersion(1));
}

TEST_F(Shell, TheSettingsStatusTakesTheColourOfItsOutcome) {
  Install(NewPlayer());
  Start();
  Click("SettingsButton");
  const Label& status = Get<Label>("SettingsDialog/Panel/StatusText");
  Click("CodeSaveCode");
  EXPECT_EQ(status.Style().color, kSuccessFloatingTextColor);
  Shot("settings_success");
  Click("UploadButton");
  EXPECT_EQ(status.Text(), "上传中...");
  EXPECT_EQ(status.Style().color, kNeutralFloatingTextColor);
  // Until now the upload is left unanswered, which keeps the progress text on screen long enough
  // to be read.
  answerRequests = [this] {
    while (!http.Pending().empty()) http.Fail();
  };
  Wait(1s);
  EXPECT_NE(status.Text(), "上传中...");
  EXPECT_EQ(status.Style().color, kFailureFloatingTextColor);
  EXPECT_THAT(ClippedLabels(), IsEmpty());
  Shot("settings_failure");
}

TEST_F(Shell, ASettingsDialogWithoutPartsOrACodeStillAnswers) {
  // The button is not among the parts handed over, so the dialog has to find it by this name,
  // spelt as it stands.
  RuntimeUi::CreateButton(hub.AddChild("Row"), "CodeSavaCode", "复制", 40, Centered(200, 100));
  Label& status = RuntimeUi::CreateText(hub, "Status", "", {}, TopLeft(0, 0, 600, 100));
  Label& code = RuntimeUi::CreateText(hub, "Code", "", {}, TopLeft(0, 100, 600, 100));
  auto& dialog =
      hub.Add<SettingsDialog>(SettingsDialog::Parts{.saveCodeText = &code, .statusText = &status}, application);
  application.clipboard = "untouched";
  dialog.Show(" ", "");
  EXPECT_EQ(code.Text(), "存档码 未创建");
  // The parts behind these two calls were not given, so the calls must pass without effect.
  dialog.SetDownloadInteractable(false);
  dialog.ClearRecoveryInputs();
  Click("CodeSavaCode");
  EXPECT_EQ(status.Text(), "存档码未创建");
  EXPECT_EQ(status.Style().color, kFailureFloatingTextColor);
  EXPECT_EQ(application.clipboard, "untouched");
}

TEST_F(Shell, NothingIsClippedForANewPlayer) {
  Start();
  Click("AcceptButton");
  // An empty name, one of nine characters and a good one. The check at the start of a round covers
  // the message left by the round before.
  for (const char* name : {"", "一二三四五六七八九", "青岚"}) {
    EXPECT_THAT(ClippedLabels(), IsEmpty());
    Fill("NameInput", name);
    Click("CreateNameDialog/Panel/ConfirmButton");
  }
  EXPECT_THAT(ClippedLabels(), IsEmpty());
  Click("SettingsButton");
  EXPECT_THAT(ClippedLabels(), IsEmpty());
}

TEST_F(Shell, NothingIsClippedForALatePlayer) {
  PlayerState player = LatePlayer();
  Install(player);
  Start();
  EXPECT_THAT(ClippedLabels(), IsEmpty());
  Click("SettingsButton");
  EXPECT_THAT(ClippedLabels(), IsEmpty());

  player.realm = {.index = ShippedTables().realms.steps.back().index};
  ProfileView(&driver.Find("ProfilePanel")).Refresh(player, ShippedTables());
  EXPECT_EQ(TextAt("CultivationText"), "修为 8888.889兆/已满");
  EXPECT_THAT(ClippedLabels(), IsEmpty());
}

TEST_F(Shell, TheProfileShowsEachFigureUnderItsOwnLabel) {
  PlayerState player = NewPlayer();
  player.realm.life = 100'000'000;
  player.realm.holyPower = 7;
  player.realm.physicalAttack = 200'000'000;
  player.realm.physicalDefense = 300'000'000;
  player.realm.magicAttack = 400'000'000;
  player.realm.magicDefense = 500'000'000;
  player.percents = CombatPercents{40, 10, 20, 30, 50, 60, 70, 75, 90, 1000, 2000, 3000};
  Install(player);
  Start();
  EXPECT_EQ(TextAt("CultivationText"), "修为 30万/1000");
  // The expected percentages come from the stats used in map challenges, equipment included, so
  // the profile has to agree with them.
  const CombatPercents percents = *MapChallengeService::BuildPlayerStats(player, ShippedTables().equipment).percents;
  const auto percent = [&](int CombatPercents::* member) { return Concat(percents.*member, '%'); };
  // Each row shows two figures, the left one first.
  const std::tuple<const char*, std::string, std::string> rows[] = {
      {"01", "1亿", "7倍"},
      {"02", "2亿", "3亿"},
      {"03", "4亿", "5亿"},
      {"04", percent(&CombatPercents::hitPercent), percent(&CombatPercents::dodgePercent)},
      {"05", percent(&CombatPercents::penetrationPercent), percent(&CombatPercents::blockPercent)},
      {"06", percent(&CombatPercents::damageReductionPercent), percent(&CombatPercents::damageIncreasePercent)},
      {"07", percent(&CombatPercents::reflectionPercent), percent(&CombatPercents::defenseBreakPercent)},
      {"08", percent(&CombatPercents::criticalRatePercent), percent(&CombatPercents::criticalDamagePercent)},
      {"09", percent(&CombatPercents::attackSpeedPercent), percent(&CombatPercents::finalDamagePercent)},
  };
  for (const auto& [row, left, right] : rows) {
    EXPECT_EQ(TextAt(Concat("LeftStat_", row, "/ValueText")), left) << row;
    EXPECT_EQ(TextAt(Concat("RightStat_", row, "/ValueText")), right) << row;
  }
}

TEST_F(Shell, AServerTimeOlderThanTheEstimateDoesNotTurnTheClockBack) {
  constexpr std::int64_t kPeriod = SkillRuleService::kTrainingIntervalSeconds;
  constexpr std::int64_t kStart = 1'800'000'000;
  PlayerState player = NewPlayer();
  player.skills.lastTrainingUnixSeconds = kStart;
  Install(player);
  // The server's clock stands still, so that each of its answers is older than the game's estimate.
  answerRequests = [this, start = kStart] {
    for (const HttpRequest& request : http.Pending()) {
      const bool time = request.url.ends_with("/api/saves/time");
      http.Finish(
          {.succeeded = true,
           .statusCode = 200,
           .body = time ? Concat(R"({"success":true,"serverUnixSeconds":)", start, R"(,"beijingDateKey":20270115})")
                        : R"({"success":true})"},
          request.url);
    }
  };
  Start();
  // The game's own estimate now stands three periods past kStart, while the server still says
  // kStart. Were an answer to turn it back, no training would be due and the saved time would stay
  // at kStart.
  Wait(Duration(3 * kPeriod * 1s));
  Click("Entry_秘境");
  Wait();
  TapOutside();
  Click("Entry_功法");
  Wait();
  EXPECT_EQ(LocalSaveService(services).Load().playerState.skills.lastTrainingUnixSeconds, kStart + 3 * kPeriod);
}

TEST_F(Shell, APathTokenIsTakenOnceAndPaysBackTheClimb) {
  PlayerState player = NewPlayer();
  player.realm.index = 5;
  player.realm.pathMode = RealmPathMode::Extreme;
  GiveTool(player, kExtremeRealmTokenItemId);
  GiveTool(player, kBreakLimitRealmTokenItemId);
  const std::int64_t refund = RealmAscensionService::CalculateSpentCultivation(player, ShippedTables().realms);
  Install(player);
  Start();
  Click("Entry_背包");
  Click("ToolTabButton");
  // Returns the message, then the cultivation, path and count of the item as they were saved.
  const auto use = [&](std::string_view itemId) {
    Click(Concat("Item_", itemId));
    Click("BackpackPanel/Panel/UseButton");
    const PlayerState saved = LocalSaveService(services).Load().playerState;
    return std::tuple(TextAt("FloatingTextRoot"), saved.cultivation, saved.realm.pathMode, CountTool(saved, itemId));
  };
  // The player is on this path already, so the token is refused: nothing is paid back and the
  // token is kept.
  EXPECT_EQ(use(kExtremeRealmTokenItemId),
            std::tuple("已使用极限者", player.cultivation, RealmPathMode::Extreme, std::int64_t{1}));
  // Lets the first message disappear, since the next one is read from the same root.
  Wait(2s);
  EXPECT_EQ(use(kBreakLimitRealmTokenItemId),
            std::tuple("使用成功", player.cultivation + refund, RealmPathMode::BreakLimit, std::int64_t{0}));
}

}  // namespace
}  // namespace Halvenor
