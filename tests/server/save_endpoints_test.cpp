/*
 * Drives the save endpoints of a running test server through two client devices, and checks which
 * of them may use a save and when one is told to clear its own. Many tests back up the player's
 * save, by an upload and then a recovery password, and restore it on the other device. Two helpers
 * then judge the outcome: a device is either served as usual or shut out with one error code. The
 * tests move the clock and restart the server themselves, so time limits and stored state need no
 * real waiting.
 */
#include "server/save_endpoints.h"

#include <fstream>

#include "connected_device.h"
#include "host/disk_file_system.h"
#include "platform/crypto.h"
#include "save/save_envelope.h"

namespace Halvenor {
namespace {

using testing::HasSubstr;
using testing::Not;

struct CloudSave : ServerTest {
  ConnectedDevice other{server.Url()};

  // The upload comes first, because a password is refused for a save the server does not hold. A
  // failed ASSERT leaves this helper and not the test that called it.
  void BackUp(const std::string& password = "云深不知处") {
    ASSERT_TRUE(player.Upload().success);
    ASSERT_TRUE(player.SetPassword(password).success);
  }

  static void ExpectWelcome(ConnectedDevice& device) {
    EXPECT_FALSE(device.Status().clearLocalSave);
    EXPECT_TRUE(device.Time().success);
    EXPECT_TRUE(device.Draw(1).success);
    EXPECT_TRUE(device.Upload().success);
  }

