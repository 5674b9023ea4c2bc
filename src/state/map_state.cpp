/*
 * Fills a sect's enemy counts on first use and moves on once they are all zero; the clearing check
 * and the move both run EnsureMapState first.
 */
#include "state/map_state.h"

namespace Halvenor {

void MapState::EnsureMapState(const MapConfig& config) {
  if (config.sects.empty()) return;
  // Restarts at the last sect with the flag cleared, so that its counts are filled below.
  if (currentIndex >= config.Count()) *this = {.currentIndex = config.Count() - 1};
  if (progressInitialized) return;

  const MapSectDefinition& sect = *config.GetSect(currentIndex);
  for (const MapEnemyRole role : kMapEnemyRoles) remainingCounts[role] = sect.GetEnemy(role).count;
  progressInitialized = true;
}

bool MapState::IsCurrentMapCleared(const MapConfig& config) {
  EnsureMapState(config);
  return std::ranges::all_of(remainingCounts, [](std::int64_t count) { return count == 0; });
}

bool MapState::TryMoveToNextMap(const MapConfig& config) {
  if (!IsCurrentMapCleared(config) || currentIndex >= config.Count() - 1) return false;
  *this = {.currentIndex = currentIndex + 1};
  // The new record starts with the flag false, so this fills the next sect's counts.
  EnsureMapState(config);
  return true;
}

}  // namespace Halvenor
