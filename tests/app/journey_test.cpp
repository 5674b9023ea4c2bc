/*
 * Plays long stretches of the game through its buttons and checks the outcome both on the screen
 * and in the save that a restart would load. Clicks drive the running game, simulated waits let
 * fights, caves and daily limits advance, and the saved state is read back between steps. The
 * steps within a test build on each other: rewards, open panels and the clock carry over, so
 * moving one can break those after it.
 */
#include <fstream>

#include "app/connected_game.h"
#include "base/date.h"
#include "base/text.h"

namespace Halvenor {
namespace {

constexpr std::string_view kBook = "tool:SkillBook:XingHePo:50";

RedeemRewardGrant ToolGrant(std::string_view itemId, std::int64_t quantity) {
  return {"InventoryItem", static_cast<int>(InventoryCategory::Tool), std::string(itemId), quantity};
}

// Needs the backpack open. Where the quantity dialog appears, the whole stack is used, so 100
// upgrade packages go in one call; without the dialog the first click on the use button is all
// there is.
void Use(ConnectedGame& game, std::string_view itemId) {
  game.Play({"ToolTabButton", Concat("Item_", itemId), "BackpackPanel/Panel/UseButton"});
  if (game.IsVisible("UseItemDialog")) game.Play({"UseItemDialog/Panel/MaxButton", "UseItemDialog/Panel/UseButton"});
}

TEST_F(Journey, ANewPlayerTriesEverythingAndFindsItAllAfterARestart) {
  // The gift stands in for hours of drops.
  server.Restart({.redeemCodes = {{"GIFT", {ToolGrant(kBook, 1), ToolGrant(kUpgradePackageItemId, 100)}}}});
  Start();
  // Nothing may go over the network before the player has accepted the consent dialog.
  EXPECT_TRUE(game->http.Requests().empty());
  game->Play({"AcceptButton"});
  game->Name("青");
  // One character is below the minimum of two, and the dialog stays open for the next name, which
  // has exactly two.
  EXPECT_TRUE(game->Shows("名字需要2-8个中文、英文或数字"));
  game->Name("青岚");
  EXPECT_EQ(game->TextAt("NameInfo"), "青岚");

  // Steps are numbered from 0, so four ascents end at index 3.
  for (int step = 0; step < 4; ++step) game->Play({"AscendButton"});
  EXPECT_EQ(game->Saved().realm.index, 3);

  game->Play({"Entry_坊市", "RewardSlot_0/ClaimButton", "MarketPanel/Panel/CloseButton"});
  EXPECT_EQ(game->TextAt("CrystalText"), "晶石 1亿");
  game->Play({"AscendButton"});

  // Serves two checks: the cultivation gained by the fight, and further down the equipment changed
  // by the upgrade.
  const PlayerState beforeFight = game->Saved();
  game->Play({"Entry_地图", "MapPanel/Panel/ChallengeButton"});
  game->Wait(10s);
  EXPECT_GT(game->Saved().cultivation, beforeFight.cultivation);
  game->TapOutside();

  game->Play({"SettingsButton"});
  game->Fill("RedeemCodeInput", "GIFT");
  game->Play({"RedeemButton", "SettingsDialog/Panel/CloseButton", "Entry_背包"});
  Use(*game, kUpgradePackageItemId);
  EXPECT_EQ(CountTool(game->Saved(), kUpgradePackageItemId), 0);
  Use(*game, kBook);
  EXPECT_TRUE(game->Saved().skills.HasLearnedSkill("XingHePo"));

  game->Play({"BackpackPanel/Panel/CloseButton", "Entry_人物", "EquipmentPanel/Panel/UpgradeButton"});
  EXPECT_NE(game->Saved().equipment, beforeFight.equipment);

  game->Play({"EquipmentPanel/Panel/CloseButton", "LotteryButton", "DrawTenButton"});
  EXPECT_TRUE(game->Shows("抽奖成功"));
  EXPECT_EQ(game->Saved().lottery.Counters().lotteryDrawCount, 10);
  // The refusal of an eleventh draw shows that the ten-draw took the last tickets.
  game->Play({"DrawOneButton"});
  EXPECT_TRUE(game->Shows("抽奖券不足"));

  const std::int64_t crystals = game->Saved().crystals;
  game->Play({"LotteryPanel/Panel/CloseButton", "Entry_背包", "MaterialTabButton"});
  const auto cells = game->driver.Dump();
  // What the draws and fights gave is random, so the test sells whichever item comes first in the
  // tab. The iterator and the path clicked below point into the dump, which must therefore stay
  // alive.
  const auto material = std::ranges::find_if(
      cells, [](const ScreenObject& cell) { return cell.path.find("/Item_") != std::string::npos; });
  ASSERT_NE(material, cells.end());
  game->Play({material->path, "BackpackPanel/Panel/SellAllButton", "ConfirmSellDialog/Panel/ConfirmButton"});
  EXPECT_GT(game->Saved().crystals, crystals);

  // The first claim starts the cave's clock.
  game->Play({"BackpackPanel/Panel/CloseButton", "Entry_洞府", "CavePanel/Panel/ClaimButton"});
  const std::int64_t cultivation = game->Saved().cultivation;
  game->Wait(3600s);
  game->Play({"CavePanel/Panel/ClaimButton", "CavePanel/Panel/CloseButton"});
  EXPECT_GT(game->Saved().cultivation, cultivation);

  // The texts of the whole screen are compared with those after a restart, so passing messages
  // need time to go first.
  game->Wait(2s);
  const auto profile = game->ScreenTexts();
  const PlayerState before = game->Saved();
  // Replacing the game destroys the old one first, which makes its last save, and only then builds
  // the new one on the same directory. Whatever is to be compared must be copied out before this.
  Start();
  EXPECT_EQ(game->ScreenTexts(), profile);
  EXPECT_EQ(game->Saved().inventory, before.inventory);
  game->Play({"Entry_功法"});
  EXPECT_TRUE(game->Shows("星河破"));
}

class SecretRealms : public Journey {
 protected:
  /// The clocks start at noon in Beijing.
  static constexpr Duration kMidnight = 12 * kSecondsPerHour * 1s;

