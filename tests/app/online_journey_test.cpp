/*
 * Plays the game through its own buttons and text fields against a test server, then checks the
 * screen, the save on disk and the number of requests sent. A test arranges trouble in one of
 * three ways: restarting the server with settings that lock, delete or refuse a client, holding or
 * losing chosen requests, or answering an endpoint with a fixed response. Timing matters
 * throughout, because status polls, automatic uploads and the upload before a draw are what bring
 * the server's decision to the game. Many steps rely on the window that the step before left open,
 * so clicks cannot be reordered freely. Points, tickets and save codes serve as evidence that
 * nothing was lost, spent twice or given to the wrong character.
 */
#include "app/connected_game.h"
#include "base/text.h"
#include "catalog/skill_rule_service.h"
#include "online/save_upload_client.h"

namespace Halvenor {
namespace {

using testing::HasSubstr;

constexpr std::string_view kSettingsStatus = "SettingsDialog/Panel/StatusText";
// The time between two status polls. Waiting this long from any moment takes in one poll, which is
// how the tests let a command reach an idle game.
constexpr Duration kPollInterval = 120s;

/// A champion's game, just started.
struct OnlineJourney : Journey {
  // The members below are initialised before this body runs, so the player and the save code are
  // ready when the game starts.
  OnlineJourney() { Start(player); }

  /// Starts again as a player who has lottery points, of which the server knows.
  void StartWithPoints() {
    ServerLotteryStateSnapshot counters = player.lottery.Counters();
    counters.lotteryDrawCount = counters.lotteryExchangePoints = 4'000;
    player.lottery.SetCounters(counters);
    // The counters go into the fixture's player, but the identity is taken from the running save,
    // so that the second start continues the same character under the same save code.
    player.identity = game->Saved().identity;
    Start(player);
    // The manual upload is what makes the server know the 4,000 points. Without it the server
    // would learn of them only from the upload before the first draw.
    game->Play({"SettingsButton", "UploadButton", "SettingsDialog/Panel/CloseButton"});
  }

  // Needs the lottery panel open, because the exchange is reached from there, and leaves that
  // panel open. The token costs 3,000 points: 4,000 points, one purchase and one draw leave 1,001.
  void BuyGuardToken() {
    game->Play({"LotteryExchangeButton", "ExchangeRow_tool:GuardQuality7Token/ExchangeButton", "ExchangeCloseButton"});
  }

  // Leaves the settings window open. The password is the default one of Restore, so the two must
  // change together.
  void SetPassword() {
    game->Play({"SettingsButton"});
    game->Fill("RecoveryPasswordInput", "open sesame");
    game->Play({"SetRecoveryPasswordButton"});
    EXPECT_EQ(game->TextAt(kSettingsStatus), "恢复密码已设置");
  }

  // Expects the settings window of the device to be open already. It asks for the fixture's save
  // code, whatever character the device holds.
  void Restore(ConnectedGame& device, std::string_view password = "open sesame") const {
    device.Fill("DownloadSaveCodeInput", saveCode);
    device.Fill("DownloadPasswordInput", password);
    device.Play({"DownloadSaveButton"});
  }

  // Expects the settings window to be open already, and leaves the result in its status text for
  // the caller to check.
  void Redeem(std::string_view code) {
    game->Fill("RedeemCodeInput", code);
    game->Play({"RedeemButton"});
  }

