#include <fstream>

#include "app/connected_game.h"
#include "base/text.h"
#include "host/disk_file_system.h"
#include "save/save_envelope.h"
#include "save/save_store.h"
#include "server/server_store.h"
#include "shell/cloud_sync.h"

namespace Halvenor {
namespace {

using CloudSync::kAutoUploadFirstDelay;
using CloudSync::kAutoUploadInterval;
using CloudSync::kAutoUploadLongestDeferral;
using testing::HasSubstr;

/// When the automatic upload falls due in the first 42 minutes of play, counted from the start.
constexpr std::array kDueTimes{kAutoUploadFirstDelay, kAutoUploadFirstDelay + kAutoUploadInterval,
                               kAutoUploadFirstDelay + 2 * kAutoUploadInterval};
constexpr Duration kPlayTime = 42min;

/// An automatic upload as the server received it.
struct Arrival {
  /// Since the game started.
  Duration at{};
  std::string envelope;
  SaveData held;
  /// The save on the device at that moment.
  SaveData local;
  /// How many saves that moment wrote on the device, the upload's own among them.
  std::int64_t savesThen = 0;
};

/// A champion's game, with the server's copy of the save in view.
struct AutoUploadJourney : Journey {
  /// A new champion's first run, on a device of their own.
  void Begin() {
    game.reset();
    device.emplace();
    player = Champion();
    game.emplace(device->Root(), server, serverClock, player);
    start = Now();
  }

  Duration Now() const { return game->clock.SinceStartup(); }

  void WaitUntil(Duration sinceStart) { game->Wait(std::max(start + sinceStart - Now(), Duration::zero())); }

  /// The encrypted save that the server holds for the player, empty while it holds none.
  std::string StoredEnvelope() {
    std::optional<StoredSave> stored;
    ServerStore::Transact(server.DatabaseFile(), game->log,
                          [&](ServerStore& store) { stored = store.FindSave(player.identity.saveCode); });
    return stored ? stored->envelope : "";
  }

  SaveData Local() const { return DecryptSaveData(DiskFileSystem().Read(device->Root() / kSaveFileName)).data; }

  /// Goes from one due routine to the next, from just before `due` until the server's copy changes. Nothing when it
  /// has not changed by `latest`.
  std::optional<Arrival> AwaitUpload(Duration due, Duration latest) {
    WaitUntil(due - 1ms);
    const std::string before = StoredEnvelope();
    std::int64_t revision = Local().saveRevision;
    while (Now() < start + latest) {
      const Duration next = std::min(game->scheduler.NextDue().value_or(Duration::max()), start + latest);
      game->Wait(std::max(next - Now(), Duration::zero()));
      const SaveData local = Local();
      const std::int64_t previous = std::exchange(revision, local.saveRevision);
      const std::string envelope = StoredEnvelope();
      if (envelope != before) {
        return Arrival{Now() - start, envelope, DecryptSaveData(envelope).data, local, revision - previous};
      }
    }
    return std::nullopt;
  }

  std::ptrdiff_t AutomaticUploads() const {
    return std::ranges::count_if(game->http.Requests(), [](const HttpRequest& request) {
      return request.url.ends_with(kUploadEndpoint.path) && request.body.find("AutoPeriodic") != std::string::npos;
    });
  }

