/*
 * Decides which item ids are valid, names them and converts skill-book ids both ways. Validity and
 * naming share FindDisplayName, so a tool or material is valid exactly when a name is found for
 * it. Herbs have no table: any id that is not blank passes and is shown as it is. Skill books are
 * recognised by parsing the id, other tools by their row in kTools, and materials by comparing
 * with the ids that Material gives.
 */
#include "catalog/inventory_rule_service.h"

#include "base/lookup.h"
#include "base/text.h"
#include "catalog/skill_rule_service.h"

namespace Halvenor::InventoryRuleService {
namespace {

// Reading and writing book ids share this prefix, so changing it would make stored books unknown.
constexpr std::string_view kSkillBookPrefix = "tool:SkillBook:";

struct Tool {
  std::string_view itemId;
  std::string_view displayName;
};

// A tool needs a row here to be valid, not only to have a name.
constexpr auto kTools = std::to_array<Tool>({
    {kExtremeRealmTokenItemId, "极限者"},
    {kBreakLimitRealmTokenItemId, "破限者"},
    {kBookSpiritItemId, "书灵"},
    {kBookSpirit100PercentItemId, "书灵100%"},
    {kEquipmentSoulItemId, "器魂"},
    {kCaveSpiritItemId, "精灵"},
    {kEquipmentSoul100PercentItemId, "器魂100%"},
    {kCaveSpirit100PercentItemId, "精灵100%"},
    {kFairyPetStage6TokenItemId, "太古妖皇仙宠"},
    {kFairyPetStage7TokenItemId, "仙兽之主仙宠"},
    {kGuardQuality7TokenItemId, "七品-凌霄"},
    {kGuardQuality8TokenItemId, "八品-苍冥"},
    {kGuardQuality9TokenItemId, "九品-鸿蒙"},
    {kLotteryTicketItemId, "抽奖券"},
    {kCrystalPackageItemId, "晶石包"},
    {kUpgradePackageItemId, "荒古升星包"},
    {kAncientPackageItemId, "荒古包"},
    {kAdvancePackageItemId, "荒古进升包"},
    {kLowPrimordialUpgradePackageItemId, "低级升星包·远古"},
    {kMediumPrimordialUpgradePackageItemId, "中级升星包·远古"},
    {kHighPrimordialUpgradePackageItemId, "高级升星包·远古"},
    {kLowCultivationPackageItemId, "低级修为包"},
    {kMediumCultivationPackageItemId, "中级修为包"},
    {kHighCultivationPackageItemId, "高级修为包"},
    {kMassiveCultivationPackageItemId, "海量修为包"},
    {kCultivationBoost10xCardItemId, "10倍修为卡"},
    {kCultivationBoost30xCardItemId, "30倍修为卡"},
    {kCultivationBoost50xCardItemId, "50倍修为卡"},
    {kCultivationBoost100xCardItemId, "100倍修为卡"},
});

// Lets FindRow search a list of material types by item id, since each type converts to a Material.
constexpr auto kItemIdOf = [](Material material) { return material.ItemId(); };

/// The name of a tool or material that the game knows.
std::optional<std::string_view> FindDisplayName(InventoryCategory category, std::string_view itemId) {
  if (category == InventoryCategory::Tool) {
    if (const auto book = TryGetSkillBookInfo(itemId)) {
      // The rate is left out, so books of one skill share a name whatever their rates.
      return SkillRuleService::GetBuiltInSkillDisplayName(book->skillId);
    }
    if (const Tool* tool = FindRow(kTools, &Tool::itemId, itemId)) return tool->displayName;
  } else if (category == InventoryCategory::Material) {
    if (const auto type = TryGetMaterialType(itemId)) return Material(*type).DisplayName();
    if (const auto* drop = FindRow(kDropMaterialTypes, kItemIdOf, Trim(itemId))) return Material(*drop).DisplayName();
  }
  return std::nullopt;
}

}  // namespace

bool IsValidItem(InventoryCategory category, std::string_view itemId) {
  return category == InventoryCategory::Herb ? !IsBlank(itemId) : FindDisplayName(category, itemId).has_value();
}

std::string GetItemDisplayName(InventoryCategory category, std::string_view itemId) {
  // The name may be a view into `itemId`, so it is copied before it is returned.
  return std::string(FindDisplayName(category, itemId).value_or(Trim(itemId)));
}

std::string_view GetCategoryDisplayName(InventoryCategory category) {
  if (category == InventoryCategory::Material) return "材料";
  return category == InventoryCategory::Herb ? "药草" : "道具";
}

std::string GetEmptyCategoryMessage(InventoryCategory category) {
  return Concat("暂无", GetCategoryDisplayName(category));
}

// Herb is the last category; one added after it must become the new bound here.
bool IsDefinedCategory(int value) { return value >= 0 && value <= static_cast<int>(InventoryCategory::Herb); }

InventoryCategory NormalizeCategory(int value) {
  return IsDefinedCategory(value) ? static_cast<InventoryCategory>(value) : InventoryCategory::Tool;
}

std::optional<EquipmentMaterialType> TryGetMaterialType(std::string_view itemId) {
  const EquipmentMaterialType* type = FindRow(kEquipmentMaterialTypes, kItemIdOf, itemId);
  return type != nullptr ? std::optional(*type) : std::nullopt;
}

// "tool:SkillBook:FenTianJue:35" gives FenTianJue with rate 35. Without the last colon and number
// the rate is 0.
std::optional<SkillBookInfo> TryGetSkillBookInfo(std::string_view itemId) {
  if (!itemId.starts_with(kSkillBookPrefix)) return std::nullopt;
  std::string_view skillId = itemId.substr(kSkillBookPrefix.size());
  int trainingRate = 0;
  if (const std::size_t colon = skillId.rfind(':'); colon != std::string_view::npos) {
    // Text that is no number becomes 0 and is refused by the range check, so an id ending in a
    // colon is no book, and neither is one with an explicit rate of 0.
    const std::int64_t rate = ParseInteger(skillId.substr(colon + 1)).value_or(0);
    if (rate < 1 || rate > kPerfectRate) return std::nullopt;
    trainingRate = static_cast<int>(rate);
    skillId = skillId.substr(0, colon);
  }
  const BuiltInSkill* skill = SkillRuleService::FindBuiltInSkill(skillId);
  if (skill == nullptr) return std::nullopt;
  // Takes the id from the skill table and not from `itemId`, whose text may be gone before the
  // result is.
  return SkillBookInfo{.skillId = skill->id, .trainingRate = trainingRate};
}

// Always writes a rate, so FenTianJue with 0 becomes "tool:SkillBook:FenTianJue:1". The skill is
// not looked up; an unknown one gives an id that TryGetSkillBookInfo refuses.
std::string GetSkillBookItemId(std::string_view skillId, int trainingRate) {
  return Concat(kSkillBookPrefix, Trim(skillId), ':', std::clamp(trainingRate, 1, kPerfectRate));
}

}  // namespace Halvenor::InventoryRuleService
