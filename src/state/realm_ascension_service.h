#pragma once

#include <optional>
#include <string>

#include "catalog/realm_config.h"
#include "state/player_state.h"

namespace Halvenor {

enum class RealmAscensionResultType { Success, InsufficientCultivation, MaxLevel, MissingConfig };

struct RealmAscensionResult {
  RealmAscensionResultType resultType = RealmAscensionResultType::MissingConfig;

  bool Succeeded() const { return resultType == RealmAscensionResultType::Success; }
  std::string_view FloatingMessage() const;
};

}  // namespace Halvenor

/// Spending cultivation to climb the realm table.
namespace Halvenor::RealmAscensionService {

/// Takes the next step, or on a special path the special stage that comes before it.
RealmAscensionResult TryAscend(PlayerState& state, const RealmConfig& config);

/// What the next ascension costs; nothing when none is possible.
std::optional<std::int64_t> TryGetNextRequiredCultivation(const PlayerState& state, const RealmConfig& config);

/// The realm index after the next ascension; nothing when none is possible.
std::optional<int> TryGetNextTargetIndex(const PlayerState& state, const RealmConfig& config);

/// The name of the current step or special stage; empty before the first.
std::string GetCurrentDisplayName(const PlayerState& state, const RealmConfig& config);

/// Empty for the normal path.
std::string_view GetPathModeDisplayName(RealmPathMode pathMode);

/// What the climb so far has cost, counting every finished realm's special stage at the current path's price.
std::int64_t CalculateSpentCultivation(const PlayerState& state, const RealmConfig& config);

}  // namespace Halvenor::RealmAscensionService
