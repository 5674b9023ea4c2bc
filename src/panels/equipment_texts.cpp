/*
 * Builds the equipment window's strings from a set, a piece's stats or the player's holdings,
 * without keeping state. The two cost texts share one layout: a title, then one coloured row for
 * crystals and one for each material. Null inputs and finished progress get a fixed text instead
 * of a cost lookup.
 */
#include "panels/equipment_texts.h"

#include "base/number_format.h"
#include "base/text.h"
#include "economy/equipment_rule_service.h"
#include "panels/requirement_text.h"

namespace Halvenor::EquipmentTexts {
namespace {

constexpr std::string_view kRequirementRowGap = "\n<size=3> </size>\n";
constexpr std::string_view kUpgradeTitle = "升星需求：";
constexpr std::string_view kAdvanceTitle = "进升需求：";

// Label i belongs to kCombatPercentRules[i], so a change to the order of the rules needs the same
// change here.
constexpr std::array<std::string_view, kCombatPercentRules.size()> kPercentLabels{
    "命中", "躲避", "穿透", "格挡", "减伤", "增伤", "反伤", "破防", "暴击率", "暴击伤害", "攻速", "终伤"};

// List order is priority: with life 0, attack 120 and defence 30, only the attack entry is
// returned. If no value is above zero the result is empty.
std::string FirstPositive(std::initializer_list<std::pair<std::string_view, std::int64_t>> stats) {
  for (const auto& [label, value] : stats) {
    if (value > 0) return Concat(label, ' ', FormatNumber(value));
  }
  return {};
}

std::string BuildRequirementRow(std::string_view name, std::int64_t owned, std::int64_t required) {
  // Holding exactly the required amount counts as met: 50 of 50 is coloured as enough, 49 of 50 is
  // not.
  return Concat(kRequirementRowGap,
                RequirementText::Colorize(Concat(name, ' ', FormatNumber(owned), '/', FormatNumber(required)),
                                          owned >= required));
}

std::string BuildOwnedCostText(std::string_view title, const EquipmentCost& cost, const PlayerState& state) {
  std::string text = Concat(title, BuildRequirementRow("晶石", state.crystals, cost.crystals));
  for (const auto& [material, amount] : cost.materials) {
    text += BuildRequirementRow(material.DisplayName(), state.inventory.GetMaterial(material), amount);
  }
  return text;
}

}  // namespace

std::string BuildSetInfoText(const EquipmentSetDefinition* set) {
  constexpr std::size_t kPerLine = 4;
  if (set == nullptr) return "套装 未配置";
  std::string text = Concat("套装 ", EquipmentConfig::GetTierDisplayName(set->tier), set->setNumber, ' ', set->setName);
  // Twelve labels give passes starting at 0, 4 and 8. The inner loop has no bound of its own, so
  // the number of labels must stay a multiple of kPerLine.
  for (std::size_t first = 0; first < kPercentLabels.size(); first += kPerLine) {
    std::vector<std::string> entries;
    for (std::size_t i = first; i < first + kPerLine; ++i) {
      // The rule holds a pointer to member, which picks the matching percentage out of the set's
      // stats.
      const int value = set->stats.percents.*kCombatPercentRules[i].member;
      if (value > 0) entries.push_back(Concat(kPercentLabels[i], " +", value, '%'));
    }
    // A group without a positive bonus adds no blank line.
    if (!entries.empty()) Append(text, '\n', Join(entries, "  "));
  }
  return text;
}

std::string BuildStarText(int star) {
  std::string text;
  for (int i = 0; i < star; ++i) text += "★";
  return text;
}

std::string BuildAttributeLine1(const EquipmentStats& stats) {
  return FirstPositive({{"生命", stats.life}, {"物攻", stats.physicalAttack}, {"物防", stats.physicalDefense}});
}

std::string BuildAttributeLine2(const EquipmentStats& stats) {
  return FirstPositive({{"法攻", stats.magicAttack}, {"法防", stats.magicDefense}});
}

std::string BuildUpgradeCostText(const PlayerState* state, int star) {
  if (state == nullptr) return Concat(kUpgradeTitle, kRequirementRowGap, "未配置");
  // Checked before the lookup below, which asks for the next star's cost: a piece at star 3 shows
  // the price of star 4, and the last star has no next.
  if (star == EquipmentConfig::kMaxStar) return Concat(kUpgradeTitle, kRequirementRowGap, "已满星");
  const EquipmentState& equipment = state->equipment;
  return BuildOwnedCostText(
      kUpgradeTitle, EquipmentRuleService::BuildUpgradeCost(equipment.tier, equipment.setNumber, star + 1), *state);
}

std::string BuildAdvanceCostText(const PlayerState* state) {
  if (state == nullptr) return Concat(kAdvanceTitle, kRequirementRowGap, "未配置");
  const EquipmentState& equipment = state->equipment;
  if (EquipmentRuleService::IsMaxEquipmentSet(equipment.tier, equipment.setNumber)) {
    return Concat(kAdvanceTitle, kRequirementRowGap, "已最高");
  }
  // The final row reuses the owned/required layout for a count of pieces: with five of seven at
  // the maximum star it reads 5/7 and is coloured as unmet.
  const auto atMaxStar = std::count(equipment.stars.begin(), equipment.stars.end(), EquipmentConfig::kMaxStar);
  return BuildOwnedCostText(kAdvanceTitle, EquipmentRuleService::BuildAdvanceCost(equipment.tier, equipment.setNumber),
                            *state) +
         BuildRequirementRow("条件 七件装备全部10星", atMaxStar, std::ssize(kEquipmentSlots));
}

}  // namespace Halvenor::EquipmentTexts
