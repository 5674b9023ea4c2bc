/*
 * Writes the texts that tell a player what an item is for: in the backpack, on a prize's card and
 * in a prize's detail. For a tool, the backpack and the detail both search one table of fixed
 * sentences first, then try the id as a skill book, then as a package or card, and end with a
 * general sentence. The detail adds a step for quality tokens and leaves out the title line. No
 * state is kept here, so a text follows from the arguments and the services asked.
 */
#include "panels/item_descriptions.h"

#include <array>

#include "base/lookup.h"
#include "base/number_format.h"
#include "base/text.h"
#include "combat/group_kill.h"
#include "combat/skill_description.h"
#include "economy/guard_service.h"
#include "economy/lottery_package_service.h"
#include "state/cultivation_boost_service.h"

namespace Halvenor {
namespace {

using namespace InventoryRuleService;

// Serves both as the ticket's own lottery text and as the last resort of BuildPrizeUsage.
constexpr std::string_view kPlainPrizeUsage = "可在背包中使用的道具。";

struct ToolUsage {
  std::string_view itemId;
  std::string_view usage;
  /// What the lottery says instead, where that differs.
  std::string_view prizeUsage{};
};

// A row without `prizeUsage` makes the lottery show `usage`. A tool listed here never reaches the
// skill book or package steps, because both lookups search this table before them.
constexpr auto kToolUsages = std::to_array<ToolUsage>({
    {.itemId = kExtremeRealmTokenItemId,
     .usage = "使用后清空境界修为，返还已消耗修为，解锁极境界。"
              "每个极境界增加圣力，可以跨越2个大境界战斗，不受境界压制。"},
    {.itemId = kBreakLimitRealmTokenItemId,
     .usage = "使用后清空境界修为，返还已消耗修为，解锁破境界。"
              "每个破境界增加圣力，可以跨越5个大境界战斗，不受境界压制。"},
    {.itemId = kBookSpiritItemId, .usage = "用于功法界面洗释放率，首次免费后每次消耗 1 个。"},
    {.itemId = kBookSpirit100PercentItemId,
     .usage = "使用后将书灵释放率提升至100%，到达100%后将自动锁定。",
     .prizeUsage = "使用后将书灵释放率提升至100%，到达100%后将自动锁定。\n书灵100%时，群攻功法的群杀数量×10。"},
    {.itemId = kEquipmentSoulItemId, .usage = "洗装备契合度消耗的材料。"},
    {.itemId = kCaveSpiritItemId, .usage = "用于刷新洞府精灵百分比。"},
    {.itemId = kEquipmentSoul100PercentItemId, .usage = "使用后将装备契合度提升至100%，到达100%后将自动锁定。"},
    {.itemId = kCaveSpirit100PercentItemId, .usage = "使用后将洞府精灵提升至100%，到达100%后将自动锁定。"},
    {.itemId = kFairyPetStage6TokenItemId,
     .usage = "使用后仙宠直接变为六阶太古妖皇 0/100，已拥有不低于六阶的仙宠时无法使用。",
     .prizeUsage = "使用后仙宠直接变为六阶太古妖皇 0/100。\n已拥有六阶或更高阶仙宠时无法使用，不会降级现有仙宠。"},
    {.itemId = kFairyPetStage7TokenItemId,
     .usage = "使用后仙宠直接变为七阶仙兽之主 0/100，已拥有不低于七阶的仙宠时无法使用。",
     .prizeUsage = "使用后仙宠直接变为七阶仙兽之主 0/100。\n已拥有七阶仙宠时无法使用，不会改变现有仙宠。"},
    {.itemId = kLotteryTicketItemId, .usage = "在抽奖界面消耗的道具。", .prizeUsage = kPlainPrizeUsage},
});

/// A title line and a text; empty for any other tool.
std::string DescribePackageOrCard(std::string_view itemId) {
  // An id that is no package goes to the card service, whose empty answer is what tells the
  // callers to use their general sentence.
  return LotteryPackageService::IsLotteryPackage(itemId) ? LotteryPackageService::BuildPackageDescription(itemId)
                                                         : CultivationBoostService::BuildCardDescription(itemId);
}

// Null without a skill table; callers then use texts that need no definition.
const SkillDefinition* FindSkill(const SkillBookInfo& book, const SkillConfig* skills) {
  return skills != nullptr ? skills->GetSkillById(book.skillId) : nullptr;
}

std::string BuildRateText(const SkillBookInfo& book) {
  // A rate of 35 gives "35%"; zero or less means that the rate is rolled when the book is used.
  return book.trainingRate > 0 ? Concat(book.trainingRate, '%') : "使用时随机";
}

std::string DescribeSkillBook(const SkillBookInfo& book, const SkillConfig* skills) {
  const SkillDefinition* skill = FindSkill(book, skills);
  const std::string_view name =
      skill != nullptr ? skill->displayName : SkillRuleService::GetBuiltInSkillDisplayName(book.skillId);
  // A skill without an effect text counts as one that deals damage. The label is added below
  // unless the text brings it along: "造成伤害" becomes "效果：造成伤害", while a text that starts with "效果"
  // stays as it is.
  const std::string effect = OrDefault(skill != nullptr ? skill->effectDescription : "", "造成伤害");
  return Concat(name, "\n使用后学习该功法\n修炼效率 ", BuildRateText(book), '\n',
                effect.starts_with("效果") ? "" : "效果：", effect);
}

std::string DescribeTool(const InventorySlotView& slot, const SkillConfig* skills) {
  if (const ToolUsage* tool = FindRow(kToolUsages, &ToolUsage::itemId, slot.itemId)) {
    return Concat(slot.displayName, '\n', tool->usage);
  }
  if (const auto book = TryGetSkillBookInfo(slot.itemId)) return DescribeSkillBook(*book, skills);
  // A package's or card's text has its own title line, so the item's name is put in front of the
  // general sentence alone.
  return OrDefault(DescribePackageOrCard(slot.itemId), Concat(slot.displayName, "\n道具，可在背包使用。"));
}

/// How many enemies the book's skill fells once it has its first rank.
int GetSampleGroupKill(const SkillBookInfo& book) { return SkillCombatService::GetGroupKillCapacity(book.skillId, 1); }

std::string BuildSkillBookPrizeUsage(const SkillBookInfo& book, const SkillConfig* skills, const PlayerState* state) {
  const SkillDefinition* skill = FindSkill(book, skills);
  // `state` may be null here and is handed on as it is.
  const std::string effect =
      skill != nullptr ? SkillCombatService::BuildSkillEffectDescription(*skill, 0, state) : "效果：使用后学习该功法。";
  std::string text =
      Concat("使用后学习该功法。\n修炼效率：", BuildRateText(book), '\n', effect,
             "\n\n抽奖提示：稀有/超稀有功法会优先抽未学习且背包中没有的功法；同品质全部拥有后才会重复。");
  // A skill that fells one enemy gets no group hint. The second number follows the constant,
  // whereas the 100% book spirit row in kToolUsages spells out its ×10 by hand, so the two have to
  // be changed together.
  if (const int kills = GetSampleGroupKill(book); kills > 1) {
    Append(text, "\n\n抽奖提示：这是群攻功法。\n触发并击杀当前敌人时，可一次结算多个同类敌人（禁地不生效）。\n",
           "黄阶示例：一次结算", kills, "个；书灵100%后可结算", kills * SkillCombatService::kPerfectGroupKillMultiplier,
           "个。");
  }
  return text;
}

std::string BuildPrizeUsage(const LotteryPrizeEntry& prize, const SkillConfig* skills, const PlayerState* state) {
  if (prize.category != InventoryCategory::Tool) return "奖励道具。";
  if (const ToolUsage* tool = FindRow(kToolUsages, &ToolUsage::itemId, prize.itemId)) {
    return OrDefault(tool->prizeUsage, tool->usage);
  }
  // The token's id gives the quality, so one sentence serves all the guard's quality tokens.
  if (const auto quality = GuardService::TryGetQualityTokenQuality(prize.itemId)) {
    return Concat("使用后将护卫设为", GuardService::GetQualityName(*quality), "满词条，保留当前护卫等级，并自动锁定。");
  }
  if (const auto book = TryGetSkillBookInfo(prize.itemId)) return BuildSkillBookPrizeUsage(*book, skills, state);

  // The detail names the item already, so the title line goes.
  const std::string description = DescribePackageOrCard(prize.itemId);
  // "Title\nText" has its line break at 5, so the copy starts at 6 with "Text". Without a line
  // break, npos + 1 wraps round to 0 and the whole text is kept.
  return description.empty() ? std::string(kPlainPrizeUsage) : description.substr(description.find('\n') + 1);
}

// The category is checked first, since the ids below are those of tools. An empty tag makes the
// card leave out the whole line.
std::string_view GetPrizeTag(const LotteryPrizeEntry& prize) {
  if (prize.category != InventoryCategory::Tool) return "";
  if (prize.itemId == kFairyPetStage6TokenItemId || prize.itemId == kFairyPetStage7TokenItemId) return "仙宠直升";
  const auto book = TryGetSkillBookInfo(prize.itemId);
  return book && GetSampleGroupKill(*book) > 1 ? "群攻功法" : "";
}

/// `text` after `prefix`; nothing for a blank text.
std::string Prefixed(std::string_view prefix, std::string_view text) {
  return IsBlank(text) ? "" : Concat(prefix, text);
}

}  // namespace

// Whatever is neither a tool nor a herb is described as a material; the id then decides whether it
// is one for equipment.
std::string BuildItemDescription(const InventorySlotView& slot, const SkillConfig* skills) {
  if (slot.category == InventoryCategory::Tool) return DescribeTool(slot, skills);
  if (slot.category == InventoryCategory::Herb) return Concat(slot.displayName, "\n药草，后续炼丹玩法使用。");
  return Concat(slot.displayName,
                TryGetMaterialType(slot.itemId) ? "\n装备材料，用于装备升星或进升。" : "\n材料，后续玩法使用。");
}

// Tag and probability take their separators with them when blank. A prize without a tag, with
// quantity 5 and probability "1%", reads as its name and then "x5  1%"; a tag adds a line between
// the two.
std::string BuildPrizeCardText(const LotteryPrizeEntry& prize) {
  return Concat(GetItemDisplayName(prize.category, prize.itemId), Prefixed("\n", GetPrizeTag(prize)), "\nx",
                FormatNumber(prize.quantity), Prefixed("  ", prize.displayProbability));
}

// A blank probability drops its label and line break too, so no empty field is left in the list.
std::string BuildPrizeDetailText(const LotteryPrizeEntry& prize, const SkillConfig* skills, const PlayerState* state) {
  return Concat("名称：", GetItemDisplayName(prize.category, prize.itemId), "\n类型：",
                GetCategoryDisplayName(prize.category), "\n数量：", FormatNumber(prize.quantity),
                Prefixed("\n概率：", prize.displayProbability), "\n\n说明：", BuildPrizeUsage(prize, skills, state));
}

}  // namespace Halvenor
