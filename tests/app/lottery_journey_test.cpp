#include <functional>

#include "app/connected_game.h"
#include "app/driven_game.h"
#include "base/number_format.h"
#include "base/text.h"
#include "catalog/inventory_rule_service.h"
#include "economy/lottery_service.h"
#include "online/save_upload_client.h"
#include "server/server_store.h"
#include "uikit/label.h"

namespace Halvenor {
namespace {

using Counters = ServerLotteryStateSnapshot;

/// A champion with 88,888 draws and points, and pity progress on the way.
PlayerState LongTimePlayer() {
  PlayerState player = Champion();
  Counters counters = player.lottery.Counters();
  counters.lotteryDrawCount = counters.lotteryExchangePoints = 88'888;
  counters.ultraRareSkillPityProgress = 200;
  counters.fairyPetStage6PityProgress = 1'500;
  player.lottery.SetCounters(counters);
  return player;
}

/// The counters that the game would load after this many more draws of `player`, when each draw added its own and none
/// was an ultra-rare prize.
Counters AfterDraws(const PlayerState& player, std::int64_t draws) {
  Counters counters = player.lottery.Counters();
  counters.lotteryDrawCount += draws;
  counters.lotteryExchangePoints += draws;
  counters.ultraRareSkillPityProgress += draws;
  counters.fairyPetStage6PityProgress += draws;
  return counters;
}

Counters AfterDraws(std::int64_t draws) { return AfterDraws(LongTimePlayer(), draws); }

struct LotteryJourney : Journey {
  LotteryJourney() { Start(LongTimePlayer()); }

  Counters DrawTen() {
    game->Play({"LotteryButton", "DrawTenButton", "LotteryPanel/Panel/CloseButton"});
    EXPECT_TRUE(game->Shows("抽奖成功"));
    return game->Saved().lottery.Counters();
  }

  /// The server forgets every save, as after its database was lost.
  void LoseDatabase() {
    server.Stop();
    std::filesystem::remove(server.DatabaseFile());
    server.Restart();
  }

