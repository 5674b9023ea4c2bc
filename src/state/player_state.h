#pragma once

#include <span>
#include <string_view>

#include "catalog/combat_percents.h"
#include "state/action_result.h"
#include "state/cave_state.h"
#include "state/cultivation_boost_state.h"
#include "state/equipment_state.h"
#include "state/fairy_pet_state.h"
#include "state/guard_state.h"
#include "state/inventory.h"
#include "state/lottery_state.h"
#include "state/map_state.h"
#include "state/market_state.h"
#include "state/player_identity.h"
#include "state/realm_state.h"
#include "state/secret_realm_state.h"
#include "state/skill_state.h"

namespace Halvenor {

struct SaveData;

/// Everything that is saved about the player, one small record a feature. Each keeps its own ranges on every write, so
/// any `PlayerState` is usable.
struct PlayerState {
  static constexpr std::int64_t kInitialCreateNameCultivation = 300'000;

  PlayerIdentity identity;
  Amount cultivation;
  Amount crystals;
  RealmState realm;
  /// The game never changes these; they keep what a save held.
  CappedPercents percents;
  EquipmentState equipment;
  MapState map;
  TowerState originLand{kOriginLandMaxLayer};
  TowerState jiukuiXianxu{kJiukuiXianxuMaxLayer};
  GuardState guard;
  PhantomForestState phantomForest;
  FairyPetState fairyPet;
  SkillState skills;
  CaveState cave;
  CultivationBoostState boost;
  MarketState market;
  LotteryState lottery;
  Inventory inventory;

  /// Creates the character, once, with its identifiers and its first cultivation. A success has no message.
  ActionResult TryCreateName(std::string_view rawName, const Clock& clock);

  /// Takes the tickets when they are all there, adds the prizes and stores the server's counters. False when a prize
  /// was invalid or did not fit; the rest is applied all the same.
  bool ApplyServerLotteryDraw(int drawCount, std::span<const InventoryItemGrant> rewards,
                              const ServerLotteryStateSnapshot& snapshot);

  /// The record to save. Fills the identifiers first when they are blank.
  SaveData ToSaveData(const Clock& clock);

  /// Never fails: values are clamped, rows that make no sense are passed over, and old lottery counters are migrated.
  static PlayerState FromSaveData(const SaveData& data);

  bool operator==(const PlayerState&) const = default;
};

}  // namespace Halvenor
