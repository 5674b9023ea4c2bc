// Plays at random from the edges of every range. The sanitizers catch the overflows; the checks here catch an action
// that changes the state without saying so, or leaves one that could not be saved.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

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
#include "economy/lottery_exchange_service.h"
#include "economy/lottery_package_service.h"
#include "economy/market_reward_service.h"
#include "platform/manual_clock.h"
#include "save/save_data_validator.h"
#include "state/cultivation_boost_service.h"
#include "state/realm_ascension_service.h"
#include "support/sample_players.h"
#include "support/shipped_tables.h"

namespace Halvenor {
namespace {

// Plays one seed: the constructor builds a player full of extreme values, and Play then lets
// random services change that player in place. The draws made here all come from random_, so a
// failing seed can be played again on its own.
class RandomPlay {
 public:
  /// Gives whether it claims to have changed the state.
  using Action = std::function<bool()>;

  // Seeds 0, 4, 8 and so on begin with the new player, the others with the late one.
  // EnsureMapState comes last because ScrambleProgress replaces the whole map state and
  // ScrambleEnemies edits the sects it is given.
  explicit RandomPlay(std::uint64_t seed) : random_(seed), state_(seed % 4 == 0 ? NewPlayer() : LatePlayer()) {
    ScrambleProgress();
    ScrambleBag();
    if (Roll(3) == 0) ScrambleEnemies();
    state_.map.EnsureMapState(tables_.map);
  }

  /// Counts in `changes` how often each action changed the state.
  void Play(int actionCount, std::map<std::string_view, int>& changes) {
    const auto actions = Actions();
    for (int i = 0; i < actionCount; ++i) {
      const auto& [name, action] = actions[random_.Index(actions.size())];
      // The actions work on state_ directly, so only a full copy taken beforehand can show what a
      // refusal touched.
      const PlayerState before = state_;
      const bool changed = action();
      // Adding 0 still creates the entry, so an action that was drawn but never succeeded stays in
      // the map and is found by the check at the end of the test.
      changes[name] += changed ? 1 : 0;
      // Works in one direction only: a claimed change that leaves the state equal passes. A
      // failure returns from Play at once, so the save check below is skipped.
      ASSERT_TRUE(changed || state_ == before) << name;
    }
    // An empty reason means that the validator accepts the save. It runs once, after the last
    // action, on whatever the whole sequence has built up.
    EXPECT_EQ(SaveDataValidator::TryValidateForLocalLoad(state_.ToSaveData(ManualClock())).reason, "");
  }

 private:
  // Callers count on `max` itself being drawn: Roll(1) serves as a coin toss, and Roll(3) == 0
  // holds one time in four.
  int Roll(int max) { return static_cast<int>(random_.Between(0, max)); }

  /// Mostly at or next to an end of the range.
  template <typename T>
  T Edge(T min, T max) {
    // Edge(0, 10) picks evenly among 0, 1, 9, 10 and one free draw. The range needs at least two
    // values, or min + 1 and max - 1 would fall outside it.
    const std::array<std::int64_t, 5> values{min, min + 1, max - 1, max, random_.Between(min, max)};
    return static_cast<T>(values[random_.Index(values.size())]);
  }

  // Half the time the amount stays at its edge; otherwise it is shifted right by 0 to 62 bits,
  // which spreads it over every order of size: 1000 shifted by 3 gives 125. The shift stays below
  // the 64 bits of the type, as the language demands.
  std::int64_t AnyAmount() { return Edge<std::int64_t>(0, kMaxAmount) >> (Roll(1) * Roll(62)); }
  // One number in eight is negated, for parameters such as times, where a service must also cope
  // with values below zero. Negating cannot overflow, since AnyAmount is never negative.
  std::int64_t AnyNumber() { return Roll(7) == 0 ? -AnyAmount() : AnyAmount(); }

  // An index without a slot gives a default view, so the callers also offer empty slots to the
  // services.
  InventorySlotView AnySlot() { return state_.inventory.TryGetInventorySlot(Roll(150)).value_or(InventorySlotView{}); }

