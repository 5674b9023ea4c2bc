/*
 * Runs the battles of four secret realms on one screen, choosing the realm's service by
 * `battleMode_`. A click starts a routine that settles the day first, by a server request for a
 * tower or by the time provider for the forest, then takes a session and starts the base's loop.
 * Each round goes to the service of the mode, and the forest pays for its time before it fights.
 * The routines read `battleMode_` and `activeBattle_` as they go, so a change of mode has to stop
 * them before it takes effect.
 */
#include "combat/screens/origin_land_battle_panel.h"

#include "base/date.h"
#include "base/text.h"
#include "combat/cultivation_sanctum_service.h"
#include "combat/jiukui_xianxu_service.h"
#include "combat/origin_land_service.h"
#include "combat/phantom_forest_service.h"
#include "state/cultivation_boost_service.h"
#include "uikit/scene.h"

namespace Halvenor {
namespace {

using namespace RuntimeUi;
using enum SecretRealmBattleMode;

constexpr std::string_view kMissingRealmsMessage = "境界配置缺失";
constexpr std::string_view kNoServerTimeMessage = "无法获取服务器时间";

struct ModeTexts {
  std::string_view title;
  std::string_view enemyName;
};

// Indexed by the mode, so the rows have to stay in the order of `SecretRealmBattleMode`.
constexpr EnumArray<SecretRealmBattleMode, ModeTexts, 4> kModeTexts{{{
    {.title = "", .enemyName = "起源神殿"},
    {.title = JiukuiXianxuService::kAreaName, .enemyName = JiukuiXianxuService::kEnemyDisplayName},
    {.title = "", .enemyName = CultivationSanctumService::kEnemyDisplayName},
    {.title = PhantomForestService::kAreaName, .enemyName = PhantomForestService::kEnemyDisplayName},
}}};

/// A line for the log and the status that is no result of a battle.
MapActionResult Notice(const std::string& text) { return {.message = text, .logText = text}; }

}  // namespace

void OriginLandBattlePanel::Bind(SecretRealmBattleMode mode, PlayerState& state, const GameTables& tables,
                                 const ServerTimeClient& timeClient, std::function<std::int64_t()> serverTimeProvider) {
  // Binding the same mode again leaves a running battle alone. For another mode both routines stop
  // while `battleMode_` still holds the old value; otherwise the new mode's service could go on
  // with the old session.
  if (mode != battleMode_) {
    StopBattleLoop();
    startBattleRoutine_.Stop();
  }
  if (mode != battleMode_ || mode != OriginLand) ClearLog();
  battleMode_ = mode;
  timeClient_ = &timeClient;
  serverTimeProvider_ = std::move(serverTimeProvider);
  BindPlayer(state, tables);
}

std::optional<BattlePanel::EnemyPreview> OriginLandBattlePanel::RefreshScreen() {
  // The mode is tested first because `ForestSecondsLeft` needs a player, which an unbound screen
  // lacks.
  const bool usable = battleMode_ != PhantomForest || ForestSecondsLeft() > 0;
  SetInteractable(Common().challengeButton, usable);
  // Stays clickable while the automatic challenge is on, so that it can still be switched off once
  // the forest's time has run out.
  SetInteractable(Common().autoChallengeButton, usable || IsAutoChallengeEnabled());
  SetText(Common().titleText, kModeTexts[battleMode_].title);
  SetText(parts_.enemyNameText, kModeTexts[battleMode_].enemyName);
  SetText(parts_.layerText, BuildLayerText());
  RefreshCultivationBoostText();
  if (Player() != nullptr && !Tables()->realms.steps.empty()) return PreviewEnemy();
  SetStatus(kMissingRealmsMessage);
  return std::nullopt;
}

std::string OriginLandBattlePanel::BuildLayerText() const {
  if (battleMode_ == OriginLand) return OriginLandService::GetLayerStatusText(Player());
  if (battleMode_ == JiukuiXianxu) return JiukuiXianxuService::GetLayerStatusText(Player());
  if (battleMode_ == CultivationSanctum) return CultivationSanctumService::GetLayerStatusText();
  return PhantomForestService::BuildLayerStatusText(Player());
}

BattlePanel::EnemyPreview OriginLandBattlePanel::PreviewEnemy() const {
  const RealmConfig& realms = Tables()->realms;
  if (battleMode_ == OriginLand) {
    return {OriginLandService::GetCurrentEnemyRealmCombatDisplayName(*Player(), realms),
            OriginLandService::TryGetCurrentEnemyAttribute(*Player(), realms).value_or(0)};
  }
  if (battleMode_ == CultivationSanctum) {
    return {CultivationSanctumService::GetEnemyRealmCombatDisplayName(realms),
            CultivationSanctumService::TryGetEnemyAttribute(realms).value_or(0)};
  }
  // These two draw their enemy only when the battle starts.
  return {battleMode_ == JiukuiXianxu ? JiukuiXianxuService::BuildEnemyRangeText()
                                      : PhantomForestService::BuildEnemyRangeText()};
}

void OriginLandBattlePanel::RefreshCultivationBoostText() {
  // A reference to the field itself, so a label built here is kept in `parts_` and later redraws
  // reuse it.
  Label*& text = parts_.cultivationBoostText;
  SceneObject* parent =
      Common().statusText != nullptr ? Common().statusText->Object().Parent() : Object().Find("Panel");
  if (text == nullptr && parent != nullptr) {
    text = &CreateText(*parent, "CultivationBoostText", "", {.size = 32, .alignment = Alignment::MiddleLeft},
                       TopLeft(70, 842, 860, 38));
  }
  RuntimeUi::SetActive(text, battleMode_ == CultivationSanctum || battleMode_ == PhantomForest);
  if (battleMode_ == CultivationSanctum) {
    SetText(text, CultivationBoostService::BuildStatusText(*Player(), GetPanelServerUnixSeconds()));
  } else if (battleMode_ == PhantomForest) {
    SetText(text, "禁地剩余 " + PhantomForestService::FormatRemainingTime(ForestSecondsLeft()));
  }
}

TowerState* OriginLandBattlePanel::Tower() const {
  if (Player() == nullptr) return nullptr;
  if (battleMode_ == OriginLand) return &Player()->originLand;
  return battleMode_ == JiukuiXianxu ? &Player()->jiukuiXianxu : nullptr;
}

// Only a bound screen has a mode other than the origin land.
int OriginLandBattlePanel::ForestSecondsLeft() const { return Player()->phantomForest.RemainingSecondsToday(); }

std::int64_t OriginLandBattlePanel::GetPanelServerUnixSeconds() const {
  return serverTimeProvider_ ? NonNegative(serverTimeProvider_()) : 0;
}

Routine<> OriginLandBattlePanel::StartCurrentBattleWithServerTimeRoutine() {
  // The forest's time is counted by the day, so no battle starts while the day is unknown. Passing
  // false to `StartBattleLoop` also ends the automatic challenge.
  if (battleMode_ == PhantomForest && !TryApplyPhantomForestEstimatedDailyReset()) {
    SetStatus(kNoServerTimeMessage);
    StartBattleLoop(false);
    co_return;
  }
  // The answer is ignored on purpose: after a reset, the click goes on to start a battle of the
  // new day, unlike in `TryChainBattle`.
  co_await TryApplyServerDailyResetRoutine();
  // Set anew on each click, or the first round in the forest would be charged for the time since
  // the last battle. A chained battle does not set it, so the pause between the two counts.
  lastBattleTickRealtime_ = GetScene().GetClock().SinceStartup();
  StartBattleLoop(TakeBattle(TryStartBattle(), activeBattle_));
}

SecretRealmBattleStart OriginLandBattlePanel::TryStartBattle() {
  if (Player() == nullptr) return {.result = MapActionResult::Fail(kMissingRealmsMessage)};
  if (battleMode_ == OriginLand) return OriginLandService::TryStartBattle(*Player(), *Tables());
  if (battleMode_ == JiukuiXianxu) return JiukuiXianxuService::TryStartBattle(*Player(), *Tables(), random_);
  if (battleMode_ == CultivationSanctum) return CultivationSanctumService::TryStartBattle(*Player(), *Tables());
  return PhantomForestService::TryStartBattle(*Player(), *Tables(), random_);
}

MapActionResult OriginLandBattlePanel::FightOneRound() {
  PlayerState& state = *Player();
  if (battleMode_ == OriginLand) return OriginLandService::FightOneRound(state, *Tables(), *activeBattle_, random_);
  if (battleMode_ == JiukuiXianxu) return JiukuiXianxuService::FightOneRound(state, *Tables(), *activeBattle_, random_);
  if (battleMode_ == CultivationSanctum) {
    return CultivationSanctumService::FightOneRound(state, *Tables(), *activeBattle_, GetPanelServerUnixSeconds(),
                                                    random_);
  }
  // Time is charged before the round, so running out ends the battle without another blow.
  if (const auto outOfTime = ConsumePhantomForestBattleTime()) return *outOfTime;
  // Whoever saves the charge may close the screen, which abandons the battle.
  if (!activeBattle_) return {};
  return PhantomForestService::FightOneRound(state, *Tables(), *activeBattle_, random_);
}

Routine<bool> OriginLandBattlePanel::TryChainBattle() {
  // A tower completed today ends the chain before the server is asked.
  if (Tower() != nullptr && Tower()->completedToday) co_return false;
  const bool newDay = co_await TryApplyServerDailyResetRoutine();
  // After a reset `&&` skips the start, so the automatic challenge ends and the new day's first
  // battle waits for a click.
  co_return !newDay && TakeBattle(TryStartBattle(), activeBattle_);
}

Routine<bool> OriginLandBattlePanel::TryApplyServerDailyResetRoutine() {
  // The sanctum and the forest have no tower, so they make no request here.
  if (Tower() == nullptr) co_return false;
  const ServerTimeResult time = co_await timeClient_->Fetch(*Player());
  if (time.isClientVersionUnsupported) Report(Notice(time.message));
  // A failed request leaves the tower's day as it was, and the caller carries on with that.
  // `success` comes first so that the date of a failed answer is not applied.
  if (!time.success || !Tower()->EnsureDailyReset(time.beijingDateKey)) co_return false;

  MapActionResult reset = MapActionResult::NothingLeft("秘境已刷新");
  // Marks the result as a change of state, so that it is handed on and not taken for a plain step
  // of a battle.
  reset.stateChanged = true;
  Report(reset);
  ApplyTerminalResult(reset);
  co_return true;
}

bool OriginLandBattlePanel::TryApplyPhantomForestEstimatedDailyReset() {
  const int dateKey = BeijingDateKey(GetPanelServerUnixSeconds());
  if (Player()->phantomForest.EnsureDailyReset(dateKey)) {
    Report(Notice("禁地已刷新"));
    phantomForestTimeConsumed.Raise();
  }
  return dateKey > 0;
}

std::optional<MapActionResult> OriginLandBattlePanel::ConsumePhantomForestBattleTime() {
  if (!TryApplyPhantomForestEstimatedDailyReset()) return MapActionResult::Fail(kNoServerTimeMessage);

  const Duration now = GetScene().GetClock().SinceStartup();
  // The exchange moves the mark to this round, so no stretch is charged twice. A gap of 5 whole
  // seconds costs 5, and one of 0 still costs 1 through the `max` below.
  const std::int64_t elapsed = ToWholeSeconds(now - std::exchange(lastBattleTickRealtime_, now));
  const bool charged = Player()->phantomForest.ConsumeBattleSeconds(std::max<std::int64_t>(1, elapsed)) > 0;
  if (charged) phantomForestTimeConsumed.Raise();
  // Looks at what is left after the charge: if 1 second remained and was taken, the battle ends
  // here and the round is not fought.
  if (ForestSecondsLeft() > 0) return std::nullopt;

  MapActionResult usedUp = MapActionResult::Fail(PhantomForestService::kTimeUsedUpMessage);
  // When there was no time left to take, the battle ends without reporting a change to the state.
  usedUp.stateChanged = charged;
  return usedUp;
}

}  // namespace Halvenor
