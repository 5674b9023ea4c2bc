/*
 * Rolls, levels and prices the player's guard, and turns it into combat stats and display texts.
 * Constant tables drive the work: a reroll pays crystals, raises the reroll count, then takes
 * quality and attributes either from the pity rule for that exact count or from weighted rolls.
 * The outcome lives in `state.guard`, and stats and texts are worked out from its quality, level
 * and attribute types on each call, so no computed value has to be kept in step. Actions make
 * their checks before they change the guard.
 */
#include "economy/guard_service.h"

#include "base/number_format.h"
#include "base/text.h"
#include "economy/growth.h"
#include "economy/rolls.h"

namespace Halvenor::GuardService {
namespace {

constexpr double kLevelAttributeMultiplier = 1.5;
constexpr double kLevelCostMultiplier = 1.2;
constexpr int kPercentPerQualityOrLevel = 50;

constexpr std::array<std::string_view, GuardState::kMaxQuality + 1> kQualityNames{
    "暂无护卫",  "一品·青芽", "二品·翠羽", "三品·流云", "四品·惊风",
    "五品·惊鸿", "六品·沧澜", "七品·凌霄", "八品·苍冥", "九品·鸿蒙"};

// The chances in 10,000 of quality 1, 2, ... and of one, two, ... attributes.
constexpr std::array kQualityWeights{5500, 2500, 1200, 500, 200, 70, 20, 8, 2};
// The weights add up to 10,000, so the last entry makes all seven attributes a 0.2% roll. There
// must not be more entries than rows in `kAttributes`, since the attributes are drawn from a pool
// with one entry per row.
constexpr std::array kAttributeCountWeights{5000, 2800, 1400, 500, 200, 80, 20};

/// An attribute is either a flat stat, with its base for each quality, or a percent.
struct Attribute {
  GuardAttributeType type;
  std::string_view displayName;
  // Also tells the two sorts of row apart: readers test this for null and otherwise go through
  // `percent`, so a row must set one of them.
  FlatStat flatStat = nullptr;
  std::int64_t base = 0;
  int CombatPercents::* percent = nullptr;
};

constexpr std::array<Attribute, GuardState::kMaxAttributeCount> kAttributes{{
    {GuardAttributeType::PhysicalAttack, "物攻", &EquipmentStats::physicalAttack, 100'000},
    {GuardAttributeType::MagicAttack, "法攻", &EquipmentStats::magicAttack, 100'000},
    {GuardAttributeType::PhysicalDefense, "物防", &EquipmentStats::physicalDefense, 50'000},
    {GuardAttributeType::MagicDefense, "法防", &EquipmentStats::magicDefense, 50'000},
    {GuardAttributeType::Life, "生命", &EquipmentStats::life, 300'000},
    {.type = GuardAttributeType::FinalDamage,
     .displayName = "最终伤害",
     .percent = &CombatPercents::finalDamagePercent},
    {.type = GuardAttributeType::CriticalDamage,
     .displayName = "暴击伤害",
     .percent = &CombatPercents::criticalDamagePercent},
}};

/// The reroll with this number gives this quality with all seven attributes.
struct GuardPityRule {
  std::int64_t count;
  int quality;
};

// Must stay sorted by `count`, because the status text finds the next rule with a binary search.
constexpr auto kPityRules = std::to_array<GuardPityRule>({
    {.count = 50, .quality = 1},
    {.count = 150, .quality = 2},
    {.count = 300, .quality = 3},
    {.count = 1'000, .quality = 4},
    {.count = 5'000, .quality = 5},
    {.count = 8'000, .quality = 6},
    {.count = 500'000, .quality = 7},
    {.count = 2'000'000, .quality = 8},
    {.count = 10'000'000, .quality = 9},
});

struct QualityToken {
  std::string_view itemId;
  int quality;
};

constexpr auto kQualityTokens = std::to_array<QualityToken>({
    {.itemId = kGuardQuality7TokenItemId, .quality = 7},
    {.itemId = kGuardQuality8TokenItemId, .quality = 8},
    {.itemId = kGuardQuality9TokenItemId, .quality = 9},
});

constexpr auto kBaseUpgradeCosts = std::to_array<MaterialAmount>({
    {DropMaterialType::BodyTemperingSpiritLiquid, 15},
    {DropMaterialType::SpiritGatheringHolyLiquid, 22},
    {DropMaterialType::QiNurturingDaoLiquid, 40},
    {DropMaterialType::OriginStabilizingImmortalLiquid, 55},
    {DropMaterialType::MarrowCleansingDivineLiquid, 80},
    {DropMaterialType::HolySoulEmperorLiquid, 100},
});

// Dereferences the lookup without a null test, so a type that a guard can hold needs a row in
// `kAttributes`.
const Attribute& AttributeRow(GuardAttributeType type) { return *FindRow(kAttributes, &Attribute::type, type); }

std::vector<GuardAttributeType> AttributePool() {
  std::vector<GuardAttributeType> pool(kAttributes.size());
  std::ranges::transform(kAttributes, pool.begin(), &Attribute::type);
  return pool;
}

/// A position in `weights`, counted from 1.
int RollByWeight(Random& random, std::span<const int> weights) {
  // The roll refers to the chosen element inside `weights`, so its address minus the start of the
  // span is its index; a reference to a copy would make the subtraction meaningless. Picking 2500
  // from the quality weights gives index 1, hence quality 2.
  return static_cast<int>(&RollWeighted(random, weights, std::identity{}) - weights.data()) + 1;
}

std::vector<GuardAttributeType> RollAttributes(Random& random) {
  std::vector<GuardAttributeType> pool = AttributePool();
  // The count is rolled first and fixes the vector's size; the loop then overwrites each
  // placeholder with a draw from the local pool.
  std::vector<GuardAttributeType> attributes(static_cast<std::size_t>(RollByWeight(random, kAttributeCountWeights)));
  for (GuardAttributeType& attribute : attributes) attribute = TakeRandom(random, pool);
  return attributes;
}

// Quality scales the base linearly and level scales it by powers of 1.5, rounded down. For 物攻 at
// quality 3 and level 2, 100,000 × 3 × 2.25 gives 675,000.
std::int64_t GetFlatAttributeValue(const Attribute& attribute, const GuardState& guard) {
  return FloorCapped(Grow(attribute.base * guard.Quality(), kLevelAttributeMultiplier, guard.level));
}

// The type plays no part, so the percent attributes of one guard share a value: quality 3 at level
// 2 gives (3 + 2) × 50 = 250%.
int GetPercentAttributeValue(const GuardState& guard) {
  return (guard.Quality() + guard.level) * kPercentPerQualityOrLevel;
}

}  // namespace

std::string_view GetQualityName(int quality) {
  // The clamp keeps the index inside the table, so the row can be dereferenced directly; a quality
  // of 12 reads as 9.
  return *RowAt(kQualityNames, std::clamp(quality, 0, GuardState::kMaxQuality));
}

GuardActionResult TryReroll(PlayerState& state, Random& random) {
  GuardState& guard = state.guard;
  if (guard.Locked()) return ActionResult::Fail("满词条已锁定，请先解锁");
  if (state.crystals < kRerollCrystalCost) return ActionResult::Fail("晶石不足，刷新失败");

  state.crystals -= kRerollCrystalCost;
  // Raised before the lookup, which matches the count exactly: the 50th reroll meets the first
  // rule and the 51st is an ordinary roll again. A larger increment could step over a rule.
  guard.rerollCount += 1;
  const GuardPityRule* pity = FindRow(kPityRules, &GuardPityRule::count, guard.rerollCount.Value());
  // A pity rule sets the quality outright, not as a minimum, and that reroll draws no random
  // numbers.
  const int quality = pity != nullptr ? pity->quality : RollByWeight(random, kQualityWeights);
  // The lock takes hold only on a roll of all seven attributes.
  guard.SetGuardRoll(quality, pity != nullptr ? AttributePool() : RollAttributes(random), /*locked=*/true);
  return ActionResult::Ok(Concat("刷新成功：", GetQualityName(quality), guard.Locked() ? "（满词条已锁定）" : ""));
}

GuardActionResult TryUnlock(PlayerState& state) {
  if (!state.guard.Locked()) return ActionResult::Fail("当前未锁定");
  state.guard.UnlockGuard();
  return ActionResult::Ok("解锁成功");
}

GuardActionResult TryUpgrade(PlayerState& state) {
  if (!state.guard.HasGuard()) return ActionResult::Fail("请先刷新护卫");
  if (state.guard.level == GuardState::kMaxLevel) return ActionResult::Fail("护卫已满级");
  // The removal is both the last check and the payment, so it follows the tests for a guard and
  // for the top level. The price must be read before the level rises.
  if (!state.inventory.TryRemoveMaterials(GetUpgradeCost(state.guard.level))) {
    return ActionResult::Fail("材料不足，升级失败");
  }
  state.guard.level += 1;
  return ActionResult::Ok("升级成功");
}

std::optional<int> TryGetQualityTokenQuality(std::string_view itemId) {
  const QualityToken* token = FindRow(kQualityTokens, &QualityToken::itemId, itemId);
  return token != nullptr ? std::optional(token->quality) : std::nullopt;
}

GuardActionResult TryUseQualityToken(PlayerState& state, std::string_view itemId) {
  const std::optional<int> quality = TryGetQualityTokenQuality(itemId);
  if (!quality) return ActionResult::Fail("道具不存在");
  if (!state.inventory.TryRemoveTool(itemId)) return ActionResult::Fail("道具不足");
  // Unlike a reroll, this does not ask for an unlock first and does not count towards the pity
  // rules.
  state.guard.SetGuardRoll(*quality, AttributePool(), /*locked=*/true);
  return ActionResult::Ok(Concat("使用成功：", GetQualityName(*quality), "满词条已锁定"));
}

std::vector<MaterialAmount> GetUpgradeCost(int level) {
  const int steps = std::clamp(level, 0, GuardState::kMaxLevel);
  // The parentheses matter: with braces, type deduction would make a vector holding the two
  // iterators.
  std::vector cost(kBaseUpgradeCosts.begin(), kBaseUpgradeCosts.end());
  // Each amount grows straight from its base and is rounded up on its own, so rounding does not
  // pile up from level to level. At level 2 the factor is 1.44: 15 becomes 21.6, so 22.
  for (MaterialAmount& line : cost) line.amount = CeilCapped(Grow(line.amount, kLevelCostMultiplier, steps));
  return cost;
}

EquipmentStats GetStats(const PlayerState& state) {
  EquipmentStats stats;
  for (const GuardAttributeType type : state.guard.AttributeTypes()) {
    const Attribute& attribute = AttributeRow(type);
    if (attribute.flatStat != nullptr) {
      // `.` binds tighter than `.*`, so this reads as `stats.*(attribute.flatStat)`. Fields for
      // types the guard lacks keep their defaults.
      stats.*attribute.flatStat = GetFlatAttributeValue(attribute, state.guard);
    } else {
      stats.percents.*attribute.percent = GetPercentAttributeValue(state.guard);
    }
  }
  return stats;
}

std::string BuildAttributeText(const PlayerState& state) {
  if (!state.guard.HasGuard()) return "暂无护卫";
  std::string text;
  int position = 0;
  for (const GuardAttributeType type : state.guard.AttributeTypes()) {
    const Attribute& attribute = AttributeRow(type);
    // Lays the attributes out two to a line: positions 1, 3 and 5 follow a gap, positions 2, 4 and
    // 6 start a new line.
    if (position > 0) text += position % 2 == 1 ? "    " : "\n";
    Append(text, attribute.displayName, " +",
           attribute.flatStat != nullptr ? FormatNumber(GetFlatAttributeValue(attribute, state.guard))
                                         : Concat(GetPercentAttributeValue(state.guard), '%'));
    ++position;
  }
  return text;
}

std::string BuildRerollStatusText(const PlayerState& state) {
  const std::int64_t count = state.guard.rerollCount;
  // Finds the first rule strictly above the count, so after exactly 50 rerolls the text already
  // names the 150th.
  const auto* const next = std::ranges::upper_bound(kPityRules, count, {}, &GuardPityRule::count);
  return Concat("刷新次数 ", FormatNumber(count), "\n状态 ", state.guard.Locked() ? "已锁定" : "未锁定", '\n',
                next == kPityRules.end()
                    ? "保底已全部触发"
                    : Concat("下次保底 第", FormatNumber(next->count), "次 ", GetQualityName(next->quality), "满词条"));
}

std::string BuildCostText(const PlayerState& state) {
  if (!state.guard.HasGuard()) return "请先刷新护卫";
  // `GetUpgradeCost` would still return a price at the top level, so that case has to end here.
  if (state.guard.level == GuardState::kMaxLevel) return "已满级";
  std::vector<std::string> lines;
  for (const auto& [material, amount] : GetUpgradeCost(state.guard.level)) {
    lines.push_back(Concat(material.DisplayName(), ' ', FormatNumber(state.inventory.GetMaterial(material)), '/',
                           FormatNumber(amount)));
  }
  return Join(lines, "\n");
}

}  // namespace Halvenor::GuardService
