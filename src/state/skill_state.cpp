/*
 * Learns, removes and trains skills in a fixed array, where an empty id marks a free slot. Timed
 * and directly given points both go through `Train`, which updates rank and points together.
 */
#include "state/skill_state.h"

#include "base/lookup.h"
#include "base/text.h"

namespace Halvenor {
namespace {

// Skips empty slots, so callers can loop over the whole array.
void Train(LearnedSkillSlotView& slot, std::int64_t points) {
  if (!slot.IsOccupied()) return;
  const TrainingProgress progress = SkillRuleService::NormalizeTrainingProgress(
      {.rank = slot.rank, .trainingPoints = AddCapped(slot.trainingPoints, points)});
  slot.rank = progress.rank;
  slot.trainingPoints = progress.trainingPoints;
}

}  // namespace

void SkillState::SetSkillBookAutoSellSettings(bool enabled, int threshold) {
  autoSellEnabled_ = enabled;
  autoSellThreshold_ =
      threshold >= 1 && threshold <= kPerfectRate ? threshold : kDefaultAutoSellSkillBookTrainingRateThreshold;
}

std::optional<LearnedSkillSlotView> SkillState::TryGetLearnedSkillSlot(int index) const {
  const LearnedSkillSlotView* slot = RowAt(slots_, index);
  return slot != nullptr && slot->IsOccupied() ? std::optional(*slot) : std::nullopt;
}

int SkillState::LearnedSkillCount() const {
  return static_cast<int>(std::ranges::count_if(slots_, &LearnedSkillSlotView::IsOccupied));
}

bool SkillState::HasLearnedSkill(std::string_view skillId) const {
  // Empty slots hold an empty id, so without the blank check a blank id would match one of them.
  return !IsBlank(skillId) && FindRow(slots_, &LearnedSkillSlotView::skillId, Trim(skillId)) != nullptr;
}

std::optional<int> SkillState::TryLearnSkill(std::string_view skillId, int trainingRate, TrainingProgress progress) {
  const BuiltInSkill* skill = SkillRuleService::FindBuiltInSkill(skillId);
  LearnedSkillSlotView* slot = FindRow(slots_, &LearnedSkillSlotView::IsOccupied, false);
  if (skill == nullptr || slot == nullptr || HasLearnedSkill(skillId)) return std::nullopt;

  *slot = {.index = static_cast<int>(slot - slots_.data()),
           .skillId = skill->id,
           .trainingRate = std::clamp(trainingRate, 1, kPerfectRate),
           .rank = progress.rank};
  // The slot starts with no points, so the given ones pass through the same normalization as later
  // training.
  Train(*slot, progress.trainingPoints);
  return slot->index;
}

bool SkillState::DestroyLearnedSkill(int index) {
  // The other slots keep their places, so their indices stay valid.
  if (!TryGetLearnedSkillSlot(index)) return false;
  *RowAt(slots_, index) = {};
  return true;
}

bool SkillState::SettleSkillTrainingProgress(std::int64_t serverUnixSeconds) {
  if (serverUnixSeconds <= 0) return false;
  // Without the test for 0, the whole Unix time would count as training.
  if (lastTrainingUnixSeconds == 0 || serverUnixSeconds < lastTrainingUnixSeconds) {
    lastTrainingUnixSeconds = serverUnixSeconds;
    return true;
  }

  const std::int64_t periods =
      (serverUnixSeconds - lastTrainingUnixSeconds) / SkillRuleService::kTrainingIntervalSeconds;
  // Advances by whole intervals only, so the rest counts next time: after 2.5 intervals a rate of
  // 30 earns 60 points, and half an interval remains.
  lastTrainingUnixSeconds += periods * SkillRuleService::kTrainingIntervalSeconds;
  for (LearnedSkillSlotView& slot : slots_) Train(slot, MultiplyCapped(periods, slot.trainingRate));
  return periods > 0;
}

int SkillState::AddTrainingPointsToLearnedSkills(std::int64_t pointsPerSkill) {
  if (pointsPerSkill <= 0) return 0;
  for (LearnedSkillSlotView& slot : slots_) Train(slot, pointsPerSkill);
  return LearnedSkillCount();
}

}  // namespace Halvenor