  static void ExpectShutOut(ConnectedDevice& device, std::string_view errorCode, std::string_view message) {
    // Both polls carry the clear command, so the time result is turned into a status result and
    // checked by the same loop.
    for (const SaveStatusResult& poll : {device.Status(), SaveStatusResult(device.Time())}) {
      EXPECT_TRUE(poll.clearLocalSave);
      EXPECT_EQ(poll.message, message);
    }
    EXPECT_EQ(device.Upload().errorCode, errorCode);
    EXPECT_EQ(device.Draw(1).errorCode, errorCode);
    EXPECT_EQ(device.Redeem("gift").errorCode, errorCode);
    EXPECT_EQ(device.SetPassword("another").errorCode, errorCode);
  }
};

TEST_F(CloudSave, AnUnknownSaveIsWelcomeAndToldTheServersTime) {
  clock.Advance(12h);
  const ServerTimeResult time = player.Time();
  EXPECT_EQ(time.serverUnixSeconds, clock.UtcNowUnixSeconds());
  EXPECT_EQ(time.beijingDateKey, 20260602);
  ExpectWelcome(player);
}

TEST_F(CloudSave, ARestoreMovesTheSaveToTheNewDevice) {
  player.state.crystals = 777;
  BackUp();
  player.Draw(10);
  server.Restart();
  const std::string newDeviceId = other.state.identity.deviceId;

  ASSERT_TRUE(other.Restore(player.SaveCode(), "云深不知处").success);
  EXPECT_EQ(other.state.crystals, 777);
  EXPECT_EQ(other.SaveCode(), player.SaveCode());
  EXPECT_EQ(other.state.identity.deviceId, newDeviceId);
  ExpectWelcome(other);
  // Ten draws by the player and one inside ExpectWelcome make 11: the server keeps the points with
  // the save, so they move with it.
  EXPECT_EQ(other.Counters().lotteryExchangePoints, 11);
  ExpectShutOut(player, "SAVE_DEVICE_REBOUND", "存档已在其他设备恢复");
}

TEST_F(CloudSave, ADeviceMayTakeItsSaveBackOrRestoreItsOwn) {
  BackUp();
  ASSERT_TRUE(other.Restore(player.SaveCode(), "云深不知处").success);
  std::string typedCode = player.SaveCode();
  std::ranges::transform(typedCode, typedCode.begin(),
                         [](char letter) { return static_cast<char>(std::tolower(letter)); });
  // The first round takes the save back from the other device, the second restores it on the
  // device that already holds it. The code is typed in lower case both times.
  for (int restore = 0; restore < 2; ++restore) {
    ASSERT_TRUE(player.Restore(typedCode, "云深不知处").success);
    ExpectWelcome(player);
  }
  EXPECT_TRUE(other.Upload().IsDeviceRebound());
}

TEST_F(CloudSave, AFullInventoryTravelsBothWays) {
  for (int slot = 0; slot < Inventory::kCapacity; ++slot) {
    player.state.inventory.TryAddInventoryItem(InventoryCategory::Tool, kMediumPrimordialUpgradePackageItemId,
                                               InventoryRuleService::kMaxStackAmount);
  }
  player.state.lottery.pendingLotteryRewards = player.state.inventory;
  BackUp();
  ASSERT_TRUE(other.Restore(player.SaveCode(), "云深不知处").success);
  EXPECT_EQ(other.state.inventory.FreeSlotCount(), 0);
}

TEST_F(CloudSave, ACodeThatAnotherDeviceHoldsIsRenewed) {
  ASSERT_TRUE(player.Upload().success);
  other.state.identity.saveCode = player.SaveCode();
  // A password does not renew a code held elsewhere but reports the conflict; the upload below is
  // what gives this device a code of its own.
  EXPECT_TRUE(other.SetPassword("stolen").IsSaveCodeConflict());

  const SaveUploadResult result = other.Upload();
  EXPECT_TRUE(result.success);
  EXPECT_EQ(result.saveCode, other.SaveCode());
  EXPECT_NE(other.SaveCode(), player.SaveCode());
}

TEST_F(CloudSave, APasswordNeedsAnUploadAndIsNotStoredAsItIs) {
  EXPECT_FALSE(player.SetPassword("open-sesame").success);
  ASSERT_TRUE(player.Upload().success);
  EXPECT_FALSE(other.Restore(player.SaveCode(), "open-sesame").success);
  BackUp("open-sesame");
  EXPECT_THAT(DiskFileSystem().Read(server.DatabaseFile()), Not(HasSubstr("open-sesame")));
  // The same password gives two different hashes, so a stored hash cannot be checked by calling
  // Create again and comparing.
  EXPECT_NE(RecoveryPassword::Create("open-sesame").hash, RecoveryPassword::Create("open-sesame").hash);
}

TEST_F(CloudSave, WrongGuessesBarARestoreForAWhile) {
  BackUp();
  // This device has uploaded nothing, so its code is unknown to the server. A wrong password must
  // give the same message, so that the answer does not tell whether a code exists.
  const std::string unknownCodeMessage = other.Restore(other.SaveCode(), "wrong").message;
  for (int guess = 0; guess < RecoveryPassword::kMaxWrongGuesses; ++guess) {
    EXPECT_EQ(other.Restore(player.SaveCode(), "wrong").message, unknownCodeMessage);
  }
  server.Restart();
  // One second short of 15 minutes even the right password is barred, restart or not; the owner's
  // own calls go on as usual.
  clock.Advance(15min - 1s);
  EXPECT_EQ(other.Restore(player.SaveCode(), "云深不知处").errorCode, "RECOVERY_BARRED");
  ExpectWelcome(player);

  clock.Advance(1s);
  EXPECT_TRUE(other.Restore(player.SaveCode(), "云深不知处").success);
}

TEST_F(CloudSave, AnUnsoundUploadIsRefusedAndChangesNothing) {
  // The hash is made to fit the envelope, so that a refusal comes from the content and not from
  // the hash.
  const auto carrying = [&](const std::string& envelope) {
    return SaveUploadRequest{.saveCode = player.SaveCode(),
                             .deviceId = player.state.identity.deviceId,
                             .encryptedPayload = envelope,
                             .payloadHash = ComputeSha256Hex(envelope)};
  };
  SaveData data = player.state.ToSaveData(clock);
  SaveUploadRequest wrongHash = carrying(EncryptSaveData(data));
  wrongHash.payloadHash = ComputeSha256Hex("");
  // Changed after wrongHash was built, so that request still carries valid data and fails by its
  // hash alone.
  data.crystals = -1;
  const std::string before = DiskFileSystem().Read(server.DatabaseFile());

  for (const SaveUploadRequest& request : {wrongHash, carrying(""), carrying("{]"), carrying(EncryptSaveData(data)),
                                           carrying(EncryptSaveData(other.state.ToSaveData(clock)))}) {
    EXPECT_EQ(player.Post<SaveUploadResponse>(kUploadEndpoint, request).errorCode, "SAVE_VALIDATION_FAILED");
  }
  // Compared inside EXPECT_TRUE, so that a mismatch does not print two whole database files.
  EXPECT_TRUE(DiskFileSystem().Read(server.DatabaseFile()) == before);
}

TEST_F(CloudSave, TheSettingsLockOrDeleteOneSave) {
  BackUp();
  server.Restart({.lockedSaveCodes = {player.SaveCode()}});
  ExpectShutOut(player, "SAVE_LOCKED", "数据异常");
  EXPECT_TRUE(other.Restore(player.SaveCode(), "云深不知处").IsLocked());

  server.Restart({.deletedSaveCodes = {player.SaveCode()}});
  ExpectShutOut(player, "SAVE_DELETED", "存档已被管理员删除");
  EXPECT_TRUE(other.Restore(player.SaveCode(), "云深不知处").IsDeleted());
  ExpectWelcome(other);
}

TEST_F(CloudSave, AnOldClientMayOnlyUpload) {
  server.Restart({.minimumClientVersion = "1.0.10"});
  EXPECT_TRUE(player.Upload().success);
  EXPECT_TRUE(player.Status().isClientVersionUnsupported);
  EXPECT_TRUE(player.Time().isClientVersionUnsupported);
  EXPECT_TRUE(player.SetPassword("secret").IsClientVersionUnsupported());
  EXPECT_TRUE(player.Restore(player.SaveCode(), "secret").IsClientVersionUnsupported());
  EXPECT_TRUE(player.Redeem("gift").IsClientVersionUnsupported());
  EXPECT_TRUE(player.Draw(1).IsClientVersionUnsupported());
  EXPECT_TRUE(player.Run(player.lottery.FetchConfig()).IsClientVersionUnsupported());
}

TEST_F(CloudSave, LosingTheDatabaseLocksAndClearsNobody) {
  BackUp();
  ASSERT_TRUE(other.Restore(player.SaveCode(), "云深不知处").success);

  // The replaced device gets in first, and so holds the code.
  std::filesystem::remove(server.DatabaseFile());
  ExpectWelcome(player);
  // Its code is now held by the first device, so its upload must succeed by renewing the code.
  ExpectWelcome(other);

  std::ofstream(server.DatabaseFile()) << "This is no database.";
  server.Restart();
  ExpectWelcome(other);
  EXPECT_EQ(server.Warnings().size(), 1);
}

TEST_F(CloudSave, AServerThatIsDownOrFailingGivesNoCommand) {
  std::filesystem::remove(server.DatabaseFile());
  // A directory in place of the file keeps the database from being opened, while the server itself
  // still answers.
  std::filesystem::create_directory(server.DatabaseFile());
  EXPECT_EQ(player.Upload().errorCode, "SERVER_FAILURE");
  EXPECT_FALSE(player.Status().clearLocalSave);

  server.Stop();
  EXPECT_EQ(player.Upload().message, "无法连接服务器");
}

}  // namespace
}  // namespace Halvenor
