/*
 * Works out what the next ascension is, charges its cultivation and writes the new step or special
 * stage into the realm state. TryBuildNextAscension makes that choice for TryAscend and for both
 * queries, so the price shown is the price charged. CalculateSpentCultivation goes the other way
 * and adds up the prices of the climb so far.
 */
#include "state/realm_ascension_service.h"

#include "base/text.h"

namespace Halvenor {

std::string_view RealmAscensionResult::FloatingMessage() const {
  // Indexed by the result type, so the texts must stay in the order of its enumerators.
  constexpr EnumArray<RealmAscensionResultType, std::string_view, 4> kMessages{
      {"升境成功", "修为不足", "已达最高境界", "境界配置缺失"}};
  return kMessages[resultType];
}

namespace RealmAscensionService {
namespace {

using enum RealmAscensionResultType;

struct SpecialPath {
  RealmPathMode path;
  RealmSpecialStage stage;
  std::string_view pathName;
  std::string_view stageSuffix;
  int costMultiplier;
  int holyPowerGain;
};

// The multiplier applies to the price of the step that the stage belongs to, and is paid on top of
// that step. For a step of 1,000, Extreme asks 1,000 more and BreakLimit 3,000 more.
constexpr auto kSpecialPaths = std::to_array<SpecialPath>({
    {.path = RealmPathMode::Extreme,
     .stage = RealmSpecialStage::Extreme,
     .pathName = "极限者",
     .stageSuffix = " 极",
     .costMultiplier = 1,
     .holyPowerGain = 3},
    {.path = RealmPathMode::BreakLimit,
     .stage = RealmSpecialStage::BreakLimit,
     .pathName = "破限者",
     .stageSuffix = " 破",
     .costMultiplier = 3,
     .holyPowerGain = 6},
});

struct NextRealmAscension {
  int targetIndex = 0;
  const RealmStepDefinition* targetStep = nullptr;
  /// Set when the ascension is a special stage at the current step.
  const SpecialPath* special = nullptr;
  std::int64_t requiredCultivation = 0;
};

const SpecialPath* FindPath(RealmPathMode path) { return FindRow(kSpecialPaths, &SpecialPath::path, path); }

const SpecialPath* FindStage(RealmSpecialStage stage) { return FindRow(kSpecialPaths, &SpecialPath::stage, stage); }

bool IsLastStepOfRealm(int index) { return index % kStagesPerRealm == kStagesPerRealm - 1; }

bool IsInTable(const RealmState& realm, const RealmConfig& config) {
  // The starting index of -1 passes, since step 0 is reached from there; an empty table or an
  // index past its end does not.
  return !config.steps.empty() && realm.index < config.Count();
}

std::optional<NextRealmAscension> TryBuildNextAscension(const RealmState& realm, const RealmConfig& config) {
  if (!IsInTable(realm, config)) return std::nullopt;
  // Once the stage is passed, specialStage is no longer None, so the next call offers the ordinary
  // step.
  const bool stageAhead = IsLastStepOfRealm(realm.index) && realm.specialStage == RealmSpecialStage::None;
  const SpecialPath* special = stageAhead ? FindPath(realm.pathMode) : nullptr;
  // A special stage keeps the index. On a special path with a last step at 9, the targets are 9
  // for the stage and then 10.
  const int targetIndex = realm.index + (special != nullptr ? 0 : 1);
  const RealmStepDefinition* step = config.GetStep(targetIndex);
  if (step == nullptr) return std::nullopt;
  return NextRealmAscension{.targetIndex = targetIndex,
                            .targetStep = step,
                            .special = special,
                            .requiredCultivation = MultiplyCapped(step->requiredCultivation,
                                                                  special != nullptr ? special->costMultiplier : 1)};
}

}  // namespace

RealmAscensionResult TryAscend(PlayerState& state, const RealmConfig& config) {
  const auto next = TryBuildNextAscension(state.realm, config);
  // Nothing ahead while the index is in the table means that the climb is complete; otherwise
  // there is no table to climb by.
  if (!next) return {.resultType = IsInTable(state.realm, config) ? MaxLevel : MissingConfig};
  if (state.cultivation < next->requiredCultivation) return {.resultType = InsufficientCultivation};

  state.cultivation -= next->requiredCultivation;
  state.realm.index = next->targetIndex;
  if (next->special != nullptr) {
    state.realm.specialStage = next->special->stage;
    state.realm.holyPower += next->special->holyPowerGain;
  } else {
    // Cleared on each new step, so that the last step of the next realm offers its own stage.
    state.realm.specialStage = RealmSpecialStage::None;
    // The step's amount replaces the five attributes, while holy power is left alone and keeps
    // adding up.
    state.realm.SetRealmAttributeTotal(next->targetStep->attributeIncrease);
  }
  return {.resultType = Success};
}

std::optional<std::int64_t> TryGetNextRequiredCultivation(const PlayerState& state, const RealmConfig& config) {
  const auto next = TryBuildNextAscension(state.realm, config);
  return next ? std::optional(next->requiredCultivation) : std::nullopt;
}

std::optional<int> TryGetNextTargetIndex(const PlayerState& state, const RealmConfig& config) {
  const auto next = TryBuildNextAscension(state.realm, config);
  return next ? std::optional(next->targetIndex) : std::nullopt;
}

std::string GetCurrentDisplayName(const PlayerState& state, const RealmConfig& config) {
  const RealmStepDefinition* step = config.GetStep(state.realm.index);
  if (step == nullptr) return {};
  const SpecialPath* special = FindStage(state.realm.specialStage);
  return special != nullptr ? Concat(step->displayRealmName, special->stageSuffix) : step->displayName;
}

std::string_view GetPathModeDisplayName(RealmPathMode pathMode) {
  const SpecialPath* special = FindPath(pathMode);
  return special != nullptr ? special->pathName : "";
}

std::int64_t CalculateSpentCultivation(const PlayerState& state, const RealmConfig& config) {
  // Gives -1 before the first step or for an empty table, so the loop does not run and the result
  // is 0.
  const int current = std::min(state.realm.index.Value(), config.Count() - 1);
  std::int64_t spent = 0;
  for (int index = 0; index <= current; ++index) {
    // A step below the current one is behind the player, so the path alone decides; at the current
    // step the stage may still be ahead, so only specialStage can tell.
    const SpecialPath* special = index < current ? FindPath(state.realm.pathMode) : FindStage(state.realm.specialStage);
    // A finished BreakLimit realm counts its last step 1 + 3 = 4 times.
    const int timesPaid = 1 + (special != nullptr && IsLastStepOfRealm(index) ? special->costMultiplier : 0);
    spent = AddCapped(spent, MultiplyCapped(config.GetStep(index)->requiredCultivation, timesPaid));
  }
  return spent;
}

}  // namespace RealmAscensionService
}  // namespace Halvenor