  PlayerState player = Champion();
  // Initialised from the player, and so declared after it. It keeps the first code even when the
  // running save is later given another, which lets a test compare the two.
  const std::string saveCode = player.identity.saveCode;
  const ServerSettings withGift{.redeemCodes = {{"GIFT", {{.type = "Crystals", .quantity = 777}}}}};
  TemporaryDirectory secondDirectory;
};

TEST_F(OnlineJourney, ASaveMovesToASecondDeviceAndTheFirstIsCleared) {
  game->Play({"Entry_坊市", "RewardSlot_0/ClaimButton", "MarketPanel/Panel/CloseButton"});
  SetPassword();

  // Without a player to start with, the second device goes through the consent and the naming, and
  // so has a character of its own for the restore to replace.
  ConnectedGame second(secondDirectory.Root(), server, serverClock, std::nullopt);
  second.Play({"AcceptButton"});
  second.Name("过客");
  second.Play({"SettingsButton"});
  // The wrong password comes first, to show that a refused restore leaves the window usable for
  // the right one.
  Restore(second, "a wrong guess");
  EXPECT_EQ(second.TextAt(kSettingsStatus), "存档码或恢复密码错误");
  Restore(second);
  EXPECT_EQ(second.TextAt(kSettingsStatus), "恢复成功 青岚");
  EXPECT_THAT(second.TextAt("SaveCodeText"), HasSubstr(saveCode));
  EXPECT_EQ(second.Get<InputField>("DownloadPasswordInput").Text(), "");
  EXPECT_EQ(second.TextAt("CrystalText"), "晶石 1亿");

  // The first device learns that its save has moved only from its next poll. Until then it still
  // holds the character.
  game->Wait(kPollInterval);
  EXPECT_TRUE(game->IsVisible("CreateNameDialog"));
  EXPECT_EQ(game->Load().status, SaveLoadStatus::NotFound);

  second.Wait(kPollInterval);
  second.Play({"UploadButton"});
  EXPECT_EQ(second.TextAt(kSettingsStatus), "上传成功 " + saveCode);
  // The champion's 100 tickets and the 10 from the market claim. The claim came before the
  // password was set, and no upload button was pressed on the first device, so the save must have
  // reached the server along with the password.
  EXPECT_EQ(CountTool(second.Saved(), kLotteryTicketItemId), 110);
}

TEST_F(OnlineJourney, ALateClearForTheOldCharacterSparesTheRestoredOne) {
  SetPassword();
  ConnectedGame second(secondDirectory.Root(), server, serverClock, NewPlayer());
  // The deletion names the code of the second device's first character, not the code that is about
  // to be restored there.
  server.Restart({.deletedSaveCodes = {second.Saved().identity.saveCode}});

  // Opening the settings asks for the old character's status.
  second.Treat(kStatusEndpoint.path, Delivery::Hold);
  second.Play({"SettingsButton"});
  Restore(second);
  // Lets the held status request go, so its command to clear arrives when the device already holds
  // another character. The command must be matched against the save code it was asked for.
  second.Treat({}, Delivery::Deliver);
  second.Wait(1s);
  EXPECT_EQ(second.Saved().identity.saveCode, saveCode);
  EXPECT_TRUE(second.IsVisible("ProfilePanel"));
}

TEST_F(OnlineJourney, ADrawForAClearedCharacterNeverReachesTheNext) {
  game->Treat(kLotteryDrawEndpoint.path, Delivery::Hold);
  game->Play({"LotteryButton", "DrawTenButton", "LotteryPanel/Panel/CloseButton"});
  // A held request has not reached the server yet, so the draw will be judged by the settings in
  // force when it is let go, not by these. The status request that the settings window sends is
  // not held and brings the deletion at once.
  server.Restart({.deletedSaveCodes = {saveCode}});
  game->Play({"SettingsButton"});
  game->Name("后来者");

  // The old draw would now succeed.
  server.Restart();
  game->Treat({}, Delivery::Deliver);
  game->Play({"LotteryButton"});
  // The new character has an empty bag, so a prize from the old draw would show here at once. The
  // button check below shows that the game is not still waiting for that draw either.
  EXPECT_EQ(game->Saved().inventory, Inventory{});
  EXPECT_TRUE(game->IsInteractable("DrawTenButton"));
}

enum class Command { Lock, Delete, OldVersion };

// Found by the test framework through its name and argument types, and used to name each case of
// the suite. The array follows the order of the enum, and a value beyond it throws instead of
// reading past the end.
void PrintTo(Command command, std::ostream* stream) {
  *stream << std::array{"Lock", "Delete", "OldVersion"}.at(static_cast<std::size_t>(command));
}

struct ServerCommand : OnlineJourney, testing::WithParamInterface<Command> {
  // Starts from default settings, so the restarted server holds this one command and nothing from
  // before. The game is not told: it finds out with its next request.
  void Issue() {
    ServerSettings settings;
    if (GetParam() == Command::Lock) settings.lockedSaveCodes = {saveCode};
    if (GetParam() == Command::Delete) settings.deletedSaveCodes = {saveCode};
    if (GetParam() == Command::OldVersion) settings.minimumClientVersion = "2.0";
    server.Restart(settings);
  }

  // A lock must stop the game without harming the save. The wait of 2,000 s spans many polls of
  // 120 s and more than one automatic upload, so an equal request count means that both have
  // stopped.
  void ExpectLocked() {
    EXPECT_TRUE(game->Shows("数据异常"));
    const PlayerState saved = game->Saved();
    const std::size_t requests = game->http.Requests().size();
    game->Wait(2000s);
    EXPECT_EQ(game->http.Requests().size(), requests);
    EXPECT_EQ(game->Saved(), saved);
    EXPECT_THAT(game->ScreenTexts(), testing::IsEmpty());

    // With the lock lifted, a plain start from the untouched save brings the character back.
    server.Restart();
    Start();
    EXPECT_TRUE(game->Shows("青岚"));
  }

