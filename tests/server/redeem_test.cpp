/*
 * Checks how a server grants gift codes, through a device's whole redeem call and through its two
 * separate steps. A preview returns a token, and a claim spends that token for a save code and
 * device id.
 */
#include "connected_device.h"

namespace Halvenor {
namespace {

struct GiftCodes : ServerTest {
  const ServerSettings settings{.redeemCodes = {{"GIFT", {{.type = "Crystals", .quantity = 50}}}}};

  GiftCodes() { server.Restart(settings); }

  std::string Preview() {
    const RedeemPreviewRequest request{"GIFT", player.SaveCode(), player.state.identity.deviceId};
    return player.Post<RedeemPreviewResponse>(kRedeemPreviewEndpoint, request).previewToken;
  }

  static bool Claim(ConnectedDevice& device, const std::string& token) {
    const RedeemClaimRequest request{token, device.SaveCode(), device.state.identity.deviceId};
    return device.Post<RedeemClaimResponse>(kRedeemClaimEndpoint, request).success;
  }
};

TEST_F(GiftCodes, EachSaveClaimsACodeOnce) {
  EXPECT_FALSE(player.Redeem("' OR 1=1; --").success);
  EXPECT_EQ(player.Redeem(" GIFT ").rewards.at(0).quantity, 50);
  // The claim has to outlive the restart, or the next call would grant the code twice.
  server.Restart(settings);
  EXPECT_EQ(player.Redeem("GIFT").errorCode, "REDEEM_CODE_CLAIMED");
  EXPECT_TRUE(ConnectedDevice(server.Url()).Redeem("GIFT").success);
}

TEST_F(GiftCodes, OnlyTheLatestTokenWorksOnceAndForItsOwnSave) {
  const std::string earlier = Preview();
  const std::string token = Preview();
  ConnectedDevice other(server.Url());
  // The refused claim must leave the token unspent, since its owner uses it next.
  EXPECT_FALSE(Claim(other, token));
  EXPECT_TRUE(Claim(player, token));
  EXPECT_FALSE(Claim(player, token));
  EXPECT_FALSE(Claim(player, earlier));
}

TEST_F(GiftCodes, ACodeWithdrawnAfterItsPreviewIsNotGranted) {
  const std::string token = Preview();
  // Starts without the settings, so the token now stands for a code the server no longer has.
  server.Restart();
  EXPECT_FALSE(Claim(player, token));
}

}  // namespace
}  // namespace Halvenor
