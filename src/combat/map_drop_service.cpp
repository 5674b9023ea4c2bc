/*
 * Pays out one fallen enemy into the player's state and returns the log text. The map index picks
 * a tier and the enemy's role picks a row in it. That row's cultivation, and either its fixed
 * materials or a random set, are doubled together when a leader's roll succeeds. Cultivation then
 * gets the fairy pet bonus, and both go out through GrantBattleRewards. A skill book is rolled
 * last, on its own chance, and is either sold at once or put in the bag.
 */
#include "combat/map_drop_service.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/number_format.h"
#include "base/text.h"
#include "catalog/built_in_skills.h"
#include "catalog/inventory_rule_service.h"
#include "catalog/skill_rule_service.h"
#include "combat/battle_rewards.h"
#include "combat/combat_log_text.h"
#include "economy/fairy_pet_service.h"
#include "economy/inventory_sell_service.h"
#include "economy/rolls.h"

namespace Halvenor::MapDropService {
namespace {

using enum EquipmentMaterialType;
using enum DropMaterialType;

// Rolled for leaders only; it doubles cultivation and materials, but not the skill book.
constexpr int kLeaderDoublePercent = 60;
constexpr int kSkillBookDropPercent = 5;

constexpr int kFourthTierMinMaterialKinds = 2;
constexpr int kFourthTierMaxMaterialKinds = 5;
constexpr std::int64_t kFourthTierMaxMaterialAmount = 500'000;

using MaterialTrio = std::array<MaterialAmount, 3>;

struct DropDefinition {
  // The base amount, before any doubling and before the fairy pet bonus.
  std::int64_t cultivation;
  /// The materials that every star needs, which only elders and leaders carry. Amounts of 0 are no drop.
  MaterialTrio common{};
  /// The materials of this stretch of the map.
  MaterialTrio local{};
};

struct DropTier {
  // A tier runs up to the map before the next tier's first one: map 9 is in the first tier, map 10
  // in the second.
  int firstMapIndex;
  /// In the order of the roles.
  std::array<DropDefinition, kMapEnemyRoles.size()> drops;
  // When set, both material lists of the drops are ignored and only their cultivation counts.
  bool randomMaterials = false;
};

constexpr MaterialTrio kElderCommon{{{FusionStone, 40}, {AscensionCrystal, 30}, {AmplificationOre, 40}}};
constexpr MaterialTrio kLeaderCommon{{{FusionStone, 80}, {AscensionCrystal, 50}, {AmplificationOre, 60}}};

// clang-format off
constexpr auto kDropTiers = std::to_array<DropTier>({
    {.firstMapIndex = 0, .drops = {{
        {.cultivation = 1200, .local = {{{MortalDustStone, 312}, {MortalJade, 220}, {FieldSoilEssence, 315}}}},
        {.cultivation = 5000, .local = {{{AncientVineHeart, 818}, {RidgeStoneMarrow, 786}, {ForestWoodSpirit, 712}}}},
        {.cultivation = 126'000, .common = kElderCommon,
         .local = {{{DesolateRockCore, 1008}, {SinkingWoodEssence, 935}, {AncientJade, 728}}}},
        {.cultivation = 300'000, .common = kLeaderCommon}}}},
    {.firstMapIndex = 10, .drops = {{
        {.cultivation = 2400, .local = {{{HardStoneCore, 150}, {GrassWoodEssence, 130}, {GrayRockMarrow, 100}}}},
        {.cultivation = 50'000, .local = {{{BlackIronEssence, 160}, {SwordHeartJade, 110}, {FlowingCloudJade, 100}}}},
        {.cultivation = 5'000'000, .common = kElderCommon,
         .local = {{{ImperialRockHeart, 350}, {FireSpiritJade, 280}, {DarkDemonCrystal, 210}}}},
        {.cultivation = 30'000'000, .common = kLeaderCommon}}}},
    {.firstMapIndex = 22, .drops = {{
        {.cultivation = 35'000, .local = {{{MainStarCore, 22}, {SunMoonEssence, 20}, {DaoRhymeStone, 10}}}},
        {.cultivation = 98'000,
         .local = {{{ImperialOriginEmbryo, 32}, {DivineHeartCore, 28}, {EmperorNetherCrystal, 24}}}},
        {.cultivation = 50'000'000, .common = kElderCommon,
         .local = {{{PrimordialDivineCrystal, 120}, {ChaosOriginStone, 100}, {GreatVoidSpiritCore, 85}}}},
        {.cultivation = 180'000'000, .common = kLeaderCommon}}}},
    {.firstMapIndex = 40, .drops = {{
        {.cultivation = 100'000},
        {.cultivation = 980'000},
        {.cultivation = 50'000'000},
        {.cultivation = 180'000'000}}},
     .randomMaterials = true},
});
// clang-format on

const DropTier& GetDropTier(int mapIndex) {
  // The search finds the first tier that starts after the map, and the one before it covers the
  // map: map 15 finds 22 and steps back to 10. Raising negative indexes to 0 keeps a tier to step
  // back to, since the first starts at 0. Maps from 40 on find the end and get the last tier.
  return *std::prev(std::ranges::upper_bound(kDropTiers, std::max(0, mapIndex), {}, &DropTier::firstMapIndex));
}

std::vector<MaterialAmount> RollFourthTierMaterials(Random& random) {
  // A fresh copy for each enemy, so what one roll takes from the pool does not narrow the next.
  std::vector pool(kPrimordialUpgradeMaterials.begin(), kPrimordialUpgradeMaterials.end());
  std::vector<MaterialAmount> materials;
  for (auto kinds = random.Between(kFourthTierMinMaterialKinds, kFourthTierMaxMaterialKinds); kinds > 0; --kinds) {
    const Material material = TakeRandom(random, pool);
    // Each kind rolls its own amount, which the caller may still double.
    materials.push_back({material, random.Between(1, kFourthTierMaxMaterialAmount)});
  }
  return materials;
}

std::vector<MaterialAmount> GetFixedMaterials(const DropDefinition& drop) {
  // The list has six lines for every role. Those that a role does not drop stay in it with an
  // amount of 0, such as a leader's three local ones.
  std::vector materials(drop.common.begin(), drop.common.end());
  materials.insert(materials.end(), drop.local.begin(), drop.local.end());
  return materials;
}

std::string GrantSkillBook(PlayerState& state, Random& random) {
  const BuiltInSkill& skill = kMapDropSkills[random.Index(kMapDropSkills.size())];
  // The rate is rolled before the item id is built, as the id depends on it.
  const std::string itemId = InventoryRuleService::GetSkillBookItemId(skill.id, SkillRuleService::RollRate(random));
  // The sale is tried before the bag, so a book that is sold needs no free slot.
  if (const auto sale = InventorySellService::TryAutoSellGrantedSkillBook(state, itemId, 1)) {
    return Concat("自动出售功法书：", skill.name, ' ', sale->trainingRate, "%，获得 ",
                  FormatNumber(sale->crystalsGained), "晶石");
  }
  if (state.inventory.TryAddInventoryItem(InventoryCategory::Tool, itemId, 1)) {
    return Concat("获得功法书：", skill.name);
  }
  return "背包空间不足，功法书未获得";
}

}  // namespace

std::string GrantDrop(PlayerState& state, int mapIndex, MapEnemyRole role, Random& random) {
  const DropTier& tier = GetDropTier(mapIndex);
  const DropDefinition& drop = tier.drops[IndexOf(role)];
  // The role is tested first, so other enemies draw no random number here.
  const bool doubled = role == MapEnemyRole::Leader && RollPercent(random, kLeaderDoublePercent);
  const int multiplier = doubled ? 2 : 1;

  // Doubling comes before the pet bonus, so the bonus is worked out on the doubled sum: a
  // first-tier leader's 300,000 goes in as 600,000.
  const std::int64_t cultivation = FairyPetService::ApplyMapCultivationBonus(state, drop.cultivation * multiplier);
  std::vector materials = tier.randomMaterials ? RollFourthTierMaterials(random) : GetFixedMaterials(drop);
  // Works on the local copy, never on the table. A leader's 80 FusionStone become 160, and a
  // rolled amount can reach 1,000,000.
  for (MaterialAmount& line : materials) line.amount *= multiplier;

  std::string log = doubled ? "触发翻倍掉落" : "";
  CombatLogText::AppendLine(log, GrantBattleRewards(state, cultivation, materials));
  if (RollPercent(random, kSkillBookDropPercent)) CombatLogText::AppendLine(log, GrantSkillBook(state, random));
  return log;
}

}  // namespace Halvenor::MapDropService