  // The long wait comes before the new name, so that an automatic save of the old character, if
  // one were still made, would be found on disk.
  void ExpectCleared() {
    EXPECT_TRUE(game->Shows("存档已被管理员删除"));
    game->Wait(2000s);
    EXPECT_EQ(game->Load().status, SaveLoadStatus::NotFound);
    game->Name("后来者");
    // The server still lists the old code as deleted. Another poll must leave the new character
    // alone, because it has a code of its own.
    game->Wait(kPollInterval);
    EXPECT_EQ(game->Saved().cultivation, PlayerState::kInitialCreateNameCultivation);
  }

  // An unsupported version may still bring its save to the server but do nothing else online. The
  // first tap closes whatever window the calling test left open.
  void ExpectUploadOnly() {
    game->TapOutside();
    game->Play({"LotteryButton"});
    EXPECT_FALSE(game->IsVisible("LotteryPanel"));
    game->Play({"SettingsButton"});
    EXPECT_EQ(game->TextAt(kSettingsStatus), kClientVersionUnsupportedMessage);
    for (const char* button : {"RedeemButton", "SetRecoveryPasswordButton", "DownloadSaveButton"}) {
      EXPECT_FALSE(game->IsInteractable(button)) << button;
    }
    const auto polls = game->CountRequests(kStatusEndpoint);
    const auto uploads = game->CountRequests(kUploadEndpoint);
    game->Play({"UploadButton"});
    EXPECT_EQ(game->TextAt(kSettingsStatus), "上传成功 " + saveCode);
    game->Wait(600s);
    // One upload is the button's and the other is the automatic turn at 600 s. The callers get
    // here within the first few minutes, so the wait takes in that turn but not the next one at
    // 1,500 s.
    EXPECT_EQ(game->CountRequests(kUploadEndpoint), uploads + 2);
    EXPECT_EQ(game->CountRequests(kStatusEndpoint), polls);
  }

