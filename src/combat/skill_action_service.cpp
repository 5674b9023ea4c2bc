/*
 * Answers the player's skill requests by changing the player's state and giving a message to show.
 * Each action makes its checks first, then takes the item it costs, if it costs one, and touches
 * the skills last, so a refused request leaves them as they were. The release rate that the two
 * book spirit actions store is the one that the release roll of an attack reads.
 */
#include "combat/skill_action_service.h"

#include "base/text.h"
#include "catalog/inventory_rule_service.h"
#include "catalog/skill_rule_service.h"
#include "catalog/tool_ids.h"

namespace Halvenor::SkillActionService {
namespace {

constexpr const char* kMissingConfigMessage = "功法配置缺失";
constexpr const char* kLockedMessage = "书灵已锁定";

// Stores and reports a rolled rate and a perfect one alike. It checks nothing, so callers test the
// lock and take the item first.
SkillActionResult SetReleaseRate(SkillState& skills, int rate) {
  skills.releaseRate = rate;
  return ActionResult::Ok(Concat("释放率 ", rate, '%'));
}

}  // namespace

SkillActionResult TryLearnSkillBook(PlayerState& state, const SkillConfig& config, std::string_view itemId,
                                    Random& random) {
  if (config.skills.empty()) return ActionResult::Fail(kMissingConfigMessage);
  const auto book = InventoryRuleService::TryGetSkillBookInfo(itemId);
  if (!book) return ActionResult::Fail("该道具暂不能使用");
  const SkillDefinition* skill = config.GetSkillById(book->skillId);
  // A loaded table can still lack the skill that this book names. Finding that out here keeps the
  // book in the bag, and the message at the end needs the entry.
  if (skill == nullptr) return ActionResult::Fail(kMissingConfigMessage);
  if (state.skills.HasLearnedSkill(book->skillId)) return ActionResult::Fail("已学习同名功法，请先销毁");
  if (state.skills.LearnedSkillCount() >= SkillRuleService::kMaxLearnedSkillCount) {
    return ActionResult::Fail("功法已满，请先销毁");
  }
  // Taking the book is the last check because it is the first step that changes anything. Any
  // earlier, a refusal for a duplicate or a full list would still cost the book.
  if (!state.inventory.TryRemoveTool(itemId)) return ActionResult::Fail("功法书不足");

  // The checks above have ruled out every reason for this to fail.
  state.skills.TryLearnSkill(book->skillId,
                             book->trainingRate > 0 ? book->trainingRate : SkillRuleService::RollRate(random));
  return ActionResult::Ok(Concat("学习 ", skill->displayName, "成功"));
}

SkillActionResult TryDestroySkill(PlayerState& state, int slotIndex, const SkillConfig& config) {
  const auto slot = state.skills.TryGetLearnedSkillSlot(slotIndex);
  if (!slot) return ActionResult::Fail("请选择功法");
  state.skills.DestroyLearnedSkill(slotIndex);
  return ActionResult::Ok(Concat("已销毁 ", GetSkillDisplayName(config, slot->skillId)));
}

SkillActionResult TryRerollBookSpirit(PlayerState& state, Random& random) {
  SkillState& skills = state.skills;
  // There is no separate flag for the lock: a rate of `kPerfectRate` or more is the lock, so a
  // reroll cannot lower it.
  if (skills.releaseRate >= kPerfectRate) return ActionResult::Fail(kLockedMessage);
  // The order matters: while the free roll is unused, the left side ends the test and the bag is
  // not touched.
  if (skills.bookSpiritFreeRerollUsed && !state.inventory.TryRemoveTool(kBookSpiritItemId)) {
    return ActionResult::Fail("书灵不足");
  }
  skills.bookSpiritFreeRerollUsed = true;
  // The roll sees the number of rolls before this one, so the count goes up only afterwards. The
  // free roll counts too.
  const int rate = SkillRuleService::RollGatedBookSpiritRate(random, skills.bookSpiritRerollCount);
  skills.bookSpiritRerollCount += 1;
  return SetReleaseRate(skills, rate);
}

SkillActionResult TryUsePerfectBookSpiritItem(PlayerState& state) {
  if (state.skills.releaseRate >= kPerfectRate) return ActionResult::Fail(kLockedMessage);
  if (!state.inventory.TryRemoveTool(kBookSpirit100PercentItemId)) return ActionResult::Fail("书灵100%不足");
  return SetReleaseRate(state.skills, kPerfectRate);
}

std::string_view GetSkillDisplayName(const SkillConfig& config, std::string_view skillId) {
  const SkillDefinition* skill = config.GetSkillById(skillId);
  return skill == nullptr ? SkillRuleService::GetBuiltInSkillDisplayName(skillId) : skill->displayName;
}

}  // namespace Halvenor::SkillActionService
