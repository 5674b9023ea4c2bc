#pragma once

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <set>

#include "host/curl_http_client.h"
#include "host/file_preferences.h"
#include "online/protocol.h"
#include "save/local_save_service.h"
#include "scene/game_scene.h"
#include "shell/privacy_consent.h"
#include "support/filling_disk.h"
#include "support/sample_players.h"
#include "support/shipped_tables.h"
#include "support/test_server.h"
#include "support/ui_fixture.h"

namespace Halvenor {

/// What the network does with a request.
enum class Delivery { Deliver, Hold, LoseRequest, LoseAnswer };

/// The files and preferences of a run, which the scene must not outlive: the real ones, or those of a disk that the
/// test keeps from one run to the next.
struct RunStorage {
  explicit RunStorage(FileSystem* kept) : storage(kept != nullptr ? *kept : disk) {}

  FillingDisk disk;
  FileSystem& storage;
  std::optional<FilePreferences> diskPreferences;
};

/// One run of the whole game, with real files and a real server, behind a network that the test controls. It ends as
/// the desktop host ends the game: it quits, then the scene goes, and then the services.
class ConnectedGame : private RunStorage, public UiRig {
 public:
  /// Given a `player`, the directory first gets their consent and their save. The server's clock follows the game's.
  /// Without `keptDisk`, the directory is on the real disk.
  ConnectedGame(const Path& directory, const TestServer& server, ManualClock& serverClock,
                std::optional<PlayerState> player, FileSystem* keptDisk = nullptr)
      : RunStorage(keptDisk),
        serverClock_(serverClock),
        host_{application, clock, scheduler, random, storage, diskPreferences.emplace(storage, directory, log),
              http,        log} {
    application.dataDirectory = directory;
    clock.Advance(serverClock.SinceStartup());
    answerRequests = [this] { Relay(); };
    if (player) {
      PrivacyConsent::SavePrivacyConsent(host_);
      EXPECT_TRUE(LocalSaveService(host_).Save(*player).succeeded);
    }
    controller_ = &BuildGameScene(root, host_, ShippedTables(), {.saveServerBaseUrl = server.Url()});
    Wait();
  }
  ConnectedGame(const ConnectedGame&) = delete;
  ConnectedGame& operator=(const ConnectedGame&) = delete;
  ~ConnectedGame() {
    if (!quit_) Quit();
  }

  /// The player quits. Gives the failure of the last save, should it fail again.
  std::optional<SaveWriteResult> Quit() {
    quit_ = true;
    return controller_->FinishSaving();
  }

  /// The run stops at once, as when the game is killed or the power goes: no last save.
  void Kill() { quit_ = true; }

  /// The disk under the game's directory.
  FillingDisk& Disk() { return disk; }

  std::function<Delivery(const HttpRequest&)> network = [](const HttpRequest&) { return Delivery::Deliver; };

  /// Treats the requests whose address or body contains `text` that way, and delivers the rest.
  void Treat(std::string_view text, Delivery delivery) {
    network = [text, delivery](const HttpRequest& request) {
      return (request.url + request.body).find(text) != std::string::npos ? delivery : Delivery::Deliver;
    };
  }

  /// Answers the requests to `endpoint` with `reply`, in the server's stead, until `reply` is none.
  void Answer(const Endpoint& endpoint, std::optional<HttpResponse> reply) {
    if (reply) {
      fakeReplies_.insert_or_assign(std::string(endpoint.path), *reply);
    } else {
      fakeReplies_.erase(std::string(endpoint.path));
    }
  }

  /// Clicks each in turn, at a pace that no window finds too fast.
  void Play(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
      Click(path);
      Wait(400ms);
    }
  }

  void Name(std::string_view name) {
    Fill("NameInput", name);
    Play({"CreateNameDialog/Panel/ConfirmButton"});
  }

  /// What a restart would find.
  SaveLoadResult Load() { return LocalSaveService(host_).Load(); }
  PlayerState Saved() { return Load().playerState; }

  std::ptrdiff_t CountRequests(const Endpoint& endpoint) const {
    return std::ranges::count_if(http.Requests(),
                                 [&](const HttpRequest& request) { return request.url.ends_with(endpoint.path); });
  }

 private:
  void Relay() {
    serverClock_.Advance(std::max(clock.SinceStartup() - serverClock_.SinceStartup(), Duration::zero()));
    // Requests to one address keep their order.
    std::set<std::string> held;
    for (const HttpRequest& request : http.Pending()) {
      const Delivery delivery = held.contains(request.url) ? Delivery::Hold : network(request);
      if (delivery == Delivery::Hold) {
        held.insert(request.url);
        continue;
      }
      const HttpResponse lost{.error = "连接服务器超时"};
      const HttpResponse answer = delivery == Delivery::LoseRequest ? lost : Reply(request);
      http.Finish(delivery == Delivery::Deliver ? answer : lost, request.url);
    }
  }

  HttpResponse Reply(const HttpRequest& request) {
    for (const auto& [path, reply] : fakeReplies_) {
      if (request.url.ends_with(path)) return reply;
    }
    return Send(request);
  }

  HttpResponse Send(const HttpRequest& request) {
    HttpResponse answer;
    const auto call = curl_.Send(request, [&](HttpResponse response) { answer = std::move(response); });
    curl_.FinishPending();
    return answer;
  }

  ManualClock& serverClock_;
  std::map<std::string, HttpResponse> fakeReplies_;
  CurlHttpClient curl_;
  HostServices host_;
  MainGameLayoutController* controller_ = nullptr;
  bool quit_ = false;
};

/// A server, and a device on which the game has not been started yet.
struct Journey : testing::Test {
  ManualClock serverClock;
  TestServer server{serverClock};
  TemporaryDirectory directory;
  std::optional<ConnectedGame> game;

  /// Ends the running game and starts it again, on the save of `player` or else on whatever the device holds. Given
  /// `keptDisk`, the device's directory is there in place of the real disk.
  void Start(std::optional<PlayerState> player = {}, FileSystem* keptDisk = nullptr) {
    game.emplace(directory.Root(), server, serverClock, std::move(player), keptDisk);
  }
};

/// A player who may enter everywhere, wins every fight in its first rounds and has tickets to spare.
inline PlayerState Champion() {
  PlayerState player = NewPlayer();
  player.realm.index = 370;
  player.realm.SetRealmAttributeTotal(1'000'000'000'000'000);
  GiveTool(player, kLotteryTicketItemId, 100);
  return player;
}

}  // namespace Halvenor
