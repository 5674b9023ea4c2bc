#pragma once

#include <string>
#include <vector>

#include "platform/random.h"
#include "state/player_state.h"

namespace Halvenor {

/// The server's side of one player's lottery. Its counters always make a valid save.
struct LotteryAccount {
  /// The stage-6 pet joins the pool after this many draws.
  static constexpr std::int64_t kDrawsBeforeFairyPet = 2000;

  ServerLotteryStateSnapshot counters = LotteryState{}.Counters();
  /// The skills learned or held as a book in the last upload, and those drawn since.
  std::vector<std::string> ownedSkillIds;

  static void Fields(auto& self, auto&& field) {
    field("counters", self.counters);
    field("ownedSkillIds", self.ownedSkillIds);
  }

  /// Learns from a valid save what was spent and what is owned, and any draws that the server has lost.
  void TakeIn(const PlayerState& uploaded);

  /// One prize and one point.
  InventoryItemGrant Draw(Random& random);
};

}  // namespace Halvenor