  void ExpectObeyed() {
    if (GetParam() == Command::Lock) ExpectLocked();
    if (GetParam() == Command::Delete) ExpectCleared();
    if (GetParam() == Command::OldVersion) ExpectUploadOnly();
  }
};

TEST_P(ServerCommand, ArrivesInTheMiddleOfABattle) {
  // Stops 5 s short of the first poll, so that the battle is already running when the poll brings
  // the command.
  game->Wait(kPollInterval - 5s);
  game->Play({"Entry_秘境", "CultivationSanctumButton", "OriginLandBattlePanel/Panel/AutoChallengeButton"});
  Issue();
  game->Wait(4s);
  // A lock or a deletion closes the battle, while an old version may finish it, since it needs no
  // server.
  EXPECT_EQ(game->IsVisible("OriginLandBattlePanel"), GetParam() == Command::OldVersion);
  ExpectObeyed();
}

TEST_P(ServerCommand, ArrivesInTheMiddleOfADraw) {
  // The save is uploaded first, and the command meets the draw itself.
  game->Treat(kLotteryDrawEndpoint.path, Delivery::Hold);
  game->Play({"LotteryButton", "DrawTenButton"});
  Issue();
  game->Treat({}, Delivery::Deliver);
  game->Wait();
  // After a deletion there is no save left to compare. In the other two cases the refused draw
  // must have cost no tickets.
  if (GetParam() != Command::Delete) {
    EXPECT_EQ(game->Saved().inventory, player.inventory);
  }
  EXPECT_EQ(game->IsInteractable("DrawOneButton"), GetParam() != Command::OldVersion);
  ExpectObeyed();
}

TEST_P(ServerCommand, ArrivesJustBeforeADraw) {
  // The upload before the draw meets it, or for an old version the lottery's pool.
  Issue();
  game->Play({"LotteryButton", "DrawTenButton"});
  // The first draw of a run uploads the save beforehand, so the command is met there and the draw
  // is never sent.
  EXPECT_EQ(game->CountRequests(kLotteryDrawEndpoint), 0);
  if (GetParam() == Command::Delete) {
    EXPECT_TRUE(game->IsVisible("CreateNameDialog"));
  } else {
    EXPECT_EQ(game->Saved().inventory, player.inventory);
  }
  ExpectObeyed();
}

INSTANTIATE_TEST_SUITE_P(Each, ServerCommand, testing::Values(Command::Lock, Command::Delete, Command::OldVersion),
                         testing::PrintToStringParamName());

TEST_F(OnlineJourney, PlayGoesOnWhileTheServerIsGoneAndAllWorksWhenItIsBack) {
  player = game->Saved();
  player.cultivation = INT64_MAX;
  // Two steps below the realm that needs the server's time. The first ascent is allowed offline
  // and the second is refused, which gives index + 1. Once the server is back, the same button
  // gives index + 2.
  player.realm.index = RealmState::kOfflineAscensionServerTimeRequiredRealmIndex - 2;
  // Stopped before the start, so this run has never had an answer from the server that it could
  // fall back on.
  server.Stop();
  Start(player);

  game->Play({"AscendButton", "AscendButton"});
  EXPECT_TRUE(game->Shows("无法获取服务器时间，请稍后重试"));
  EXPECT_EQ(game->Saved().realm.index, player.realm.index + 1);
  game->Play({"Entry_地图", "MapPanel/Panel/ChallengeButton"});
  game->Wait(5s);
  EXPECT_TRUE(game->Saved().map.progressInitialized);
  game->Play({"MapPanel/Panel/CloseButton", "Entry_禁地"});
  EXPECT_FALSE(game->IsInteractable("PhantomForestButton"));
  game->TapOutside();
  game->Play({"LotteryButton", "DrawOneButton"});
  EXPECT_TRUE(game->Shows("无法连接服务器"));
  // A draw that cannot reach the server costs no ticket. The one made after the server returns
  // takes the count from 100 to 99.
  EXPECT_EQ(CountTool(game->Saved(), kLotteryTicketItemId), 100);
  game->Play({"LotteryPanel/Panel/CloseButton", "SettingsButton", "UploadButton"});
  EXPECT_THAT(game->TextAt(kSettingsStatus), HasSubstr("无法连接服务器"));

  server.Restart();
  game->Play({"UploadButton"});
  EXPECT_TRUE(game->Shows("上传成功"));
  game->Play({"SettingsDialog/Panel/CloseButton", "AscendButton", "LotteryButton", "DrawOneButton"});
  EXPECT_EQ(game->Saved().realm.index, player.realm.index + 2);
  EXPECT_EQ(CountTool(game->Saved(), kLotteryTicketItemId), 99);
}

TEST_F(OnlineJourney, TheBackgroundKeepsItsTimetableAndOutOfThePlayersWay) {
  game->Wait(599s);
  // One at the start and then one at 120, 240, 360 and 480 s. The automatic uploads have their own
  // turns, at 600 s and every 900 s after that: 1,500, 2,400 and 3,300 s.
  EXPECT_EQ(game->CountRequests(kStatusEndpoint), 5);
  EXPECT_EQ(game->CountRequests(kUploadEndpoint), 0);
  game->Wait(1s);
  EXPECT_EQ(game->CountRequests(kUploadEndpoint), 1);

  // A save just before the second turn holds it back until the player is quiet, and a slow draw over the third skips
  // it.
  game->Wait(898s);
  game->Play({"Entry_坊市", "RewardSlot_0/ClaimButton", "MarketPanel/Panel/CloseButton"});
  EXPECT_EQ(game->CountRequests(kUploadEndpoint), 1);
  game->Wait(1200ms);
  EXPECT_EQ(game->CountRequests(kUploadEndpoint), 2);
  game->Treat(kLotteryDrawEndpoint.path, Delivery::Hold);
  // Brings the clock to shortly before the third turn at 2,400 s, so that the held draw is still
  // unanswered when the turn comes.
  game->Wait(888800ms);
  game->Play({"LotteryButton", "DrawOneButton", "LotteryPanel/Panel/CloseButton", "SettingsButton", "UploadButton"});
  EXPECT_EQ(game->TextAt(kSettingsStatus), "存档同步中，请稍后");
  game->Wait(10s);
  // The first draw of a run uploads first.
  EXPECT_EQ(game->CountRequests(kUploadEndpoint), 3);

  game->Treat({}, Delivery::Deliver);
  game->Wait(900s);
  // The turn at 2,400 s was dropped, not put off, so the fourth upload is the one at 3,300 s.
  EXPECT_EQ(game->CountRequests(kUploadEndpoint), 4);
}

TEST_F(OnlineJourney, ADrawNeedsRoomAndTellsOfAPrizeThatFoundNone) {
  // Leaves one slot free: too few for ten draws, which are refused before any request, but enough
  // for a single one.
  FillBag(player, 1);
  StartWithPoints();
  game->Play({"LotteryButton", "DrawTenButton"});
  EXPECT_TRUE(game->Shows("背包空间不足"));
  EXPECT_EQ(game->CountRequests(kLotteryDrawEndpoint), 0);

  // A purchase takes the last slot while the answer is on its way.
  game->Treat(kLotteryDrawEndpoint.path, Delivery::Hold);
  game->Play({"DrawOneButton"});
  BuyGuardToken();
  // Makes sure that the purchase itself went through and that the earlier message has gone, so
  // that the same text below can only come from the draw.
  ASSERT_FALSE(game->Shows("背包空间不足"));
  game->Treat({}, Delivery::Deliver);
  game->Wait();
  EXPECT_TRUE(game->Shows("背包空间不足"));
  // 4,000 less 3,000 for the token, plus 1 for the draw. The draw counts even though its prize
  // found no room.
  EXPECT_EQ(game->Saved().lottery.Counters().lotteryExchangePoints, 1'001);
}

TEST_F(OnlineJourney, SpentPointsStaySpentAfterTheNextDraw) {
  StartWithPoints();
  game->Play({"LotteryButton"});
  BuyGuardToken();

  // The server still believes in 4,000 points, while the device has 1,000. If the draw went ahead
  // without this upload, its answer would rest on the old number, so a lost upload must stop the
  // draw.
  game->Treat(kUploadEndpoint.path, Delivery::LoseRequest);
  game->Play({"DrawOneButton"});
  EXPECT_TRUE(game->Shows("连接服务器超时"));
  EXPECT_EQ(game->CountRequests(kLotteryDrawEndpoint), 0);

  game->Treat({}, Delivery::Deliver);
  const auto uploads = game->CountRequests(kUploadEndpoint);
  game->Play({"DrawOneButton", "DrawOneButton"});
  // The first draw uploads the purchase. The second has nothing new to bring and goes straight to
  // the server, so two draws take 1,000 points to 1,002 with one upload.
  EXPECT_EQ(game->CountRequests(kUploadEndpoint), uploads + 1);
  const LotteryState lottery = game->Saved().lottery;
  EXPECT_EQ(lottery.Counters().lotteryExchangePoints, 1'002);
  EXPECT_TRUE(lottery.IsSoldOut(LotteryExchangeKind::GuardQuality7Token));
}

TEST_F(OnlineJourney, OnlyTheDrawItselfTakesAConflictForAMovedSave) {
  const HttpResponse conflict{
      .statusCode = 409,
      .body = R"({"success":false,"message":"存档码已被其他设备使用","errorCode":"SAVE_CODE_CONFLICT"})",
      .error = "HTTP 409"};
  game->Answer(kUploadEndpoint, conflict);
  game->Play({"LotteryButton", "DrawOneButton"});
  // A conflict is tried again up to the limit and then reported as a plain failure: no draw is
  // sent, and the window stays ready for another try.
  EXPECT_EQ(game->CountRequests(kUploadEndpoint), SaveUploadClient::kMaxUploadAttempts);
  EXPECT_EQ(game->CountRequests(kLotteryDrawEndpoint), 0);
  EXPECT_TRUE(game->Shows("存档码已被其他设备使用"));
  EXPECT_TRUE(game->IsVisible("LotteryPanel"));
  EXPECT_TRUE(game->IsInteractable("DrawOneButton"));
  const PlayerState saved = game->Saved();
  // Name and inventory are compared, but not the save code, since repeated conflicts can leave the
  // save with a new one.
  EXPECT_EQ(saved.identity.playerName, "青岚");
  EXPECT_EQ(saved.inventory, player.inventory);

  game->Answer(kUploadEndpoint, std::nullopt);
  game->Play({"DrawOneButton"});
  EXPECT_EQ(CountTool(game->Saved(), kLotteryTicketItemId), 99);

  game->Answer(kLotteryDrawEndpoint, conflict);
  game->Play({"DrawOneButton"});
  EXPECT_TRUE(game->Shows("存档码已被其他设备使用"));
  // The same answer to the draw itself means that the save now belongs to another device, so the
  // local one is cleared.
  EXPECT_EQ(game->Load().status, SaveLoadStatus::NotFound);
  EXPECT_TRUE(game->IsVisible("CreateNameDialog"));
}

TEST_F(OnlineJourney, PointsOutliveANewSaveCodeThatTheServerHasNotSeen) {
  StartWithPoints();
  game->Play({"LotteryButton", "DrawOneButton", "LotteryPanel/Panel/CloseButton"});
  ASSERT_EQ(game->Saved().lottery.Counters().lotteryExchangePoints, 4'001);

  // A manual upload meets three conflicts, and leaves the save with a code that no upload has brought.
  game->Answer(kUploadEndpoint, HttpResponse{.statusCode = 409,
                                             .body = R"({"success":false,"errorCode":"SAVE_CODE_CONFLICT"})",
                                             .error = "HTTP 409"});
  game->Play({"SettingsButton", "UploadButton", "SettingsDialog/Panel/CloseButton"});
  game->Answer(kUploadEndpoint, std::nullopt);
  ASSERT_NE(game->Saved().identity.saveCode, saveCode);

  game->Play({"LotteryButton", "DrawOneButton"});
  // The count goes on from 4,001. Starting afresh, as for a code the server has no record of,
  // would give 1.
  EXPECT_EQ(game->Saved().lottery.Counters().lotteryExchangePoints, 4'002);
}

TEST_F(OnlineJourney, AnOldVersionRefusedBeforeADrawOnlyUploadsFromThen) {
  game->Answer(
      kUploadEndpoint,
      HttpResponse{.statusCode = 426,
                   .body = R"({"success":false,"message":"请更新到新版","errorCode":"CLIENT_VERSION_UNSUPPORTED"})",
                   .error = "HTTP 426"});
  game->Play({"LotteryButton", "DrawOneButton"});
  EXPECT_TRUE(game->Shows("请更新到新版"));
  EXPECT_EQ(game->CountRequests(kLotteryDrawEndpoint), 0);
  // Both buttons stay off after the refusal, unlike after a conflict, because trying again with
  // the same version cannot help.
  EXPECT_FALSE(game->IsInteractable("DrawOneButton"));
  EXPECT_FALSE(game->IsInteractable("DrawTenButton"));
  EXPECT_EQ(game->Saved().inventory, player.inventory);

  game->Play({"LotteryPanel/Panel/CloseButton", "LotteryButton"});
  EXPECT_FALSE(game->IsVisible("LotteryPanel"));
  game->Play({"SettingsButton"});
  EXPECT_EQ(game->TextAt(kSettingsStatus), kClientVersionUnsupportedMessage);
  EXPECT_FALSE(game->IsInteractable("RedeemButton"));
}

TEST_F(Journey, PointsOutliveAServerThatHasNotSeenTheSave) {
  PlayerState player = Champion();
  ServerLotteryStateSnapshot counters = player.lottery.Counters();
  counters.lotteryDrawCount = counters.lotteryExchangePoints = 88'888;
  player.lottery.SetCounters(counters);
  // Closes the panel again after each draw, so that every call starts from the same screen, and
  // reads the points from the save and not from the display.
  const auto pointsAfter = [&](std::string_view button) {
    game->Play({"LotteryButton", button, "LotteryPanel/Panel/CloseButton"});
    return game->Saved().lottery.Counters().lotteryExchangePoints;
  };

  Start(player);
  EXPECT_EQ(pointsAfter("DrawTenButton"), 88'898);
  EXPECT_EQ(pointsAfter("DrawOneButton"), 88'899);
  // Two draws but one upload: 88,888 becomes 88,898 after ten and 88,899 after one more, and only
  // the first draw of the run had to upload.
  EXPECT_EQ(game->CountRequests(kUploadEndpoint), 1);

  // The server loses its database.
  server.Stop();
  std::filesystem::remove(server.DatabaseFile());
  server.Restart();
  Start();
  EXPECT_EQ(pointsAfter("DrawOneButton"), 88'900);

  // The game is pointed at another server.
  const TestServer other(serverClock);
  // The same directory with another server: the game continues from the save on disk, and its
  // points are the only record that the new server can get.
  game.emplace(directory.Root(), other, serverClock, std::nullopt);
  EXPECT_EQ(pointsAfter("DrawOneButton"), 88'901);
  EXPECT_EQ(game->Saved().lottery.Counters().lotteryDrawCount, 88'901);
}

TEST_F(Journey, TrainingIsSettledAtStartAndBeforeWhatDependsOnIt) {
  constexpr std::int64_t kPeriod = SkillRuleService::kTrainingIntervalSeconds;
  const std::int64_t start = serverClock.UtcNowUnixSeconds();
  PlayerState player = Champion();
  // One full period in the past, so that the start itself has something to settle and moves the
  // time to exactly the start.
  player.skills.lastTrainingUnixSeconds = start - kPeriod;
  Start(player);
  const auto settledFor = [&] { return game->Saved().skills.lastTrainingUnixSeconds - start; };
  EXPECT_EQ(settledFor(), 0);

  // Without a network the automatic upload skips its turns, so that only the player's steps settle.
  game->application.networkReachable = false;
  const std::pair<std::vector<std::string_view>, std::string_view> steps[] = {
      {{"Entry_地图"}, "MapPanel/Panel/CloseButton"},
      {{"Entry_功法"}, ""},
      {{"Entry_秘境", "CultivationSanctumButton"}, "OriginLandBattlePanel/Panel/CloseButton"},
      {{"Entry_秘境", "OriginLandButton"}, "OriginLandBattlePanel/Panel/CloseButton"},
      {{"Entry_禁地", "PhantomForestButton"}, "OriginLandBattlePanel/Panel/CloseButton"},
      {{"SettingsButton", "UploadButton"}, "SettingsDialog/Panel/CloseButton"},
  };
  std::int64_t due = 0;
  for (const auto& [opening, closing] : steps) {
    game->Wait(Duration(kPeriod * 1s));
    for (const std::string_view click : opening) game->Play({click});
    // Each wait makes one more period due, and the step must settle it before anything uses the
    // result. The settled time moves by whole periods, so the seconds spent on clicks do not show.
    // The framework evaluates its arguments once, so the sum grows once per step.
    EXPECT_EQ(settledFor(), due += kPeriod) << opening.back();
    closing.empty() ? game->TapOutside() : game->Play({closing});
  }

  // The turns up to 3300 s were skipped; the one at 4200 s settles the period that has passed since.
  game->application.networkReachable = true;
  game->Wait(900s);
  // One is the player's own upload in the last step and the other is the automatic turn.
  EXPECT_EQ(game->CountRequests(kUploadEndpoint), 2);
  EXPECT_EQ(settledFor(), due + kPeriod);
}

TEST_F(Journey, EachMessageHasTheColourOfItsOutcome) {
  const Color success{0.28F, 1, 0.36F, 1};
  const Color failure{1, 0.2F, 0.16F, 1};
  const Color neutral{1, 0.92F, 0.64F, 1};
  PlayerState player = Champion();
  player.inventory.TryAddMaterial(EquipmentMaterialType::FusionStone, 1);
  // Marked as set up but given no one to fight. Otherwise the game would fill the map itself, and
  // the challenge would not find it cleared.
  player.map.progressInitialized = true;
  Start(player);
  // The newest message is the last child. There must be at least one, so this may be called only
  // after a step that shows a message.
  const auto newest = [&] {
    const Label& label = *game->driver.Find("FloatingTextRoot").Children().back()->Get<Label>();
    return std::pair{label.Text(), label.Style().color};
  };
  // Each step ends with its window open or closed, as the next needs.
  const std::tuple<std::vector<std::string_view>, std::string_view, Color, bool> steps[] = {
      {{"Entry_秘境"}, "秘境已刷新", success, true},
      {{"Entry_护卫", "RerollButton"}, "晶石不足，刷新失败", failure, true},
      {{"Entry_坊市", "RewardSlot_0/ClaimButton"}, "领取成功", success, true},
      // A result that succeeds without changing anything.
      {{"Entry_地图", "MapPanel/Panel/ChallengeButton"}, "当前宗门已清空", success, true},
      {{"Entry_背包", "BackpackPanel/Panel/UseButton"}, "请选择物品", neutral, false},
      {{"Item_material:FusionStone", "BackpackPanel/Panel/UseButton"}, "该物品暂时不能使用", failure, false},
      {{"ToolTabButton", "Item_tool:LotteryTicket", "BackpackPanel/Panel/SellButton"},
       "该物品不可出售",
       failure,
       false},
      {{"SkillBookBatchSellButton", "SkillBookBatchSellDialog/Panel/ConfirmButton"},
       "功法自动出售已关闭",
       neutral,
       true},
      {{"AscendButton"}, "修为不足", failure, false},
      {{"SettingsButton", "UploadButton"}, "上传成功", success, true},
  };
  for (const auto& [clicks, message, colour, close] : steps) {
    for (const std::string_view click : clicks) game->Play({click});
    EXPECT_EQ(newest(), std::pair(std::string(message), colour)) << clicks.back();
    if (close) game->TapOutside();
  }

  // Opening the settings asks for the save's status, which the server now answers with a command.
  const std::string& code = player.identity.saveCode;
  // The deletion comes last because it removes the save from which each of the others starts.
  const std::tuple<ServerSettings, std::vector<std::string_view>, std::string_view> commands[] = {
      {{.lockedSaveCodes = {code}}, {"SettingsButton"}, "数据异常"},
      {{.minimumClientVersion = "2.0"},
       {"SettingsButton", "SettingsDialog/Panel/CloseButton", "LotteryButton"},
       "客户端版本过低，请更新游戏"},
      {{.deletedSaveCodes = {code}}, {"SettingsButton"}, "存档已被管理员删除"},
  };
  for (const auto& [settings, clicks, message] : commands) {
    // Lifts the command of the round before, so that the game starts undisturbed and meets the new
    // one only when the settings are opened.
    server.Restart();
    Start();
    server.Restart(settings);
    for (const std::string_view click : clicks) game->Play({click});
    EXPECT_EQ(newest(), std::pair(std::string(message), failure)) << message;
  }
}

TEST_F(OnlineJourney, ARedeemSucceedsEvenWhenTheUploadAfterItFails) {
  server.Restart({.redeemCodes = {{"GIFT",
                                   {{.type = "Crystals", .quantity = 7'770'000},
                                    {.type = "InventoryItem", .category = 2, .itemId = "灵芝", .quantity = 20'000}}}}});
  game->Play({"SettingsButton"});
  Redeem("GUESS");
  EXPECT_EQ(game->TextAt(kSettingsStatus), "兑换码错误");

  // Loses only what follows the claim. The gift has been granted by then, so the failure must not
  // turn the result into an error.
  game->Treat("RedeemPostClaim", Delivery::LoseRequest);
  Redeem("GIFT");
  EXPECT_THAT(game->ScreenTexts(), testing::Contains("成功使用"));
  const Label& status = game->Get<Label>(kSettingsStatus);
  // The status lists the gains in shortened numbers: 7,770,000 becomes 777万 and 20,000 becomes 2万.
  // The floating message checked above carries the first line alone.
  EXPECT_EQ(status.Text(), "成功使用\n获得：晶石 777万、灵芝x2万");
  EXPECT_EQ(status.Style().color, kSuccessFloatingTextColor);
  EXPECT_EQ(game->Saved().crystals, 7'770'000);
}

TEST_F(OnlineJourney, ALockInTheUploadAfterARedeemIsObeyed) {
  server.Restart(withGift);
  game->Play({"SettingsButton"});
  game->Treat("RedeemPostClaim", Delivery::Hold);
  Redeem("GIFT");
  // The claim has succeeded, and only the request after it is still held, so the lock arrives with
  // that request's answer. The lock's word must then be the sole text on the screen, in place of
  // the success.
  server.Restart({.lockedSaveCodes = {saveCode}});
  game->Treat({}, Delivery::Deliver);
  game->Wait();
  EXPECT_THAT(game->ScreenTexts(), testing::ElementsAre("数据异常"));
}

// Reads the last child of the message root, so at least one message must be showing.
std::string NewestMessage(ConnectedGame& game) {
  return game.driver.Find("FloatingTextRoot").Children().back()->Get<Label>()->Text();
}

TEST_F(OnlineJourney, EachRequestOfTheSettingsReportsItsOwnFailure) {
  game->Play({"SettingsButton"});
  // Stays in force for the redeem and the password alike. Each must report in its own words what
  // failed, in the status and in the floating message.
  game->Treat("Precheck", Delivery::LoseRequest);
  Redeem("GIFT");
  EXPECT_EQ(game->TextAt(kSettingsStatus), "兑换码错误");
  EXPECT_EQ(NewestMessage(*game), "兑换码错误");
  game->Fill("RecoveryPasswordInput", "open sesame");
  game->Play({"SetRecoveryPasswordButton"});
  EXPECT_EQ(game->TextAt(kSettingsStatus), "设置失败");
  EXPECT_EQ(NewestMessage(*game), "设置失败");

  // The server sends an envelope that this device cannot open: the status says why, the message what failed.
  game->Answer(kDownloadEndpoint,
               HttpResponse{.succeeded = true,
                            .statusCode = 200,
                            .body = R"({"success":true,"message":"恢复成功","encryptedPayload":"{}"})"});
  Restore(*game);
  EXPECT_EQ(game->TextAt(kSettingsStatus), "恢复数据异常");
  EXPECT_EQ(NewestMessage(*game), "恢复失败");
  // The failed restore must release the button for another try and leave the character as it was.
  EXPECT_TRUE(game->IsInteractable("DownloadSaveButton"));
  EXPECT_EQ(game->Saved().identity.saveCode, saveCode);
}

TEST_F(OnlineJourney, ALockIsKnownByItsWordWithBlanksAround) {
  // The action asks for the save to be cleared, but the message marks it as a lock once the blanks
  // are trimmed. The word decides: the save stays on disk and no new name is asked for.
  game->Answer(kStatusEndpoint,
               HttpResponse{.succeeded = true,
                            .statusCode = 200,
                            .body = R"({"success":true,"action":"ClearLocalSave","message":" 数据异常 "})"});
  game->Play({"SettingsButton"});
  EXPECT_EQ(game->TextAt(kSettingsStatus), "数据异常");
  EXPECT_FALSE(game->IsVisible("CreateNameDialog"));
  EXPECT_EQ(game->Load().status, SaveLoadStatus::Loaded);
  EXPECT_EQ(game->Saved().identity.saveCode, saveCode);
}

}  // namespace
}  // namespace Halvenor
