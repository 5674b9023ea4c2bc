#include "app/connected_game.h"
#include "host/data_directory.h"

namespace Halvenor {
namespace {

using testing::HasSubstr;

/// A champion that the test can tell from the others.
PlayerState Marked(std::int64_t crystals) {
  PlayerState player = Champion();
  player.crystals = crystals;
  return player;
}

TEST_F(Journey, AnUploadThatFindsTheSaveUntrustedKeepsTheRunningCharacter) {
  struct Upload {
    const char* name;
    void (*make)(ConnectedGame& game);
    /// An old version's automatic upload settles no training first, and so is the first to save.
    ServerSettings server;
  };
  const Upload uploads[]{
      {"before a draw", [](ConnectedGame& game) { game.Play({"LotteryButton", "DrawOneButton"}); }},
      {"manual", [](ConnectedGame& game) { game.Play({"SettingsButton", "UploadButton"}); }},
      {"automatic", [](ConnectedGame& game) { game.Wait(600s); }, {.minimumClientVersion = "2.0"}},
  };
  std::int64_t crystals = 1000;
  for (const auto& [name, make, settings] : uploads) {
    SCOPED_TRACE(name);
    server.Restart(settings);
    Start(Marked(++crystals));
    const std::string playerName = game->TextAt("NameInfo");
    ASSERT_TRUE(std::filesystem::remove(directory.Root() / kGuardFileName));
    make(*game);
    EXPECT_TRUE(game->Shows(kSaveSetAsideMessage));
    EXPECT_EQ(game->Load().status, SaveLoadStatus::NotFound);

    game->Wait(5s);
    const SaveLoadResult saved = game->Load();
    EXPECT_EQ(saved.status, SaveLoadStatus::Loaded);
    EXPECT_EQ(saved.playerState.crystals, crystals);
    Start();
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

}  // namespace
}  // namespace Halvenor
