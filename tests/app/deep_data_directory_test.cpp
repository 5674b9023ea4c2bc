/*
 * Uploads a save and restores it elsewhere while the database and the game data lie under a path
 * longer than 1,600 bytes. The first game works in the directory that holds the server's database,
 * uploads under a recovery password, and ends with its scope. A second game in another deep
 * directory then fetches that save by its code and password.
 */
#include "app/connected_game.h"
#include "save/save_store.h"
#include "support/deep_directory.h"

namespace Halvenor {
namespace {

constexpr std::string_view kSettingsStatus = "SettingsDialog/Panel/StatusText";

/// A server whose database is in a directory deeper than 1,600 bytes, which is a game's data directory as well.
struct DeepDataDirectory : testing::Test {
  TemporaryDirectory root;
  Path deep = DeepDirectoryIn(root.Root(), 1600);
  ManualClock serverClock;
  TestServer server{serverClock, deep / "这台设备"};
};

TEST_F(DeepDataDirectory, AnUploadFromTheSettingsIsRestoredOnAnotherDevice) {
  const Path data = server.DatabaseFile().parent_path();
  ASSERT_GT(data.native().size(), 1600);
  PlayerState player = Champion();
  player.crystals = 7'770'000;
  const std::string saveCode = player.identity.saveCode;
  {
    ConnectedGame game(data, server, serverClock, player);
    game.Play({"SettingsButton"});
    game.Fill("RecoveryPasswordInput", "open sesame");
    game.Play({"SetRecoveryPasswordButton"});
    EXPECT_EQ(game.TextAt(kSettingsStatus), "恢复密码已设置");
    game.Play({"UploadButton"});
    EXPECT_EQ(game.TextAt(kSettingsStatus), "上传成功 " + saveCode);
  }
  EXPECT_TRUE(std::filesystem::exists(data / kSaveFileName));

  // Given no player, this device has neither consent nor a save, so accepting and naming come
  // before the settings.
  ConnectedGame second(deep / "另一台设备", server, serverClock, std::nullopt);
  second.Play({"AcceptButton"});
  second.Name("过客");
  second.Play({"SettingsButton"});
  second.Fill("DownloadSaveCodeInput", saveCode);
  second.Fill("DownloadPasswordInput", "open sesame");
  second.Play({"DownloadSaveButton"});
  EXPECT_EQ(second.TextAt(kSettingsStatus), "恢复成功 青岚");
  // 万 is 10,000, so 7,770,000 crystals read as 777万.
  EXPECT_EQ(second.TextAt("CrystalText"), "晶石 777万");
  EXPECT_EQ(second.Saved().identity.saveCode, saveCode);
}

}  // namespace
}  // namespace Halvenor