  void ScrambleProgress() {
    state_.cultivation = AnyAmount();
    state_.crystals = AnyAmount();
    state_.realm = {.index = Edge(-1, 379), .pathMode = static_cast<RealmPathMode>(Roll(2)), .holyPower = AnyAmount()};
    // Must follow the assignment above, which replaces the whole realm and would wipe the total.
    state_.realm.SetRealmAttributeTotal(AnyAmount());
    CombatPercents percents;
    // Walks the rule table through its member pointers, so a percent added there is scrambled here
    // too, within its own cap.
    for (const CombatPercentRule& rule : kCombatPercentRules) percents.*rule.member = Edge(0, rule.cap);
    state_.percents = percents;
    state_.equipment = {.tier = static_cast<EquipmentTier>(Roll(1)),
                        .setNumber = Edge(1, 20),
                        .compatibilityRate = Edge(0, 100),
                        .soulRerollCount = AnyAmount()};
    // Filled after the assignment above, which resets the stars along with the rest.
    std::ranges::fill(state_.equipment.stars, Edge(0, 10));
    state_.map = {.currentIndex = Edge(0, 59), .progressInitialized = Roll(3) == 0};
    state_.originLand.SetCurrentLayer(Edge(1, kOriginLandMaxLayer));
    state_.jiukuiXianxu.SetCurrentLayer(Edge(1, kJiukuiXianxuMaxLayer));
    state_.guard.level = Edge(0, GuardState::kMaxLevel);
    state_.guard.rerollCount = AnyAmount();
    state_.fairyPet = {.stage = Edge(1, 7), .level = Edge(0, 100)};
    state_.cave = {.spiritRate = Edge(0, 100), .spiritRerollCount = AnyAmount(), .lastClaimUnixSeconds = AnyAmount()};
    state_.boost.SetCultivationBoost(100, AnyAmount());
    state_.skills = {};
    state_.skills.releaseRate = Edge(0, 100);
    state_.skills.bookSpiritRerollCount = AnyAmount();
    state_.skills.SetSkillBookAutoSellSettings(Roll(1) == 0, Edge(1, 100));
    // The same id can be drawn twice and the result is ignored, so fewer skills than attempts may
    // be learned.
    for (int i = Edge(0, 12); i > 0; --i) {
      state_.skills.TryLearnSkill(kBuiltInSkills[random_.Index(kBuiltInSkills.size())].id, Edge(1, 100),
                                  {.rank = Edge(0, 8)});
    }
  }

  void ScrambleBag() {
    for (int i = 0; i < 8; ++i) {
      const InventorySlotView slot = AnySlot();
      // Twice the stack limit cannot fit into one stack, so the bag has to split the amount or
      // turn some of it away.
      state_.inventory.TryAddInventoryItem(slot.category, slot.itemId, 2 * InventoryRuleService::kMaxStackAmount);
    }
    if (Roll(5) == 0) FillBag(state_, Roll(2));
  }

  // Changes only this object's own copy of the tables; the next seed starts again from the shipped
  // ones.
  void ScrambleEnemies() {
    for (RealmStepDefinition& step : tables_.realms.steps) step.attributeIncrease = AnyAmount();
    for (MapSectDefinition& sect : tables_.map.sects) {
      for (MapEnemyDefinition& enemy : sect.enemies) enemy.attributeValue = AnyAmount();
    }
  }

  // Plays a battle to its end and returns what the last result claims. A start that opens no
  // session must already have battleEnded set, because the loop would otherwise call value() on an
  // empty optional and throw. If an earlier round changed the state but the last one denies it,
  // the comparison in Play notices.
  template <typename Session>
  bool Fight(BattleStart<Session> start, const auto& fightOneRound) {
    MapActionResult result = start.result;
    // The round limit keeps a battle that never ends from hanging the test; the check below then
    // reports it.
    for (int round = 0; !result.battleEnded && round < SkillCombatState::kMaxBattleRounds; ++round) {
      result = fightOneRound(state_, tables_, start.session.value(), random_);
    }
    EXPECT_TRUE(result.battleEnded);
    return result.stateChanged;
  }

  // Wraps the sanctum's round, which also takes a time, in the form that Fight calls. The time is
  // drawn once, when the lambda is made, so every round of a battle sees the same one.
  bool FightInSanctum() {
    return Fight(CultivationSanctumService::TryStartBattle(state_, tables_),
                 [now = AnyNumber()](auto& state, auto& tables, auto& session, auto& random) {
                   return CultivationSanctumService::FightOneRound(state, tables, session, now, random);
                 });
  }

