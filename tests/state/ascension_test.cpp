/*
 * Runs the ascension and cultivation boost services on a PlayerState and checks exact messages,
 * costs and leftovers. The ascension tests pass in a small realm table whose sums can be worked
 * out by hand. The boost test is one sequence: card uses change the inventory and the expiry that
 * later checks start from, so its steps can't be reordered.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "state/cultivation_boost_service.h"
#include "state/realm_ascension_service.h"
#include "support/sample_players.h"

namespace Halvenor {
namespace {

using namespace RealmAscensionService;

/// Three realms whose step i costs 10 × (i + 1) and gives attributes of 100 × (i + 1).
RealmConfig ThreeRealms() {
  RealmConfig config;
  for (int i = 0; i < 12; ++i) {
    // Integer division puts four steps in a realm, so the realms end at indexes 3, 7 and 11, with
    // costs of 40, 80 and 120.
    config.steps.push_back({.index = i,
                            .displayRealmName = Concat("境", i / 4),
                            .displayName = Concat("阶", i),
                            .requiredCultivation = 10 * (i + 1),
                            .attributeIncrease = 100 * (i + 1)});
  }
  return config;
}

TEST(Ascension, EachPathClimbsToTheTopAndKnowsWhatItSpent) {
  struct Case {
    RealmPathMode path;
    int ascensions;
    std::int64_t spent;
    std::int64_t holyPower;
    std::string_view lastName;
  };
  const RealmConfig config = ThreeRealms();
  // The twelve steps cost 10 + 20 + ... + 120 = 780. The other two paths ascend once more per
  // realm: Extreme pays the realm's last cost again, 40 + 80 + 120 = 240, and BreakLimit pays
  // three times that, 720.
  for (const Case& climb :
       {Case{RealmPathMode::Normal, 12, 780, 0, "阶11"}, Case{RealmPathMode::Extreme, 15, 780 + 240, 9, "境2 极"},
        Case{RealmPathMode::BreakLimit, 15, 780 + 720, 18, "境2 破"}}) {
    PlayerState state{.cultivation = 5000, .realm = {.pathMode = climb.path}};
    for (int i = 0; i < climb.ascensions; ++i) {
      ASSERT_EQ(TryAscend(state, config).FloatingMessage(), "升境成功");
      EXPECT_EQ(CalculateSpentCultivation(state, config), 5000 - state.cultivation);
      EXPECT_EQ(state.realm.magicDefense, 100 * (state.realm.index + 1));
    }
    EXPECT_EQ(TryAscend(state, config).FloatingMessage(), "已达最高境界");
    EXPECT_EQ(state.cultivation, 5000 - climb.spent);
    EXPECT_EQ(state.realm.holyPower, climb.holyPower);
    EXPECT_EQ(GetCurrentDisplayName(state, config), climb.lastName);
  }
}

TEST(Ascension, ARefusalChangesNothing) {
  const RealmConfig config = ThreeRealms();
  // Index 7 ends the second realm, so the next BreakLimit ascension costs 3 × 80 = 240 and keeps
  // the index at 7. The player is one point short.
  PlayerState state{.cultivation = 239, .realm = {.index = 7, .pathMode = RealmPathMode::BreakLimit}};
  const PlayerState before = state;
  EXPECT_EQ(TryAscend(state, config).FloatingMessage(), "修为不足");
  EXPECT_EQ(TryGetNextRequiredCultivation(state, config), 240);
  EXPECT_EQ(TryGetNextTargetIndex(state, config), 7);
  EXPECT_EQ(TryAscend(state, {}).FloatingMessage(), "境界配置缺失");
  EXPECT_EQ(state, before);

  // One past the last index, 11: a full table without the player's step is reported like an empty
  // one.
  state.realm.index = 12;
  EXPECT_EQ(TryAscend(state, config).FloatingMessage(), "境界配置缺失");
}

TEST(Boost, TheSameCardExtendsAndAnotherReplacesOnlyWhenConfirmed) {
  using namespace CultivationBoostService;
  constexpr std::int64_t kNow = 1'000'000;
  PlayerState state;
  GiveTool(state, kCultivationBoost30xCardItemId, 2);
  GiveTool(state, kCultivationBoost10xCardItemId, 2);
  const InventorySlotView thirty = *state.inventory.TryGetInventorySlot(0);
  const InventorySlotView ten = *state.inventory.TryGetInventorySlot(1);
  state.boost.SetCultivationBoost(30, kNow + 1200);

  EXPECT_EQ(TryUseCard(state, thirty, 1, 0, false).message, "无法获取服务器时间，请稍后重试");
  // Only two cards are held, so 99 is cut to 2: 2 × 3600 s on top of the 1200 s left gives 8400 s,
  // or 02:20:00.
  EXPECT_EQ(TryUseCard(state, thirty, 99, kNow, false).message, "使用成功 30倍修为加成 剩余02:20:00");
  EXPECT_EQ(TryUseCard(state, thirty, 1, kNow, false).message, "道具不足");
  EXPECT_EQ(TryUseCard(state, ten, 1, kNow, false).message, "当前为30倍，剩余02:20:00\n是否确认替换为10倍？");
  // A quantity of 0 still uses one card, as the count below drops from 2 to 1.
  EXPECT_TRUE(TryUseCard(state, ten, 0, kNow, true).succeeded);
  EXPECT_EQ(CountTool(state, ten.itemId), 1);

  // The replacement runs 3600 s from kNow and drops the old 02:20:00; the boost is already over at
  // its expiry second.
  EXPECT_EQ(BuildStatusText(state, kNow + 3599), "修为加成：10倍  剩余 00:00:01");
  EXPECT_EQ(BuildStatusText(state, kNow + 3600), "修为加成：无");
  EXPECT_EQ(BuildStatusText(state, 0), "修为加成：等待服务器时间");
  EXPECT_EQ(GetActiveMultiplier(state, 0), 1);
}

}  // namespace
}  // namespace Halvenor
