#include <gtest/gtest.h>

#include "catalog/inventory_rule_service.h"
#include "catalog/skill_rule_service.h"
#include "support/scripted_random.h"

namespace Halvenor {
namespace {

using enum InventoryCategory;

TEST(ItemIds, FollowTheGrammarAndHaveNames) {
  struct Case {
    InventoryCategory category;
    std::string_view id;
    bool valid;
    std::string_view name;
  };
  const Case cases[] = {
      {Tool, "tool:LotteryTicket", true, "抽奖券"},
      {Tool, " tool:LotteryTicket", false, "tool:LotteryTicket"},
      {Tool, "tool:SkillBook:XingHePo", true, "星河破"},
      {Tool, "tool:SkillBook: XingHePo : +55 ", true, "星河破"},
      {Tool, "tool:SkillBook:XingHePo:0", false, "tool:SkillBook:XingHePo:0"},
      {Tool, "tool:SkillBook:XingHePo:101", false, "tool:SkillBook:XingHePo:101"},
      {Tool, "tool:SkillBook:XingHePo:", false, "tool:SkillBook:XingHePo:"},
      {Tool, "tool:SkillBook:Nothing:5", false, "tool:SkillBook:Nothing:5"},
      {Tool, "material:FusionStone", false, "material:FusionStone"},
      {Material, "material:AncientFireSource", true, "荒古火源"},
      {Material, " material:FusionStone", false, "material:FusionStone"},
      {Material, " material:drop:HongmengSoul\u3000", true, "鸿蒙魂"},
      {Herb, " 九叶草 ", true, "九叶草"},
      {Herb, "\u3000", false, ""},
      {InventoryCategory{3}, "tool:LotteryTicket", false, "tool:LotteryTicket"},
  };
  for (const Case& item : cases) {
    EXPECT_EQ(InventoryRuleService::IsValidItem(item.category, item.id), item.valid) << item.id;
    EXPECT_EQ(InventoryRuleService::GetItemDisplayName(item.category, item.id), item.name);
  }
}

TEST(ItemIds, ABookCarriesItsSkillAndRate) {
  const std::string id = InventoryRuleService::GetSkillBookItemId(" XingHePo ", 137);
  EXPECT_EQ(id, "tool:SkillBook:XingHePo:100");
  EXPECT_EQ(InventoryRuleService::TryGetSkillBookInfo(id)->skillId, "XingHePo");
  EXPECT_EQ(InventoryRuleService::TryGetSkillBookInfo(id)->trainingRate, 100);
  EXPECT_EQ(InventoryRuleService::TryGetSkillBookInfo("tool:SkillBook:XingHePo")->trainingRate, 0);
}

TEST(SkillRules, PointsTurnIntoRanksUpToTheCeiling) {
  const std::pair<TrainingProgress, TrainingProgress> cases[] = {
      {{0, 199}, {0, 199}},
      {{0, 750}, {2, 50}},
      {{7, 200'000}, {8, 100'000}},
      {{-3, -5}, {0, 0}},
      {{12, INT64_MAX}, {8, 100'000}},
  };
  for (const auto& [before, after] : cases) EXPECT_EQ(SkillRuleService::NormalizeTrainingProgress(before), after);
}

TEST(SkillRules, ARerollIsPerfectOnlyByItsCount) {
  constexpr std::int64_t kLastDrawBelowPerfect = 14'089'999;
  ScriptedRandom random{kLastDrawBelowPerfect + 1, 100, kLastDrawBelowPerfect, 99, 0, 15};
  EXPECT_EQ(SkillRuleService::RollRate(random), 100);
  EXPECT_EQ(SkillRuleService::RollGatedPerfectRate(random, 9'998), 99);
  EXPECT_EQ(SkillRuleService::RollGatedBookSpiritRate(random, 14'998), 15);
  EXPECT_EQ(SkillRuleService::RollGatedPerfectRate(random, 9'999), 100);
  EXPECT_EQ(SkillRuleService::RollGatedBookSpiritRate(random, 14'999), 100);
}

}  // namespace
}  // namespace Halvenor
