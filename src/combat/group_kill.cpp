/*
 * Works out how many enemies one killing blow may fell, and the texts that tell of it. The
 * capacity comes from a table of skills and the rank, and a perfect release rate multiplies it.
 * The capacity is only an upper limit: the code that settles a victory passes the actual number of
 * kills to the log.
 */
#include "combat/group_kill.h"

#include <algorithm>
#include <array>

#include "base/lookup.h"
#include "base/text.h"
#include "catalog/skill_rule_service.h"
#include "combat/combat_log_text.h"

namespace Halvenor::SkillCombatService {
namespace {

struct GroupKillSkill {
  std::string_view id;
  int bonusPerRank;
};

constexpr auto kGroupKillSkills = std::to_array<GroupKillSkill>({
    {.id = "TaiCangZhenShiGong", .bonusPerRank = 2},
    {.id = "YouYuanShiDaoDian", .bonusPerRank = 2},
    {.id = "BiLuoFenXiaoGong", .bonusPerRank = 1},
    {.id = "XingHePo", .bonusPerRank = 1},
});

// A skill outside the table gives 0, which the capacity formula turns into a single kill.
int GetGroupKillBonusPerRank(std::string_view skillId) {
  const GroupKillSkill* skill = FindRow(kGroupKillSkills, &GroupKillSkill::id, Trim(skillId));
  return skill == nullptr ? 0 : skill->bonusPerRank;
}

bool HasPerfectRelease(const PlayerState* state) {
  return state != nullptr && state->skills.releaseRate >= kPerfectRate;
}

}  // namespace

int GetGroupKillCapacity(std::string_view skillId, int rank) {
  // The skill itself always fells one, so a bonus of 2 gives 1 at rank 0 and 3 at rank 1. Ranks
  // outside the range count as its nearest end.
  return GetGroupKillBonusPerRank(skillId) * std::clamp(rank, 0, SkillRuleService::kMaxRank) + 1;
}

int GetGroupKillCapacity(std::string_view skillId, int rank, const PlayerState* state) {
  // Without the check of the bonus, a perfect release rate would let any skill fell 10.
  const bool multiplied = HasPerfectRelease(state) && GetGroupKillBonusPerRank(skillId) > 0;
  return GetGroupKillCapacity(skillId, rank) * (multiplied ? kPerfectGroupKillMultiplier : 1);
}

std::string BuildGroupKillLog(const SkillAttackResult& result, std::int64_t actualKillCount) {
  if (actualKillCount < 2 || result.groupKillCapacity < 2) return "";
  return Concat(CombatLogText::SkillName(SkillRuleService::GetBuiltInSkillDisplayName(result.triggeredSkillId)),
                "群杀生效，本次结算", actualKillCount, "个敌人");
}

std::string BuildGroupKillDescription(std::string_view skillId, int rank, const PlayerState* state) {
  const int capacity = GetGroupKillCapacity(skillId, rank, state);
  if (capacity < 2) return "";
  // This second count is taken without the player's state, so it shows the base even when the
  // multiplier is already in `capacity`.
  return Concat("\n群攻功法：触发并击杀当前敌人时，可一次结算", capacity, "个同类敌人（禁地不生效）",
                "\n品质成长：当前品质基础群攻 ", GetGroupKillCapacity(skillId, rank), "个",
                HasPerfectRelease(state) ? "，书灵100%已生效×" : "，书灵100%后可×", kPerfectGroupKillMultiplier);
}

}  // namespace Halvenor::SkillCombatService
