/*
 * Fights the sect map's enemies on top of the loop in `BattlePanel`. A click or a won battle leads
 * to a start through `MapChallengeService`, and `TakeBattle` keeps the session in `activeBattle_`
 * for the rounds that follow. An automatic challenge first moves on from a cleared sect, while a
 * manual one tries the sect as it stands.
 */
#include "combat/screens/map_panel.h"

#include "base/number_format.h"
#include "base/text.h"

namespace Halvenor {
namespace {

using namespace RuntimeUi;
using MapChallengeService::kMissingMapMessage;

std::string BuildCountsText(const PerMapEnemyRole<Amount>& counts) {
  using enum MapEnemyRole;
  return Concat("宗主 ", FormatNumber(counts[Leader]), "   长老 ", FormatNumber(counts[Elder]), "   内门 ",
                FormatNumber(counts[InnerDisciple]), "   外门 ", FormatNumber(counts[OuterDisciple]));
}

}  // namespace

void MapPanel::OnEnable() {
  BattlePanel::OnEnable();
  OnClick(parts_.nextSectButton, [this] { HandleNextSectClicked(); });
}

std::optional<BattlePanel::EnemyPreview> MapPanel::RefreshScreen() {
  SetText(Common().titleText, "");
  SetButtonText(parts_.nextSectButton, "下一宗门");
  if (!HasMap()) {
    SetText(parts_.sectNameText, kMissingMapMessage);
    SetText(parts_.countsText, BuildCountsText({}));
    SetStatus(kMissingMapMessage);
    return std::nullopt;
  }

  MapState& map = Player()->map;
  const MapConfig& config = Tables()->map;
  const bool cleared = map.IsCurrentMapCleared(config);
  SetText(parts_.sectNameText, config.GetSect(map.currentIndex)->sectName);
  SetText(parts_.countsText, BuildCountsText(map.remainingCounts));
  // A cleared sect still returns a preview, with no realm and 0 life, because an empty optional
  // means that the screen lacks its data. Leaving here also keeps the dereference below to sects
  // that are not cleared.
  if (cleared) return EnemyPreview{};
  const MapEnemyDefinition& enemy = *MapChallengeService::TryGetCurrentEnemy(*Player(), config);
  return EnemyPreview{.realmText = MonsterCombatRuleService::RealmCombatDisplayName(enemy),
                      .life = MapChallengeService::GetEnemyLife(map.currentIndex, enemy)};
}

std::string MapPanel::InlineRealm(std::string_view realmText) const {
  return IsBlank(realmText) ? "" : Concat("\n<size=34>", realmText, "</size>");
}

void MapPanel::BeginChallenge() {
  StartBattleLoop(IsAutoChallengeEnabled() ? TryStartAutoBattle() : StartCurrentBattle());
}

MapActionResult MapPanel::FightOneRound() {
  return MapChallengeService::FightOneRound(*Player(), *Tables(), *activeBattle_, random_);
}

bool MapPanel::StartCurrentBattle() {
  // Even without a map the failure goes through `TakeBattle`, which logs it and hands it on.
  if (!HasMap()) return TakeBattle({.result = MapActionResult::Fail(kMissingMapMessage)}, activeBattle_);
  return TakeBattle(MapChallengeService::TryStartBattle(*Player(), *Tables()), activeBattle_);
}

bool MapPanel::TryStartAutoBattle() {
  if (HasMap() && Player()->map.IsCurrentMapCleared(Tables()->map)) {
    const MapActionResult advance = MapChallengeService::TryAdvanceSect(*Player(), Tables()->map);
    Report(advance);
    ApplyTerminalResult(advance);
    // The false travels on to the loop and ends the automatic challenge, with the reason already
    // logged.
    if (!advance.succeeded) return false;
  }
  return StartCurrentBattle();
}

void MapPanel::HandleNextSectClicked() {
  // The running session was started for the current sect, so the map must not move on beneath it.
  if (IsBusy()) {
    SetStatus("战斗中");
    return;
  }
  ApplyTerminalResult(HasMap() ? MapChallengeService::TryAdvanceSect(*Player(), Tables()->map)
                               : MapActionResult::Fail(kMissingMapMessage));
}

}  // namespace Halvenor
