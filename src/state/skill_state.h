#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/clamped.h"
#include "catalog/skill_rule_service.h"

namespace Halvenor {

/// A copy of one learned skill. A default view is an empty slot.
struct LearnedSkillSlotView {
  int index = 0;
  /// One of the built-in ids, which live for ever.
  std::string_view skillId;
  int trainingRate = 0;
  int rank = 0;
  std::int64_t trainingPoints = 0;

  bool IsOccupied() const { return !skillId.empty(); }
  bool operator==(const LearnedSkillSlotView&) const = default;
};

/// The ten learned skills with their training, the book spirit, and the automatic sale of books.
class SkillState {
 public:
  static constexpr int kDefaultAutoSellSkillBookTrainingRateThreshold = 50;

  /// The chance that an attack releases a skill.
  Percent<> releaseRate;
  bool bookSpiritFreeRerollUsed = false;
  Amount bookSpiritRerollCount;
  /// Server time; 0 until the first settlement.
  Amount lastTrainingUnixSeconds;

  bool AutoSellSkillBooksEnabled() const { return autoSellEnabled_; }
  int AutoSellSkillBookTrainingRateThreshold() const { return autoSellThreshold_; }

  /// A threshold outside 1..100 becomes the default.
  void SetSkillBookAutoSellSettings(bool enabled, int threshold);

  /// All ten slots in order, the empty ones included.
  const auto& Slots() const { return slots_; }
  std::optional<LearnedSkillSlotView> TryGetLearnedSkillSlot(int index) const;
  int LearnedSkillCount() const;
  bool HasLearnedSkill(std::string_view skillId) const;

  /// Puts a built-in skill that is not yet learned into the first empty slot, and gives that slot.
  std::optional<int> TryLearnSkill(std::string_view skillId, int trainingRate, TrainingProgress progress = {});

  /// False when that slot holds nothing.
  bool DestroyLearnedSkill(int index);

  /// Gives each skill its rate in points for every whole interval since the last settlement. True when anything
  /// changed. A first call, or a time that has gone back, only sets the clock.
  bool SettleSkillTrainingProgress(std::int64_t serverUnixSeconds);

  /// Gives the number of skills that were credited.
  int AddTrainingPointsToLearnedSkills(std::int64_t pointsPerSkill);

  bool operator==(const SkillState&) const = default;

 private:
  bool autoSellEnabled_ = false;
  int autoSellThreshold_ = kDefaultAutoSellSkillBookTrainingRateThreshold;
  std::array<LearnedSkillSlotView, SkillRuleService::kMaxLearnedSkillCount> slots_{};
};

}  // namespace Halvenor
