/*
 * Turns the time since the last claim into cultivation, materials and training points. The last
 * claim time in the cave state is the clock: the preview reads it, and a claim pays exactly what
 * the preview computes and then moves it on. The spirit's rate raises each income past a
 * threshold, and the fairy pet's bonus is applied on top for cultivation and materials. Both ways
 * of changing the spirit spend an item first and end in the same setter.
 */
#include "economy/cave_service.h"

#include "base/date.h"
#include "base/number_format.h"
#include "base/text.h"
#include "economy/fairy_pet_service.h"
#include "economy/growth.h"
#include "economy/material_grant.h"
#include "economy/rolls.h"

namespace Halvenor::CaveService {
namespace {

struct Income {
  std::int64_t perMinute;
  /// From this rate on, the spirit raises the income by its rate in percent.
  int bonusThreshold;
  /// What a perfect spirit raises it by.
  int perfectBonusPercent = kPerfectRate;
};

// Ten minutes give 120,000. A spirit at 15% adds nothing to that, and one at 16% makes it 139,200.
constexpr Income kCultivation{
    .perMinute = kBaseCultivationPerMinute, .bonusThreshold = 16, .perfectBonusPercent = 5'100};
constexpr Income kMaterials{.perMinute = kBaseMaterialPerMinute, .bonusThreshold = 35};
constexpr Income kTrainingPoints{.perMinute = kBaseTrainingPointPerMinute, .bonusThreshold = 56};

// The pool is filled at compile time. `std::copy` returns the place after the first list, which is
// where the second one starts.
constexpr auto kCaveMaterials = [] {
  std::array<Material, kEquipmentMaterialTypes.size() + kPrimordialUpgradeMaterials.size()> pool;
  std::ranges::copy(kPrimordialUpgradeMaterials,
                    std::copy(kEquipmentMaterialTypes.begin(), kEquipmentMaterialTypes.end(), pool.begin()));
  return pool;
}();

std::int64_t Earn(const Income& income, std::int64_t minutes, int spiritRate) {
  const int bonus = spiritRate == kPerfectRate ? income.perfectBonusPercent : spiritRate;
  return ApplyPercentBonus(MultiplyCapped(income.perMinute, minutes), spiritRate >= income.bonusThreshold ? bonus : 0);
}

// A last claim of 0 means that the clock has never started. A time equal to the last claim counts
// as running, with no minutes yet.
bool IsClockRunning(const CaveState& cave, std::int64_t serverUnixSeconds) {
  return cave.lastClaimUnixSeconds > 0 && serverUnixSeconds >= cave.lastClaimUnixSeconds;
}

ActionResult SetSpiritRate(CaveState& cave, int rate) {
  cave.spiritRate = rate;
  return ActionResult::Ok(Concat("精灵 ", rate, "%"));
}

}  // namespace

CaveRewardPreview GetPreview(const PlayerState& state, std::int64_t serverUnixSeconds) {
  if (!IsClockRunning(state.cave, serverUnixSeconds)) return {};
  const std::int64_t minutes = (serverUnixSeconds - state.cave.lastClaimUnixSeconds) / kSecondsPerMinute;
  const int rate = state.cave.spiritRate;
  const std::int64_t trainingPoints = Earn(kTrainingPoints, minutes, rate);
  // The training points are divided by the greatest number of skills, not by those learned, so
  // learning another skill does not lower the share of the rest. The division drops the remainder.
  return {.minutes = minutes,
          .cultivation = FairyPetService::ApplyCaveCultivationBonus(state, Earn(kCultivation, minutes, rate)),
          .materialCount = FairyPetService::ApplyCaveMaterialBonus(state, Earn(kMaterials, minutes, rate)),
          .trainingPoints = trainingPoints,
          .perSkillTrainingPoints = trainingPoints / SkillRuleService::kMaxLearnedSkillCount};
}

CaveActionResult TryClaim(PlayerState& state, std::int64_t serverUnixSeconds, Random& random) {
  // A time of zero must not be stored, because it would read as a clock that never started.
  if (serverUnixSeconds <= 0) return {ActionResult::Fail("境界不足")};
  if (!IsClockRunning(state.cave, serverUnixSeconds)) {
    state.cave.lastClaimUnixSeconds = serverUnixSeconds;
    return {{.succeeded = false, .stateChanged = true, .message = "暂无收益"}};
  }
  const CaveRewardPreview income = GetPreview(state, serverUnixSeconds);
  // Nothing is moved on here, so the seconds so far still count towards the first minute.
  if (income.minutes == 0) return {ActionResult::Fail("暂无收益")};
  const std::vector<MaterialAmount> materials = SplitRandomly(random, kCaveMaterials, income.materialCount);
  // Checked before anything is paid: with a full bag the income stays due. The random split has
  // been drawn by then, so a later try may divide the materials differently.
  if (!state.inventory.CanAddMaterialRewards(materials)) return {ActionResult::Fail("背包空间不足")};

  state.cultivation += income.cultivation;
  const MaterialGrant grant = GrantMaterials(state.inventory, materials);
  // Without a learned skill no points are paid, yet the clock below moves on all the same.
  const bool trained = state.skills.AddTrainingPointsToLearnedSkills(income.perSkillTrainingPoints) > 0;
  // Adds the paid minutes instead of storing the current time. From 1,000 to 1,150 seconds two
  // minutes are paid and the clock moves to 1,120, which keeps 30 seconds.
  state.cave.lastClaimUnixSeconds += income.minutes * kSecondsPerMinute;
  return {ActionResult::Ok("领取成功"),
          Concat("获得修为 ", FormatNumber(income.cultivation), "\n获得装备材料：", Join(grant.texts, "、"), '\n',
                 trained ? Concat("已学功法修炼点 每本 +", FormatNumber(income.perSkillTrainingPoints))
                         : "未学习功法，修炼点未发放")};
}

ActionResult TryRerollSpirit(PlayerState& state, Random& random) {
  // Comes before the item is taken, so that a perfect spirit cannot use one up or be rolled away.
  if (state.cave.spiritRate == kPerfectRate) return ActionResult::Fail("精灵已锁定");
  if (!state.inventory.TryRemoveTool(kCaveSpiritItemId)) return ActionResult::Fail("精灵不足");
  // The roll gets the number of rerolls before this one, so the count goes up afterwards.
  const int rate = SkillRuleService::RollGatedPerfectRate(random, state.cave.spiritRerollCount);
  state.cave.spiritRerollCount += 1;
  return SetSpiritRate(state.cave, rate);
}

// Leaves the reroll count as it is, since nothing is rolled.
ActionResult TryUsePerfectSpiritItem(PlayerState& state) {
  if (state.cave.spiritRate == kPerfectRate) return ActionResult::Fail("精灵已锁定");
  if (!state.inventory.TryRemoveTool(kCaveSpirit100PercentItemId)) return ActionResult::Fail("精灵100%不足");
  return SetSpiritRate(state.cave, kPerfectRate);
}

std::string BuildMaterialPoolSummary(int namesPerLine) {
  std::string text;
  int position = 0;
  for (const Material material : kCaveMaterials) {
    // The separator goes before each name but the first. With three names a line, positions 3, 6
    // and 9 start new lines. The `max` keeps a count of zero from dividing by zero.
    if (position > 0) text += position % std::max(1, namesPerLine) == 0 ? "\n" : "、";
    text += material.DisplayName();
    ++position;
  }
  return text;
}

}  // namespace Halvenor::CaveService
