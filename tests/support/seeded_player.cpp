/*
 * Simulates a player in order to measure progress. `PlayDay` alternates between fighting and
 * spending: `Visit` repeats one kind of fight, `FightOut` runs its rounds, and a visit with a win
 * ends in `SpendEverything`. Time is simulated, moving by a second per round and half a second per
 * counted tap, and the session limit is checked against that clock. Along the way the run records
 * when each realm step was reached and how the fights in each sect went.
 */
#include "support/seeded_player.h"

#include "base/date.h"
#include "combat/cultivation_sanctum_service.h"
#include "combat/jiukui_xianxu_service.h"
#include "combat/map_challenge_service.h"
#include "combat/origin_land_service.h"
#include "combat/phantom_forest_service.h"
#include "combat/skill_action_service.h"
#include "economy/cave_service.h"
#include "economy/equipment_upgrade_service.h"
#include "economy/fairy_pet_service.h"
#include "economy/guard_service.h"
#include "economy/inventory_sell_service.h"
#include "economy/market_reward_service.h"
#include "state/realm_ascension_service.h"

namespace Halvenor {
namespace {

constexpr Duration kPlayTimeADay = 2h;
constexpr Duration kLongestVisit = 5min;
constexpr Duration kTapTime = 500ms;

/// The rerolls that guarantee a better guard, as far as anyone would tap.
constexpr std::array<std::int64_t, 6> kGuardGuarantees{50, 150, 300, 1'000, 5'000, 8'000};

}  // namespace

// A win in one round raises both `wins` and `oneBlowWins`, so the latter is a part of the former
// and not a separate result.
void FightTally::Add(bool won, int roundCount) {
  ++(won ? wins : losses);
  if (won && roundCount == 1) ++oneBlowWins;
  rounds += roundCount;
}

// One record per sect is made up front, so `FightOnMap` can index by the map's current position
// without growing the list.
SeededPlayer::SeededPlayer(const GameTables& tables, std::uint64_t seed)
    : tables_(tables), random_(seed), sects_(tables.map.sects.size()) {
  state_.TryCreateName("青岚", clock_);
  SkillActionService::TryRerollBookSpirit(state_, random_);
}

void SeededPlayer::PlayDay() {
  const Duration tomorrow = clock_.SinceStartup() + 24h;
  sessionEnd_ = clock_.SinceStartup() + kPlayTimeADay;
  const int date = BeijingDateKey(clock_.UtcNowUnixSeconds());
  state_.originLand.EnsureDailyReset(date);
  state_.jiukuiXianxu.EnsureDailyReset(date);
  state_.phantomForest.EnsureDailyReset(date);

  SpendEverything();
  RerollGuardToNextGuarantee();
  while (HasTime() && !HasFinished()) {
    // The second tower and the forest roll their enemies, so a failure there says little about the next.
    bool won = Visit(&SeededPlayer::FightOnMap, 3);
    won |= Visit(&SeededPlayer::FightInOriginLand, 3);
    won |= Visit(&SeededPlayer::FightInSecondTower, 20);
    won |= Visit(&SeededPlayer::FightInForest, 20);
    // The sanctum is the fallback when the other four gave no win. Its result is not needed: the
    // loop goes back to the map either way, and `Visit` has already spent any gains.
    if (!won) Visit(&SeededPlayer::FightInSanctum, 3);
  }
  // Days start exactly 24 hours apart however long the play ran over: a session of 2 h 3 min is
  // followed by 21 h 57 min of rest.
  clock_.Advance(tomorrow - clock_.SinceStartup());
}

bool SeededPlayer::HasFinished() {
  return state_.realm.index == tables_.realms.Count() - 1 && state_.map.currentIndex == tables_.map.Count() - 1 &&
         state_.map.IsCurrentMapCleared(tables_.map);
}

// Hands its argument back so that it can wrap a loop's condition. Ten upgrades followed by the
// refusal that ends the loop take 5 s, since the refusal is free.
bool SeededPlayer::Tap(bool succeeded) {
  if (succeeded) clock_.Advance(kTapTime);
  return succeeded;
}

// Earlier steps feed later ones: crystals from selling are at hand when equipment, guard and pet
// are tried. Each loop goes on until the service refuses.
void SeededPlayer::SpendEverything() {
  state_.skills.SettleSkillTrainingProgress(clock_.UtcNowUnixSeconds());
  Tap(CaveService::TryClaim(state_, clock_.UtcNowUnixSeconds(), random_).succeeded);
  Ascend();
  LearnBestSkills();
  SellSpareMaterials();
  ImproveEquipment();
  while (Tap(GuardService::TryUpgrade(state_).succeeded)) continue;
  while (Tap(FairyPetService::TryUpgrade(state_).succeeded || FairyPetService::TryAdvance(state_).succeeded)) continue;
}

// Rewards are tried before every ascent, so whatever the last step made claimable counts towards
// the next one. The method returns at the first refused ascent, and `stepTimes_` gains one entry
// per success, taken after the tap's half second.
void SeededPlayer::Ascend() {
  while (true) {
    for (const auto& reward : MarketRewardService::Rewards()) {
      Tap(MarketRewardService::TryClaim(state_, reward.id).succeeded);
    }
    if (!Tap(RealmAscensionService::TryAscend(state_, tables_.realms).Succeeded())) return;
    stepTimes_.push_back(clock_.SinceStartup());
  }
}

void SeededPlayer::SellSpareMaterials() {
  constexpr std::int64_t kPlentyOfCrystals = 50'000'000'000;
  // Tested only on entry, so a call that starts below the limit still goes through all the slots.
  if (state_.crystals >= kPlentyOfCrystals) return;
  for (const InventorySlotView& slot : state_.inventory.OccupiedSlots()) {
    // The dearest and the most plentiful: no Primordial set asks for it.
    if (InventoryRuleService::TryGetMaterialType(slot.itemId) != EquipmentMaterialType::AncientFireSource) continue;
    // Half is rounded down and the rest kept: a stack of 101 sells 50, and the next call sells 25
    // of the remaining 51.
    Tap(InventorySellService::TrySellSlot(state_, slot.index, slot.quantity / 2).Succeeded());
  }
}

void SeededPlayer::LearnBestSkills() {
  // An empty slot rates -1, below a skill of zero damage, so it is filled before a learned skill
  // is replaced. Any other id must exist in the tables, because the lookup is dereferenced
  // unchecked.
  const auto damageOf = [&](std::string_view skillId) {
    return skillId.empty() ? -1 : tables_.skills.GetSkillById(skillId)->baseDamagePercent;
  };
  for (const InventorySlotView& slot : state_.inventory.OccupiedSlots()) {
    const auto book = InventoryRuleService::TryGetSkillBookInfo(slot.itemId);
    if (!book || state_.skills.HasLearnedSkill(book->skillId)) continue;
    const auto& learned = state_.skills.Slots();
    const auto weakest = std::ranges::min_element(learned, {}, [&](const auto& one) { return damageOf(one.skillId); });
    // A tie keeps the learned skill, so books of equal damage don't make the player swap back and
    // forth.
    if (damageOf(book->skillId) <= damageOf(weakest->skillId)) continue;
    Tap(SkillActionService::TryDestroySkill(state_, static_cast<int>(weakest - learned.begin()), tables_.skills)
            .succeeded);
    Tap(SkillActionService::TryLearnSkillBook(state_, tables_.skills, slot.itemId, random_).succeeded);
  }
  // Comes after the loop, because selling first could take away a book that was worth learning.
  Tap(InventorySellService::TrySellSkillBooksBelowTrainingRate(state_, kPerfectRate).Succeeded());
}

// Raises the slot with the fewest stars, the first one on a tie, which keeps the set even: stars
// of 3, 2, 2 raise the second slot. Advancing the tier is tried only when that upgrade is refused.
void SeededPlayer::ImproveEquipment() {
  const auto upgradeWeakestSlot = [&] {
    const EquipmentSlot slot =
        std::ranges::min(kEquipmentSlots, {}, [&](EquipmentSlot one) { return state_.equipment.stars[one].Value(); });
    return EquipmentUpgradeService::TryUpgrade(state_, tables_.equipment, slot).Succeeded();
  };
  while (Tap(upgradeWeakestSlot() || EquipmentUpgradeService::TryAdvance(state_, tables_.equipment).Succeeded()))
    continue;
}

void SeededPlayer::RerollGuardToNextGuarantee() {
  // Finds the first guarantee strictly above the count: 49 rerolls aim for 50, but 50 aim for 150.
  // From 8,000 on there is no goal left.
  const auto* const goal = std::ranges::upper_bound(kGuardGuarantees, state_.guard.rerollCount.Value());
  if (goal == kGuardGuarantees.end()) return;
  // Starts only when the crystals cover the whole way. Going from 60 to 150 needs the price of 90
  // rerolls; with less, none is made and the crystals stay for other uses.
  if (state_.crystals < (*goal - state_.guard.rerollCount) * GuardService::kRerollCrystalCost) return;
  while (state_.guard.rerollCount < *goal) {
    Tap(GuardService::TryUnlock(state_).succeeded);
    Tap(GuardService::TryReroll(state_, random_).succeeded);
  }
}

// Only failures in a row count. With a patience of 3, two failures, a win and three more failures
// end the visit after six fights. The time limits are tested between fights, so the last one may
// run past them.
bool SeededPlayer::Visit(Outcome (SeededPlayer::*fight)(), int patience) {
  const Duration end = clock_.SinceStartup() + kLongestVisit;
  bool won = false;
  for (int failures = 0; failures < patience && HasTime() && clock_.SinceStartup() < end;) {
    const Outcome outcome = (this->*fight)();
    if (outcome == Outcome::NothingLeft) break;
    won |= outcome == Outcome::Won;
    // Any failure stops the automatic battle, and it takes a tap to go on.
    failures = Tap(outcome == Outcome::Failed) ? failures + 1 : 0;
  }
  if (won) SpendEverything();
  return won;
}

SeededPlayer::Outcome SeededPlayer::FightOut(auto& start, const auto& fightOneRound) {
  // No session has two meanings: a start that succeeded without one means there is nothing to
  // fight, while a refused start counts as a failure.
  if (!start.session) return start.result.succeeded ? Outcome::NothingLeft : Outcome::Failed;
  while (true) {
    // The second passes before the round, so a fight that reads the clock sees the time at the
    // round's end.
    clock_.Advance(1s);
    const MapActionResult result = fightOneRound(*start.session);
    if (result.battleEnded) return result.succeeded ? Outcome::Won : Outcome::Failed;
  }
}

SeededPlayer::Outcome SeededPlayer::FightOnMap() {
  MapChallengeService::TryAdvanceSect(state_, tables_.map);
  auto start = MapChallengeService::TryStartBattle(state_, tables_);
  const Outcome outcome = FightOut(
      start, [&](auto& battle) { return MapChallengeService::FightOneRound(state_, tables_, battle, random_); });
  // Overrides the `Failed` that `FightOut` gives for a refused start, so the visit ends at once
  // and no fight is tallied.
  if (!start.session) return Outcome::NothingLeft;

  SectRecord& sect = sects_[static_cast<std::size_t>(state_.map.currentIndex)];
  sect.fights.Add(outcome == Outcome::Won, start.session->roundCount);
  // Copies the whole player once, just after the winning round; later wins over elders leave the
  // copy as it is.
  if (outcome == Outcome::Won && start.session->role == MapEnemyRole::Elder && !sect.atFrontier)
    sect.atFrontier = state_;
  return outcome;
}

SeededPlayer::Outcome SeededPlayer::FightInOriginLand() {
  auto start = OriginLandService::TryStartBattle(state_, tables_);
  return FightOut(start,
                  [&](auto& battle) { return OriginLandService::FightOneRound(state_, tables_, battle, random_); });
}

SeededPlayer::Outcome SeededPlayer::FightInSecondTower() {
  // A closed tower ends the visit here. Were it left to a refused start, each try would count as a
  // failure, up to 20 taps or 10 s.
  if (!JiukuiXianxuService::CanEnter(state_, tables_.realms).allowed) return Outcome::NothingLeft;
  auto start = JiukuiXianxuService::TryStartBattle(state_, tables_, random_);
  return FightOut(start,
                  [&](auto& battle) { return JiukuiXianxuService::FightOneRound(state_, tables_, battle, random_); });
}

SeededPlayer::Outcome SeededPlayer::FightInForest() {
  if (!PhantomForestService::CanEnter(state_, tables_.realms).allowed) return Outcome::NothingLeft;
  auto start = PhantomForestService::TryStartBattle(state_, tables_, random_);
  return FightOut(start, [&](auto& battle) {
    // Uses up the same second that `FightOut` has just added to the clock.
    state_.phantomForest.ConsumeBattleSeconds(1);
    return PhantomForestService::FightOneRound(state_, tables_, battle, random_);
  });
}

SeededPlayer::Outcome SeededPlayer::FightInSanctum() {
  auto start = CultivationSanctumService::TryStartBattle(state_, tables_);
  return FightOut(start, [&](auto& battle) {
    return CultivationSanctumService::FightOneRound(state_, tables_, battle, clock_.UtcNowUnixSeconds(), random_);
  });
}

}  // namespace Halvenor
