/*
 * Applies the daily resets of the towers and the phantom forest, and records progress between
 * them.
 */
#include "state/secret_realm_state.h"

namespace Halvenor {

bool TowerState::EnsureDailyReset(int beijingDateKey) {
  if (beijingDateKey <= resetDate) return false;
  currentLayer_ = 1;
  completedToday = false;
  resetDate = beijingDateKey;
  return true;
}

void TowerState::CompleteLayer() {
  if (completedToday) return;
  // Tested before the step: from 99 of 100 the climb reaches 100 uncompleted, and the next call
  // completes it.
  completedToday = currentLayer_ == maxLayer_;
  SetCurrentLayer(currentLayer_ + 1);
}

bool PhantomForestState::EnsureDailyReset(int beijingDateKey) {
  if (beijingDateKey <= resetDate) return false;
  *this = {.resetDate = beijingDateKey};
  return true;
}

int PhantomForestState::ConsumeBattleSeconds(std::int64_t seconds) {
  // With 1700 seconds used, a request for 300 yields 100.
  const auto consumed = static_cast<int>(std::clamp<std::int64_t>(seconds, 0, RemainingSecondsToday()));
  usedSecondsToday += consumed;
  return consumed;
}

}  // namespace Halvenor
