#pragma once

#include <string>

#include "platform/random.h"
#include "state/player_state.h"

namespace Halvenor {

struct CaveRewardPreview {
  std::int64_t minutes = 0;
  std::int64_t cultivation = 0;
  std::int64_t materialCount = 0;
  std::int64_t trainingPoints = 0;
  std::int64_t perSkillTrainingPoints = 0;

  bool operator==(const CaveRewardPreview&) const = default;
};

struct CaveActionResult : ActionResult {
  /// What a successful claim paid, one line a kind.
  std::string detail;
};

}  // namespace Halvenor

/// The cave's idle income, paid by whole minutes of server time, and the spirit that raises it.
namespace Halvenor::CaveService {

inline constexpr std::int64_t kBaseCultivationPerMinute = 12'000;
inline constexpr std::int64_t kBaseMaterialPerMinute = 50'000;
inline constexpr std::int64_t kBaseTrainingPointPerMinute = 10;

/// What a claim at that time would pay.
CaveRewardPreview GetPreview(const PlayerState& state, std::int64_t serverUnixSeconds);

/// Pays the income and keeps the odd seconds for next time. The first claim, or one at a time that has gone back, only
/// starts the clock: it fails but changes the state.
CaveActionResult TryClaim(PlayerState& state, std::int64_t serverUnixSeconds, Random& random);

/// Spends a spirit on a new rate, which may be lower.
ActionResult TryRerollSpirit(PlayerState& state, Random& random);

ActionResult TryUsePerfectSpiritItem(PlayerState& state);

/// The names of the 25 materials that the cave yields.
std::string BuildMaterialPoolSummary(int namesPerLine);

}  // namespace Halvenor::CaveService