  bool ClaimCave() {
    // Half the times are arbitrary, the other half lie up to 100,000 seconds, a little over a day,
    // after the last claim. AddCapped is needed because the last claim may itself be at the top of
    // its range.
    const std::int64_t now = Roll(1) == 0 ? AnyNumber() : AddCapped(state_.cave.lastClaimUnixSeconds, Roll(100'000));
    PlayerState expected = state_;
    const CaveActionResult result = CaveService::TryClaim(state_, now, random_);
    // Play accepts any difference once a change is claimed, so the one change allowed to a refused
    // claim is checked here against a copy.
    if (!result.succeeded && result.stateChanged) {
      expected.cave.lastClaimUnixSeconds = now;
      EXPECT_TRUE(state_ == expected) << "a refused claim may only start the clock";
    }
    return result.stateChanged;
  }

  bool Exchange() {
    const auto entries = LotteryExchangeService::GetEntries();
    return LotteryExchangeService::TryExchange(state_, entries[random_.Index(entries.size())].itemId).stateChanged;
  }

  /// Offers one slot to everything that takes an item. At most one of them can use it.
  bool UseItem() {
    const InventorySlotView slot = AnySlot();
    // The || stops at the first service that changes the state, so the ones after it are not
    // offered a slot view that is out of date.
    return SkillActionService::TryLearnSkillBook(state_, tables_.skills, slot.itemId, random_).stateChanged ||
           GuardService::TryUseQualityToken(state_, slot.itemId).stateChanged ||
           LotteryPackageService::TryUse(state_, slot, AnyNumber(), random_).stateChanged ||
           CultivationBoostService::TryUseCard(state_, slot, AnyNumber(), AnyNumber(), Roll(1) == 0).stateChanged;
  }

  bool SellAll() {
    const InventorySlotView slot = AnySlot();
    return InventorySellService::TrySellAllMatching(state_, slot.category, slot.itemId).Succeeded();
  }

  // The lambdas outlive this call. That works because the locals they capture are references, so
  // the captures lead to the members themselves; a local value captured the same way would dangle.
  // The list must not outlive this object.
  std::vector<std::pair<std::string_view, Action>> Actions() {
    namespace Equipment = EquipmentUpgradeService;
    PlayerState& state = state_;
    Random& random = random_;
    const GameTables& tables = tables_;
    // Indexes drawn as Roll(n) - 1 include -1, which the services have to refuse. "item" is listed
    // twice and so comes up twice as often, as each use suits only one kind of item.
    return {
        {"sect",
         [&] { return Fight(MapChallengeService::TryStartBattle(state, tables), MapChallengeService::FightOneRound); }},
        {"origin land",
         [&] { return Fight(OriginLandService::TryStartBattle(state, tables), OriginLandService::FightOneRound); }},
        {"second tower",
         [&] {
           return Fight(JiukuiXianxuService::TryStartBattle(state, tables, random), JiukuiXianxuService::FightOneRound);
         }},
        {"forest",
         [&] {
           return Fight(PhantomForestService::TryStartBattle(state, tables, random),
                        PhantomForestService::FightOneRound);
         }},
        {"sanctum", [&] { return FightInSanctum(); }},
        {"next sect", [&] { return MapChallengeService::TryAdvanceSect(state, tables.map).stateChanged; }},
        {"ascend", [&] { return RealmAscensionService::TryAscend(state, tables.realms).Succeeded(); }},
        {"train", [&] { return state.skills.SettleSkillTrainingProgress(AnyNumber()); }},
        {"destroy skill",
         [&] { return SkillActionService::TryDestroySkill(state, Roll(40) - 1, tables.skills).stateChanged; }},
        {"book spirit", [&] { return SkillActionService::TryRerollBookSpirit(state, random).stateChanged; }},
        {"perfect book spirit", [&] { return SkillActionService::TryUsePerfectBookSpiritItem(state).stateChanged; }},
        {"star",
         [&] {
           return Equipment::TryUpgrade(state, tables.equipment, static_cast<EquipmentSlot>(Roll(6))).Succeeded();
         }},
        {"next set", [&] { return Equipment::TryAdvance(state, tables.equipment).Succeeded(); }},
        {"soul", [&] { return Equipment::TryRerollCompatibility(state, random).Succeeded(); }},
        {"perfect soul", [&] { return Equipment::TryUsePerfectCompatibilityItem(state).Succeeded(); }},
        {"pet level", [&] { return FairyPetService::TryUpgrade(state).stateChanged; }},
        {"pet stage", [&] { return FairyPetService::TryAdvance(state).stateChanged; }},
        {"pet token",
         [&] { return FairyPetService::TryUseStageToken(state, 6, kFairyPetStage6TokenItemId).stateChanged; }},
        {"guard roll", [&] { return GuardService::TryReroll(state, random).stateChanged; }},
        {"guard unlock", [&] { return GuardService::TryUnlock(state).stateChanged; }},
        {"guard level", [&] { return GuardService::TryUpgrade(state).stateChanged; }},
        {"cave", [&] { return ClaimCave(); }},
        {"cave spirit", [&] { return CaveService::TryRerollSpirit(state, random).stateChanged; }},
        {"perfect cave spirit", [&] { return CaveService::TryUsePerfectSpiritItem(state).stateChanged; }},
        {"sell", [&] { return InventorySellService::TrySellSlot(state, Roll(150) - 1, AnyNumber()).Succeeded(); }},
        {"sell all", [&] { return SellAll(); }},
        {"sell books",
         [&] { return InventorySellService::TrySellSkillBooksBelowTrainingRate(state, Roll(101)).Succeeded(); }},
        {"market", [&] { return MarketRewardService::TryClaim(state, Roll(15) - 1).stateChanged; }},
        {"exchange", [&] { return Exchange(); }},
        {"item", [&] { return UseItem(); }},
        {"item", [&] { return UseItem(); }},
    };
  }

  SeededRandom random_;
  PlayerState state_;
  GameTables tables_ = ShippedTables();
};

TEST(RandomPlayTest, NothingOverflowsAndARefusalChangesNothing) {
  // Shared by all seeds. The keys are views of string literals, so they stay valid after each
  // RandomPlay is gone.
  std::map<std::string_view, int> changes;
  // Stops after the first failing seed, whose number the trace adds to the message.
  for (std::uint64_t seed = 0; seed < 150 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    RandomPlay(seed).Play(120, changes);
  }
  // An action that never succeeds would have been tested only in its refusals. The sum runs over
  // all seeds, because a single player may lack what an action needs; 18,000 draws over 31 entries
  // give each about 580 tries.
  for (const auto& [name, count] : changes) EXPECT_GT(count, 0) << name << " never succeeded";
}

}  // namespace
}  // namespace Halvenor