  /// Sets the server's database aside, or puts a copy set aside back, as a restore from a backup would.
  void CopyDatabase(const Path& from, const Path& to) {
    server.Stop();
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    server.Restart();
  }
};

TEST_F(LotteryJourney, AServerRestartedEmptyInTheMiddleOfARunLowersNothing) {
  EXPECT_EQ(DrawTen(), AfterDraws(10));
  EXPECT_EQ(game->CountRequests(kUploadEndpoint), 1);

  LoseDatabase();
  EXPECT_EQ(DrawTen(), AfterDraws(20));
  // The refused draw, the upload that it asked for, and the draw.
  EXPECT_EQ(game->CountRequests(kUploadEndpoint), 2);
  EXPECT_EQ(game->CountRequests(kLotteryDrawEndpoint), 3);
  EXPECT_EQ(CountTool(game->Saved(), kLotteryTicketItemId), 80);
}

TEST_F(LotteryJourney, AServerThatDrawsOnAnOlderCopyLowersNothingAndIsBroughtUpToDate) {
  EXPECT_EQ(DrawTen(), AfterDraws(10));
  const Path backup = directory.Root() / "backup.db";
  CopyDatabase(server.DatabaseFile(), backup);
  EXPECT_EQ(DrawTen(), AfterDraws(20));

  // The server is restored from its backup, ten draws behind.
  CopyDatabase(backup, server.DatabaseFile());
  EXPECT_EQ(DrawTen(), AfterDraws(30));
  EXPECT_EQ(game->CountRequests(kUploadEndpoint), 1);
  EXPECT_EQ(DrawTen(), AfterDraws(40));
  EXPECT_EQ(game->CountRequests(kUploadEndpoint), 2);

  // The server's own counters are the device's again.
  const PlayerState saved = game->Saved();
  LotteryAccount account;
  ServerStore::Transact(server.DatabaseFile(), game->log, [&](ServerStore& store) {
    account = store.LotteryAccountOf({saved.identity.saveCode, saved.identity.deviceId});
  });
  EXPECT_EQ(account.counters, saved.lottery.Counters());
}

TEST_F(LotteryJourney, AnotherDeviceThatTookTheCodeOnALostServerGivesThePlayerANewCode) {
  EXPECT_EQ(DrawTen(), AfterDraws(10));
  const std::string code = game->Saved().identity.saveCode;
  LoseDatabase();
  // The first to bring the code after the loss holds it.
  PlayerState stranger = Champion();
  stranger.identity.saveCode = code;
  const TemporaryDirectory elsewhere;
  ConnectedGame second(elsewhere.Root(), server, serverClock, stranger);
  second.Play({"SettingsButton", "UploadButton"});
  ASSERT_EQ(second.TextAt("SettingsDialog/Panel/StatusText"), "上传成功 " + code);

  // The refused draw, an upload that meets the conflict and one under a new code, and the draw.
  EXPECT_EQ(DrawTen(), AfterDraws(20));
  EXPECT_EQ(game->CountRequests(kUploadEndpoint), 3);
  EXPECT_EQ(game->CountRequests(kLotteryDrawEndpoint), 3);
  const PlayerState saved = game->Saved();
  EXPECT_NE(saved.identity.saveCode, code);
  EXPECT_EQ(CountTool(saved, kLotteryTicketItemId), 80);
  EXPECT_FALSE(game->IsVisible("CreateNameDialog"));
}

TEST_F(LotteryJourney, ARefusalThatTheUploadCannotMendLeavesTheSaveAsItWas) {
  const auto refusal = [](int status, std::string_view message, std::string_view code) {
    return HttpResponse{.statusCode = status,
                        .body = Concat(R"({"success":false,"message":")", message, R"(","errorCode":")", code, R"("})"),
                        .error = Concat("HTTP ", status)};
  };
  struct Case {
    const char* name;
    std::optional<HttpResponse> draw;
    std::optional<HttpResponse> upload;
    std::string shown;
    std::ptrdiff_t uploads;
    std::ptrdiff_t draws;
  };
  const std::vector<Case> cases{
      // The server lost the save again between the upload and the draw: a failed draw, as any other.
      {"refused again after the upload", refusal(404, "请先上传存档", kSaveNotFoundErrorCode), {}, "境界不足", 2, 3},
      // Every code it tries is taken: the upload's own failure, which clears nothing.
      {"the upload meets three conflicts",
       {},
       refusal(409, "存档码已被其他设备使用", kSaveCodeConflictErrorCode),
       "存档码已被其他设备使用",
       1 + SaveUploadClient::kMaxUploadAttempts,
       2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    LoseDatabase();
    Start(LongTimePlayer());
    EXPECT_EQ(DrawTen(), AfterDraws(10));
    LoseDatabase();
    game->Answer(kLotteryDrawEndpoint, test.draw);
    game->Answer(kUploadEndpoint, test.upload);
    game->Play({"LotteryButton", "DrawTenButton"});
    EXPECT_TRUE(game->Shows(test.shown));
    EXPECT_EQ(game->CountRequests(kUploadEndpoint), test.uploads);
    EXPECT_EQ(game->CountRequests(kLotteryDrawEndpoint), test.draws);
    EXPECT_TRUE(game->IsInteractable("DrawTenButton"));
    const PlayerState saved = game->Saved();
    EXPECT_EQ(saved.lottery.Counters(), AfterDraws(10));
    EXPECT_EQ(CountTool(saved, kLotteryTicketItemId), 90);

    // Once the server answers again, the next ten-draw is made.
    game->Answer(kLotteryDrawEndpoint, std::nullopt);
    game->Answer(kUploadEndpoint, std::nullopt);
    game->Play({"LotteryPanel/Panel/CloseButton"});
    EXPECT_EQ(DrawTen(), AfterDraws(20));
  }
}

/// A player under the current rules with a ledger of purchases, each lottery counter of a size of its own.
PlayerState SeasonedDrawer() {
  PlayerState player = Champion();
  Counters counters = player.lottery.Counters();
  counters.lotteryDrawCount = 5'200;
  counters.ultraRareSkillPityClaimed = 1;
  counters.ultraRareSkillPityProgress = 220;
  counters.cultivationBoost100xPityProgress = 37;
  counters.fairyPetStage6PityProgress = 1'920;
  counters.lotteryExchangeDrawBaseline = 60;
  counters.lotteryExchangeSpentPoints = 3'000;
  counters.lotteryExchangeGuardQuality7TokenCount = 1;
  counters.lotteryExchangePoints = 2'100;
  player.lottery.SetCounters(counters);
  return player;
}

Counters SeasonedAfter(std::int64_t draws) { return AfterDraws(SeasonedDrawer(), draws); }

/// A ten-draw's answer that gives two cave spirits, with those of `counters` whose key `sends` takes, or with no
/// counters at all.
HttpResponse DrawAnswer(const std::optional<Counters>& counters, const std::function<bool(std::string_view)>& sends) {
  std::vector<std::string> fields;
  if (counters) {
    Counters::Fields(*counters, [&](std::string_view key, std::int64_t value) {
      if (sends(key)) fields.push_back(Concat('"', key, "\":", value));
    });
  }
  const std::string state = counters ? Concat(R"(,"lotteryState":{)", Join(fields, ","), "}") : "";
  return {.statusCode = 200,
          .body = Concat(R"({"success":true,"rewardLines":["洞府灵气 x2"],)",
                         R"("rewards":[{"category":0,"itemId":"tool:CaveSpirit","quantity":2}])", state, "}")};
}

bool IsStamp(std::string_view key) { return key.ends_with("MigrationVersion"); }

TEST_F(LotteryJourney, NoShapeOfAnAnswerLowersTheCountersOrBlocksASave) {
  const auto every = [](std::string_view) { return true; };
  Counters oldStamps = SeasonedAfter(10);
  oldStamps.ultraRareSkillPityResetMigrationVersion = 0;
  oldStamps.lotteryPityScheduleMigrationVersion = 4;
  oldStamps.fairyPetLotteryPityMigrationVersion = 2;
  oldStamps.lotteryExchangeMigrationVersion = 0;
  Counters unsoundPoints = SeasonedAfter(10);
  unsoundPoints.lotteryExchangePoints = kMaxAmount;
  struct Case {
    const char* answer;
    HttpResponse reply;
    Counters expected;
  };
  const std::vector<Case> cases{
      {"without counters", DrawAnswer(std::nullopt, every), SeasonedAfter(10)},
      {"with the draw count alone", DrawAnswer(SeasonedAfter(10), [](auto key) { return key == "lotteryDrawCount"; }),
       SeasonedAfter(10)},
      {"without the version stamps", DrawAnswer(SeasonedAfter(10), std::not_fn(IsStamp)), SeasonedAfter(10)},
      {"with the exchange's stamp alone",
       DrawAnswer(SeasonedAfter(10),
                  [](auto key) { return !IsStamp(key) || key == "lotteryExchangeMigrationVersion"; }),
       SeasonedAfter(10)},
      {"with older version stamps", DrawAnswer(oldStamps, every), SeasonedAfter(10)},
      {"with points beyond its draws", DrawAnswer(unsoundPoints, every), SeasonedAfter(10)},
      {"with draws that the device never heard of", DrawAnswer(SeasonedAfter(30), every), SeasonedAfter(30)},
  };
  const auto shown = [](std::int64_t tickets, std::int64_t points) {
    return Concat("抽奖券：", FormatNumber(tickets), "  积分：", FormatNumber(points));
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.answer);
    LoseDatabase();
    Start(SeasonedDrawer());
    game->Answer(kLotteryDrawEndpoint, test.reply);
    EXPECT_EQ(DrawTen(), test.expected);
    EXPECT_EQ(game->TextAt("LotteryTicketCountText"), shown(90, test.expected.lotteryExchangePoints));
    EXPECT_FALSE(game->Shows("境界不足"));
    const PlayerState saved = game->Saved();
    EXPECT_EQ(CountTool(saved, kCaveSpiritItemId), 2);
    EXPECT_EQ(CountTool(saved, kLotteryTicketItemId), 90);
    EXPECT_FALSE(game->Quit());

    // The next start loads the same counters, and its draws add to them.
    Start();
    game->Play({"LotteryButton"});
    EXPECT_EQ(game->TextAt("LotteryTicketCountText"), shown(90, test.expected.lotteryExchangePoints));
    EXPECT_EQ(game->Saved().lottery.Counters(), test.expected);
    game->Play({"DrawTenButton"});
    EXPECT_TRUE(game->Shows("抽奖成功"));
    const Counters next = game->Saved().lottery.Counters();
    EXPECT_EQ(next.lotteryDrawCount, test.expected.lotteryDrawCount + 10);
    EXPECT_EQ(next.lotteryExchangePoints, test.expected.lotteryExchangePoints + 10);
    EXPECT_EQ(next.fairyPetStage6PityProgress, test.expected.fairyPetStage6PityProgress + 10);
  }
}

std::string RewardLine(const InventoryItemGrant& prize) { return LotteryService::BuildRewardLine(prize); }

TEST_F(Journey, TheGuaranteedPrizeStartsItsCountAgain) {
  PlayerState player = Champion();
  Counters counters = player.lottery.Counters();
  counters.ultraRareSkillPityProgress = LotteryState::kUltraRarePityPeriod - 1;
  player.lottery.SetCounters(counters);
  Start(player);
  game->Play({"LotteryButton", "DrawTenButton"});
  // The first of the ten was the guaranteed prize, a book, and the server's count of the draws since is the game's.
  std::vector<std::string> books;
  for (const InventoryItemGrant& prize : LotteryService::UltraRareRewards()) {
    if (InventoryRuleService::TryGetSkillBookInfo(prize.itemId)) books.push_back(RewardLine(prize));
  }
  EXPECT_THAT(books, testing::Contains(game->TextAt("RewardItemText_0")));
  game->Play({"DrawOneButton"});
  const Counters after = game->Saved().lottery.Counters();
  EXPECT_EQ(after.ultraRareSkillPityClaimed, 1);
  EXPECT_EQ(after.ultraRareSkillPityProgress, 10);
  EXPECT_EQ(game->CountRequests(kUploadEndpoint), 1);
}

/// Plays 20 players, each holding all the books of `group` but the last, half of them learned and half in the bag, and
/// gives how many drew the lacking book before any other of the group.
int CountWhoDrawTheLackingBookFirst(Journey& journey, std::vector<InventoryItemGrant> group) {
  constexpr int kPlayers = 20;
  std::erase_if(group, [](const auto& prize) { return !InventoryRuleService::TryGetSkillBookInfo(prize.itemId); });
  const std::string lacking = RewardLine(group.back());
  std::vector<std::string> held;
  int lackingFirst = 0;
  for (int player = 0; player < kPlayers; ++player) {
    PlayerState state = Champion();
    // The guaranteed ultra-rare prize comes within 100 draws, so that about half of them land on an ultra-rare book
    // before it.
    Counters counters = state.lottery.Counters();
    counters.ultraRareSkillPityProgress = LotteryState::kUltraRarePityPeriod - 100;
    state.lottery.SetCounters(counters);
    GiveTool(state, kLotteryTicketItemId, 100);
    for (std::size_t book = 0; book + 1 < group.size(); ++book) {
      const std::string_view skill = InventoryRuleService::TryGetSkillBookInfo(group[book].itemId)->skillId;
      if (book % 2 == 0) {
        state.skills.TryLearnSkill(skill, 100);
      } else {
        GiveTool(state, InventoryRuleService::GetSkillBookItemId(skill, 30));
      }
      held.push_back(RewardLine(group[book]));
    }
    TemporaryDirectory directory;
    ConnectedGame game(directory.Root(), journey.server, journey.serverClock, state);
    game.Play({"LotteryButton"});
    std::optional<std::string> first;
    for (int tenDraws = 0; tenDraws < 20 && !first; ++tenDraws) {
      game.Play({"DrawTenButton"});
      for (int line = 0; line < 10 && !first; ++line) {
        const std::string text = game.TextAt(Concat("RewardItemText_", line));
        if (text == lacking || std::ranges::count(held, text) > 0) first = text;
      }
    }
    EXPECT_TRUE(first) << "player " << player << " drew no book of the group";
    if (first == lacking) ++lackingFirst;
  }
  return lackingFirst;
}

struct BookQuality : Journey, testing::WithParamInterface<std::vector<InventoryItemGrant>> {};

TEST_P(BookQuality, PlayersWhoLackOneBookOfItDrawThatOneFirst) {
  EXPECT_EQ(CountWhoDrawTheLackingBookFirst(*this, GetParam()), 20);
}

INSTANTIATE_TEST_SUITE_P(Each, BookQuality,
                         testing::Values(LotteryService::RareRewards(), LotteryService::UltraRareRewards()),
                         [](const auto& quality) { return quality.index == 0 ? "Rare" : "UltraRare"; });

TEST(OwnServer, ADamagedDatabaseBetweenTwoDrawsLowersNothing) {
  const TemporaryDirectory directory;
  const Path data = directory.Root() / "data";
  ManualClock clock;
  {
    const DesktopHost host(data, clock, 1);
    PrivacyConsent::SavePrivacyConsent(host.services);
    PlayerState player = LongTimePlayer();
    ASSERT_TRUE(LocalSaveService(host.services).Save(player).succeeded);
  }
  {
    DrivenGame driven({.dataDirectory = data.string(), .seed = 7}, clock);
    Driver& driver = driven.driver;
    const auto drawTen = [&] {
      driver.Click("DrawTenButton");
      driver.Wait(1s);
      return driver.Find("LotteryTicketCountText").Get<Label>()->Text();
    };
    const auto shown = [](std::int64_t tickets, std::int64_t points) {
      return Concat("抽奖券：", FormatNumber(tickets), "  积分：", FormatNumber(points));
    };
    driver.Click("LotteryButton");
    driver.Wait(1s);
    EXPECT_EQ(drawTen(), shown(90, 88'898));

    DiskFileSystem().Write(data / kServerDatabaseFileName, std::string(4096, 'x'));
    EXPECT_EQ(drawTen(), shown(80, 88'908));
  }
  const DesktopHost host(data, clock, 1);
  EXPECT_EQ(LocalSaveService(host.services).Load().playerState.lottery.Counters(), AfterDraws(20));
  // The damaged database is set aside.
  EXPECT_EQ(std::ranges::count_if(std::filesystem::directory_iterator(data),
                                  [](const auto& entry) {
                                    return entry.path().filename().string().find(".damaged-") != std::string::npos;
                                  }),
            1);
}

}  // namespace
}  // namespace Halvenor