  // Takes a time since startup, on the scale of kMidnight; the game's clock was set to the
  // server's when the run began. The time must still lie ahead, or the wait would be negative.
  void WaitUntil(Duration time) { game->Wait(time - game->clock.SinceStartup()); }

  // Leaves the battle panel open and the automatic fight switched on, so that a caller can watch
  // it go on; Leave closes it.
  void FightAutomatically(std::string_view entry, std::string_view card, Duration duration) {
    game->Play({entry, card, "OriginLandBattlePanel/Panel/AutoChallengeButton"});
    game->Wait(duration);
  }

  void Leave() { game->Play({"OriginLandBattlePanel/Panel/CloseButton"}); }
};

TEST_F(SecretRealms, AllFourArePlayedAcrossMidnight) {
  // The steps up to the wait for midnight take well under the 92 seconds that this leaves them.
  serverClock.Advance(kMidnight - 100s);
  PlayerState player = Champion();
  // Four seconds of the daily limit are left, so the six-second fight below runs into its end.
  player.phantomForest = {.usedSecondsToday = kPhantomForestDailyLimitSeconds - 4, .resetDate = 20260601};
  GiveTool(player, kCultivationBoost10xCardItemId);
  GiveTool(player, kCultivationBoost30xCardItemId, 3);
  Start(player);

  // Gives the cultivation that one challenge adds to the save, so that the gain with a boost can
  // be compared with the plain one.
  const auto sanctumReward = [&] {
    const std::int64_t before = game->Saved().cultivation;
    game->Play({"Entry_秘境", "CultivationSanctumButton", "OriginLandBattlePanel/Panel/ChallengeButton"});
    game->Wait(5s);
    Leave();
    return game->Saved().cultivation - before;
  };
  const std::int64_t plainReward = sanctumReward();
  ASSERT_GT(plainReward, 0);
  game->Play({"Entry_背包"});
  Use(*game, kCultivationBoost10xCardItemId);
  Use(*game, kCultivationBoost30xCardItemId);
  // A card with another multiplier needs a confirmation, so until then the tenfold boost stays.
  // Afterwards three cards of an hour each give the 03:00:00 shown.
  EXPECT_EQ(game->Saved().boost.Multiplier(), 10);
  game->Play({"ConfirmSellDialog/Panel/ConfirmButton"});
  // The confirmation keeps the quantity that was chosen, and drops what was left of the other card.
  EXPECT_TRUE(game->Shows("使用成功 30倍修为加成 剩余03:00:00"));
  EXPECT_EQ(CountTool(game->Saved(), kCultivationBoost30xCardItemId), 0);
  game->Play({"BackpackPanel/Panel/CloseButton"});
  EXPECT_EQ(sanctumReward(), 30 * plainReward);

  FightAutomatically("Entry_禁地", "PhantomForestButton", 6s);
  EXPECT_TRUE(game->Shows("今日禁地时间已用完"));
  EXPECT_EQ(game->Saved().phantomForest.RemainingSecondsToday(), 0);
  Leave();
  game->Play({"Entry_禁地"});
  EXPECT_FALSE(game->IsInteractable("PhantomForestButton"));
  game->TapOutside();

  FightAutomatically("Entry_秘境", "JiukuiXianxuButton", 5s);
  Leave();
  EXPECT_GT(game->Saved().jiukuiXianxu.CurrentLayer(), 1);

  // Three clicks of 0.4 seconds and a fight of 5 end 1.8 seconds before midnight, so the layer is
  // still the old day's. The panel then stays open across midnight, to show that the reset also
  // stops a running automatic fight.
  WaitUntil(kMidnight - 8s);
  FightAutomatically("Entry_秘境", "OriginLandButton", 5s);
  EXPECT_GT(game->Saved().originLand.CurrentLayer(), 1);
  WaitUntil(kMidnight + 5s);
  EXPECT_TRUE(game->Shows("秘境已刷新"));
  EXPECT_EQ(game->TextAt("OriginLandBattlePanel/Panel/AutoChallengeButton"), "自动挑战");
  EXPECT_EQ(game->Saved().originLand.CurrentLayer(), 1);
  Leave();

  game->Play({"Entry_秘境"});
  EXPECT_TRUE(game->Shows("秘境已刷新"));
  EXPECT_EQ(game->Saved().jiukuiXianxu.CurrentLayer(), 1);
  game->TapOutside();
  FightAutomatically("Entry_禁地", "PhantomForestButton", 3s);
  // Counting began again from zero at midnight; otherwise the used-up limit would have kept the
  // fight from starting.
  EXPECT_EQ(game->Saved().phantomForest.usedSecondsToday, 3);
}

TEST_F(Journey, EveryToolReachesItsService) {
  // Pairs each tool with a check of the save right after its use. The order matters: the pet's
  // stage 6 is checked before the next token raises it to 7, and the break-limit token comes last
  // because it resets the realm and prepares the first refusal below.
  const auto tools = std::to_array<std::pair<std::string_view, bool (*)(const PlayerState&)>>({
      {kEquipmentSoul100PercentItemId, [](const PlayerState& s) { return s.equipment.compatibilityRate == 100; }},
      {kCaveSpirit100PercentItemId, [](const PlayerState& s) { return s.cave.spiritRate == 100; }},
      {kBookSpirit100PercentItemId, [](const PlayerState& s) { return s.skills.releaseRate == 100; }},
      {kFairyPetStage6TokenItemId, [](const PlayerState& s) { return s.fairyPet.stage == 6; }},
      {kFairyPetStage7TokenItemId, [](const PlayerState& s) { return s.fairyPet.stage == 7; }},
      {kGuardQuality7TokenItemId, [](const PlayerState& s) { return s.guard != GuardState{}; }},
      {kBreakLimitRealmTokenItemId,
       [](const PlayerState& s) {
         // The champion climbed on the normal path, so each step is refunded once and no special stage at all.
         std::int64_t refund = 0;
         // Both ends count: steps 0 to 370 are 371 refunds.
         for (int index = 0; index <= Champion().realm.index; ++index) {
           refund += ShippedTables().realms.GetStep(index)->requiredCultivation;
         }
         return s.realm == RealmState{.pathMode = RealmPathMode::BreakLimit} &&
                s.cultivation == PlayerState::kInitialCreateNameCultivation + refund;
       }},
  });
  const auto refusals = std::to_array<std::pair<std::string_view, std::string_view>>({
      {kExtremeRealmTokenItemId, "已使用破限者"},
      {kBookSpiritItemId, "请在功法界面点击书灵使用"},
      {kCaveSpiritItemId, "请在洞府界面点击精灵使用"},
      {kLotteryTicketItemId, "请在抽奖界面使用"},
      {kEquipmentSoulItemId, "该道具暂时不能使用"},
  });
  PlayerState player = Champion();
  for (const auto& [id, worked] : tools) GiveTool(player, id);
  for (const auto& [id, message] : refusals) GiveTool(player, id);
  Start(player);
  game->Play({"Entry_背包"});

  for (const auto& [id, worked] : tools) {
    Use(*game, id);
    const PlayerState saved = game->Saved();
    EXPECT_TRUE(worked(saved) && CountTool(saved, id) == 0) << id;
  }
  const PlayerState before = game->Saved();
  for (const auto& [id, message] : refusals) {
    Use(*game, id);
    EXPECT_TRUE(game->Shows(message)) << id;
  }
  // Comparing the whole state shows that the refused tools were not used up and changed nothing
  // else.
  EXPECT_EQ(game->Saved(), before);
}

TEST_F(Journey, ANameThatCouldNotBeSavedCanBeTriedAgain) {
  Start();
  game->Play({"AcceptButton"});
  std::filesystem::remove_all(directory.Root());
  // A plain file in its place keeps the directory from being created again, so the save has to
  // fail.
  std::ofstream(directory.Root()) << "a file where the directory was";
  game->Name("青岚");
  EXPECT_THAT(game->TextAt("CreateNameDialog/Panel/MessageText"), testing::HasSubstr("失败"));
  EXPECT_FALSE(game->IsVisible("ProfilePanel"));

  std::filesystem::remove(directory.Root());
  // A different name shows that nothing of the failed attempt remains, and the cultivation below
  // that the starting amount was given once, not twice.
  game->Name("凌霄");
  EXPECT_EQ(game->TextAt("NameInfo"), "凌霄");
  EXPECT_EQ(game->Saved().identity.playerName, "凌霄");
  EXPECT_EQ(game->Saved().cultivation, PlayerState::kInitialCreateNameCultivation);
}

}  // namespace
}  // namespace Halvenor