  std::optional<TemporaryDirectory> device;
  PlayerState player;
  Duration start{};
};

TEST_F(AutoUploadJourney, TheServersCopyArrivesOnTimeWithWhatWasPlayedUpToThen) {
  struct Play {
    const char* name;
    bool fights;
    /// When the copy may arrive, after its due time.
    Duration earliest;
    Duration latest;
    /// How many saves the moment of arrival wrote: the settled training's and the upload's own, and a battle's as
    /// well when the upload went just after one.
    std::int64_t savesThen;
    /// A save this long before the first upload falls due, which then waits for the two quiet seconds to pass.
    std::optional<Duration> saveBeforeFirst;
  };
  const Play plays[]{
      {"idle", false, 0s, 0s, 2},
      {"a save just before the first", false, 0s, 0s, 2, 1500ms},
      {"an automatic battle that saves every second", true, kAutoUploadLongestDeferral, kAutoUploadLongestDeferral + 1s,
       3},
  };
  for (const Play& play : plays) {
    SCOPED_TRACE(play.name);
    Begin();
    if (play.fights) {
      game->Play({"Entry_秘境", "CultivationSanctumButton", "OriginLandBattlePanel/Panel/AutoChallengeButton"});
    }

    std::optional<Arrival> previous;
    for (const Duration due : kDueTimes) {
      SCOPED_TRACE(testing::Message() << "due at " << due / 1s << " s");
      Duration earliest = play.earliest;
      Duration latest = play.latest;
      if (play.saveBeforeFirst && due == kDueTimes.front()) {
        WaitUntil(due - *play.saveBeforeFirst - 400ms);
        game->Play({"Entry_坊市", "RewardSlot_0/ClaimButton", "MarketPanel/Panel/CloseButton"});
        earliest = latest = 2s - *play.saveBeforeFirst;
      }
      // Nothing came since the last upload.
      WaitUntil(due - 1s);
      EXPECT_EQ(StoredEnvelope(), previous ? previous->envelope : "") << "between uploads";

      const std::optional<Arrival> arrival = AwaitUpload(due, due + latest + 1s);
      if (!arrival) {
        ADD_FAILURE() << "no upload";
        break;
      }
      EXPECT_GE(arrival->at, due + earliest);
      EXPECT_LE(arrival->at, due + latest);
      EXPECT_EQ(arrival->held.saveRevision, arrival->local.saveRevision);
      EXPECT_EQ(arrival->held, arrival->local);
      EXPECT_EQ(arrival->savesThen, play.savesThen);
      if (play.fights && previous) {
        // A battle won and saved every second in between.
        EXPECT_GE(arrival->held.saveRevision - previous->held.saveRevision, 900);
        EXPECT_GT(arrival->held.cultivation, previous->held.cultivation);
      }
      previous = arrival;
    }
    WaitUntil(kPlayTime);
    EXPECT_EQ(AutomaticUploads(), std::ssize(kDueTimes));
    if (play.fights && previous) {
      // The battle went on to the end.
      EXPECT_GE(Local().saveRevision - previous->held.saveRevision, 110);
    }
  }
}

TEST_F(AutoUploadJourney, AnUploadDueWhileThePlayerIsOnlineIsSkippedAndTheNextIsOnTime) {
  struct Busy {
    const char* name;
    /// How long before the upload falls due the player starts.
    Duration before;
    std::initializer_list<std::string_view> clicks;
    /// Whose answer the network holds.
    std::string_view held;
  };
  const Busy cases[]{
      // A first draw uploads before it draws. Both saves are over by the time the upload falls due.
      {"a draw", 5s, {"LotteryButton", "DrawOneButton"}, kLotteryDrawEndpoint.path},
      {"a manual upload", 5s, {"SettingsButton", "UploadButton"}, kUploadEndpoint.path},
      // The claim holds the automatic upload back for a second, in which the player starts their own.
      {"a manual upload once the automatic one waits",
       1400ms,
       {"Entry_坊市", "RewardSlot_0/ClaimButton", "MarketPanel/Panel/CloseButton", "SettingsButton", "UploadButton"},
       kUploadEndpoint.path},
  };
  for (const Busy& busy : cases) {
    SCOPED_TRACE(busy.name);
    Begin();
    WaitUntil(kAutoUploadFirstDelay - busy.before);
    game->Treat(busy.held, Delivery::Hold);
    game->Play(busy.clicks);
    WaitUntil(kAutoUploadFirstDelay + kAutoUploadLongestDeferral + 5s);
    EXPECT_EQ(AutomaticUploads(), 0);

    game->Treat({}, Delivery::Deliver);
    WaitUntil(kDueTimes[1] - 1ms);
    EXPECT_EQ(AutomaticUploads(), 0);
    WaitUntil(kDueTimes[1]);
    EXPECT_EQ(AutomaticUploads(), 1);
    EXPECT_EQ(DecryptSaveData(StoredEnvelope()).data, Local());
  }
}

TEST_F(AutoUploadJourney, AnUploadThatABattleHoldsBackMindsTheNetworkAndALockThatComeMeanwhile) {
  const std::initializer_list<std::string_view> battle{"Entry_秘境", "CultivationSanctumButton",
                                                       "OriginLandBattlePanel/Panel/AutoChallengeButton"};
  // The network goes while the upload waits: that turn passes, and the next comes on time.
  Begin();
  game->Play(battle);
  WaitUntil(kAutoUploadFirstDelay + 1s);
  game->application.networkReachable = false;
  WaitUntil(kAutoUploadFirstDelay + kAutoUploadLongestDeferral + 5s);
  game->application.networkReachable = true;
  EXPECT_EQ(AutomaticUploads(), 0);
  game->Play({"OriginLandBattlePanel/Panel/CloseButton"});
  WaitUntil(kDueTimes[1]);
  EXPECT_EQ(AutomaticUploads(), 1);

  // The server locks the save while the upload waits: the upload is refused, and the game stops and uploads no more.
  Begin();
  game->Play(battle);
  WaitUntil(kAutoUploadFirstDelay + 1s);
  server.Restart({.lockedSaveCodes = {player.identity.saveCode}});
  WaitUntil(kAutoUploadFirstDelay + kAutoUploadLongestDeferral + 5s);
  EXPECT_EQ(AutomaticUploads(), 1);
  EXPECT_FALSE(game->IsVisible("OriginLandBattlePanel"));
  EXPECT_FALSE(game->IsVisible("ProfilePanel"));
  WaitUntil(kDueTimes[1] + 1s);
  EXPECT_EQ(AutomaticUploads(), 1);
  server.Restart();
}

TEST(AutoUploadReadme, TellsPlayersInBothLanguagesWhenTheSaveGoesUpByItself) {
  std::ifstream file(HALVENOR_SOURCE_DIR "/README.md");
  const std::string readme{std::istreambuf_iterator<char>(file), {}};
  const auto interval = std::to_string(kAutoUploadInterval / 1min);
  const auto first = std::to_string(kAutoUploadFirstDelay / 1min);
  // The English paragraphs break their lines anywhere.
  std::string english = readme;
  std::ranges::replace(english, '\n', ' ');
  EXPECT_THAT(english, HasSubstr(Concat(
                           "uploads the save to its server by itself every ", interval, " minutes, the first time ",
                           first, " minutes after play begins, in battle or not, and",
                           " lets a turn pass that finds no network or an upload, draw or restore of yours under way;",
                           " a restore brings back the last upload.")));
  EXPECT_THAT(readme, HasSubstr(Concat("每 ", interval, " 分钟自动上传一次存档（首次在开始游戏 ", first,
                                       " 分钟后；战斗中也照常上传；遇到断网或你自己正在上传、",
                                       "抽奖、恢复时，跳过这一次）；恢复时取回的是最近一次上传的存档。")));
}

}  // namespace
}  // namespace Halvenor
