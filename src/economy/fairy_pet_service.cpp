/*
 * Grows the fairy pet through levels and stages and turns its growth into bonuses for other
 * incomes. Levels cost materials; at the last level of a stage the pet advances for free and
 * starts again at level 0. Bonuses are not stored but computed from stage and level at each call,
 * moving from the previous stage's goal to the current one. Costs depend on the same two numbers,
 * and the text builders use the same functions as the actions, so what is shown is what applies.
 */
#include "economy/fairy_pet_service.h"

#include "base/number_format.h"
#include "base/text.h"
#include "economy/growth.h"
#include "economy/material_grant.h"

namespace Halvenor::FairyPetService {
namespace {

constexpr int kMaxStage = FairyPetState::kMaxStage;
constexpr int kMaxLevel = FairyPetState::kMaxLevel;
constexpr std::int64_t kMaterialIncreasePerUpgrade = 10;

struct StageDefinition {
  std::string_view numeral;
  std::string_view name;
  /// At the stage's last level.
  FairyPetBonus bonus;
};

// Rows follow the stages, and the numbers follow the fields of `FairyPetBonus`. No column falls
// from one stage to the next, which is why growth never lowers a bonus.
constexpr std::array<StageDefinition, kMaxStage> kStages{{
    {"一", "兽纹", {500, 0, 0, 0, 0, 0, 0}},
    {"二", "烈血", {800, 300, 0, 0, 0, 0, 0}},
    {"三", "蛮尊", {1100, 600, 1000, 0, 0, 0, 0}},
    {"四", "古兽", {1400, 900, 1500, 200, 0, 0, 0}},
    {"五", "神兽", {1700, 1200, 2000, 500, 200, 0, 0}},
    {"六", "太古妖皇", {2000, 1500, 2500, 800, 600, 50, 0}},
    {"七", "仙兽之主", {2300, 1800, 3000, 1100, 1200, 100, 200}},
}};

// Names a bonus by pointer to member, so that one table serves both the calculation and the text.
// A bonus without a line here would neither grow with the level nor be shown.
struct BonusLine {
  int FairyPetBonus::* value;
  std::string_view label;
  std::string_view unit;
};

constexpr auto kBonusLines = std::to_array<BonusLine>({
    {&FairyPetBonus::mapCultivationPercent, "地图修为", "%"},
    {&FairyPetBonus::originCultivationPercent, "起源之地修为", "%"},
    {&FairyPetBonus::caveMaterialPercent, "洞府装备材料", "%"},
    {&FairyPetBonus::sanctumCultivationPercent, "修炼圣墟修为", "%"},
    {&FairyPetBonus::caveCultivationPercent, "洞府修为", "%"},
    {&FairyPetBonus::extremeHolyPower, "极限者圣力", ""},
    {&FairyPetBonus::breakLimitHolyPower, "破限者圣力", ""},
});

// The price of the very first level; later ones add the same amount to every material.
constexpr auto kBaseCosts = std::to_array<MaterialAmount>({
    {DropMaterialType::BeastSoulGrass, 35},
    {DropMaterialType::EssenceSoul, 24},
    {DropMaterialType::StarSoulStone, 52},
    {DropMaterialType::DemonCoreCrystal, 40},
    {DropMaterialType::AncientBeastBlood, 54},
    {DropMaterialType::HongmengSoul, 42},
});

// Stages count from 1 and rows from 0.
const StageDefinition& StageRow(FairyPetState::Stage stage) { return *RowAt(kStages, stage - 1); }

bool IsFullyGrown(const FairyPetState& pet) { return pet.stage == kMaxStage && pet.level == kMaxLevel; }

}  // namespace

std::string_view GetStageName(FairyPetState::Stage stage) { return StageRow(stage).name; }

std::string GetStageDisplayName(const PlayerState& state) {
  const StageDefinition& stage = StageRow(state.fairyPet.stage);
  return Concat(stage.numeral, "阶：", stage.name);
}

FairyPetBonus GetBonus(const PlayerState& state) {
  const FairyPetState& pet = state.fairyPet;
  const FairyPetBonus& goal = StageRow(pet.stage).bonus;
  FairyPetBonus bonus = pet.stage > 1 ? StageRow(pet.stage - 1).bonus : FairyPetBonus{};
  for (const BonusLine& line : kBonusLines) {
    // Multiplies before dividing, so that whole numbers lose little. At stage 2, level 50, the map
    // bonus is 500 + 50 × 300 / 100 = 650. Level 100 gives the full goal, which is also what the
    // next stage starts from at level 0.
    bonus.*line.value += pet.level * (goal.*line.value - bonus.*line.value) / kMaxLevel;
  }
  return bonus;
}

std::int64_t GetEffectiveHolyPower(const PlayerState& state) {
  // The normal path gets nothing from the pet. Extreme has its own bonus, and any other mode takes
  // the one for breaking limits.
  if (state.realm.pathMode == RealmPathMode::Normal) return state.realm.holyPower;
  const FairyPetBonus bonus = GetBonus(state);
  const bool extreme = state.realm.pathMode == RealmPathMode::Extreme;
  return AddCapped(state.realm.holyPower, extreme ? bonus.extremeHolyPower : bonus.breakLimitHolyPower);
}

std::int64_t ApplyMapCultivationBonus(const PlayerState& state, std::int64_t amount) {
  return ApplyPercentBonus(amount, GetBonus(state).mapCultivationPercent);
}

std::int64_t ApplyOriginCultivationBonus(const PlayerState& state, std::int64_t amount) {
  return ApplyPercentBonus(amount, GetBonus(state).originCultivationPercent);
}

// The cave applies this to income that the spirit has already raised, so the two bonuses multiply
// instead of adding up.
std::int64_t ApplyCaveCultivationBonus(const PlayerState& state, std::int64_t amount) {
  return ApplyPercentBonus(amount, GetBonus(state).caveCultivationPercent);
}

std::int64_t ApplyCaveMaterialBonus(const PlayerState& state, std::int64_t amount) {
  return ApplyPercentBonus(amount, GetBonus(state).caveMaterialPercent);
}

std::vector<MaterialAmount> GetUpgradeCost(const PlayerState& state) {
  const FairyPetState& pet = state.fairyPet;
  // At the last level there is no next level to buy; the way on is to advance, which costs no
  // materials.
  if (pet.level == kMaxLevel) return {};
  // Counts levels over all stages. Stage 2 at level 5 makes 105, so each material costs 1,050 more
  // and BeastSoulGrass rises from 35 to 1,085.
  const int levelsGained = (pet.stage - 1) * kMaxLevel + pet.level;
  // The parentheses matter: with braces this would deduce a vector of two iterators instead of a
  // copy of the costs.
  std::vector cost(kBaseCosts.begin(), kBaseCosts.end());
  for (MaterialAmount& line : cost) line.amount += kMaterialIncreasePerUpgrade * levelsGained;
  return cost;
}

FairyPetActionResult TryUpgrade(PlayerState& state) {
  // A fully grown pet is at its last level too, so this has to come before the next check, which
  // would tell the player to advance.
  if (IsFullyGrown(state.fairyPet)) return ActionResult::Fail("仙宠已满阶");
  // Must come before paying, because the cost at the last level is an empty list.
  if (state.fairyPet.level == kMaxLevel) return ActionResult::Fail("请先升阶");
  if (!state.inventory.TryRemoveMaterials(GetUpgradeCost(state))) return ActionResult::Fail("材料不足");
  state.fairyPet.level += 1;
  return ActionResult::Ok("升级成功");
}

FairyPetActionResult TryAdvance(PlayerState& state) {
  if (IsFullyGrown(state.fairyPet)) return ActionResult::Fail("仙宠已满阶");
  // The last stage gets its own message, since raising the level would not make an advance
  // possible.
  if (state.fairyPet.stage == kMaxStage) return ActionResult::Fail("已达最高阶");
  if (state.fairyPet.level < kMaxLevel) return ActionResult::Fail("当前阶级需要100/100");
  // Naming the stage alone puts the level back to its default. The bonus stays the same across the
  // step.
  state.fairyPet = {.stage = state.fairyPet.stage + 1};
  return ActionResult::Ok("升阶成功");
}

// Lifts the pet straight to level 0 of the target stage and drops its present level. The target
// must be above the current stage, so the bonus cannot fall: level 0 starts from the goal of the
// stage below the target. A refusal comes before the item is taken.
FairyPetActionResult TryUseStageToken(PlayerState& state, FairyPetState::Stage targetStage, std::string_view itemId) {
  const std::string_view name = GetStageName(targetStage);
  if (state.fairyPet.stage >= targetStage) return ActionResult::Fail(Concat("已拥有不低于", name, "的仙宠"));
  if (!state.inventory.TryRemoveTool(itemId)) return ActionResult::Fail(Concat(name, "仙宠道具不足"));
  state.fairyPet = {.stage = targetStage};
  return ActionResult::Ok(Concat("仙宠已提升至", name, " 0/100"));
}

std::string BuildBonusText(const PlayerState& state) {
  const FairyPetBonus bonus = GetBonus(state);
  std::vector<std::string> lines;
  for (const BonusLine& line : kBonusLines) {
    // The first line is shown even at +0, so a new pet does not get an empty text.
    if (lines.empty() || bonus.*line.value > 0) lines.push_back(Concat(line.label, '+', bonus.*line.value, line.unit));
  }
  return Join(lines, "\n");
}

std::string BuildCostText(const PlayerState& state) {
  if (IsFullyGrown(state.fairyPet)) return "已满阶";
  // Tested after the fully grown case, which has no further stage to offer.
  if (state.fairyPet.level == kMaxLevel) return "已满级，可免费升阶";
  std::vector<std::string> lines;
  for (const MaterialAmount& line : GetUpgradeCost(state)) {
    lines.push_back(
        Concat(DescribeMaterial(line), "（拥有 ", FormatNumber(state.inventory.GetMaterial(line.material)), "）"));
  }
  return Join(lines, "\n");
}

}  // namespace Halvenor::FairyPetService
