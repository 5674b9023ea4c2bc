/*
 * Writes the player's state into the labels of the profile panel and gives access to its entry
 * buttons. The view keeps just the panel pointer: each call looks its objects up again by path,
 * and an object that is not found is skipped. Refresh turns state and tables into strings, and the
 * position of a stat's string decides which label gets it.
 */
#include "shell/profile_view.h"

#include "base/number_format.h"
#include "base/text.h"
#include "combat/map_challenge_service.h"
#include "state/realm_ascension_service.h"
#include "uikit/runtime_ui.h"

namespace Halvenor {
namespace {

// The order is the contract: six fixed values, then one for each rule of kCombatPercentRules. It
// has to match kStatCaptions, since values are paired with labels by position alone.
std::vector<std::string> StatValues(const PlayerCombatStats& stats) {
  std::vector values{FormatNumber(stats.life),           FormatNumber(stats.holyPower) + "倍",
                     FormatNumber(stats.physicalAttack), FormatNumber(stats.physicalDefense),
                     FormatNumber(stats.magicAttack),    FormatNumber(stats.magicDefense)};
  // Each rule carries a pointer to a member, which picks its number out of the percents. They are
  // dereferenced unchecked, so the stats must come with them set.
  for (const CombatPercentRule& rule : kCombatPercentRules)
    values.push_back(Concat((*stats.percents).*rule.member, '%'));
  return values;
}

}  // namespace

// Even indices are on the left and two share a row: index 5 is odd and 5 / 2 + 1 is 3, which gives
// "RightStat_03".
std::string ProfileView::StatName(int index) {
  return Concat(index % 2 == 0 ? "Left" : "Right", "Stat_", PadWithZeros(index / 2 + 1, 2));
}

Button* ProfileView::FindButton(std::string_view name) const {
  const SceneObject* object = Find(name);
  return object != nullptr ? object->Get<Button>() : nullptr;
}

void ProfileView::UnlockEntryButton(std::string_view name) const {
  Button* button = FindButton(name);
  if (button == nullptr) return;
  button->SetInteractable(true);
  for (const char* child : {"LockedOverlay", "LockedBadge"}) RuntimeUi::SetActive(button->Object().Find(child), false);
}

void ProfileView::SetVisible(bool visible) const { RuntimeUi::SetActive(panel_, visible); }

void ProfileView::Refresh(const PlayerState& state, const GameTables& tables) const {
  using namespace RealmAscensionService;
  // Empty when there is no further requirement; the cultivation line then ends in "已满" instead of
  // a number.
  const auto next = TryGetNextRequiredCultivation(state, tables.realms);
  SetText("NameInfo", state.identity.playerName);
  SetText("TitleInfo/ValueText", GetPathModeDisplayName(state.realm.pathMode));
  SetText("RealmInfo/ValueText", GetCurrentDisplayName(state, tables.realms));
  SetText("CultivationText",
          Concat("修为 ", FormatNumber(state.cultivation), '/', next ? FormatNumber(*next) : "已满"));
  SetText("CrystalText", Concat("晶石 ", FormatNumber(state.crystals)));

  int index = 0;
  for (const std::string& value : StatValues(MapChallengeService::BuildPlayerStats(state, tables.equipment))) {
    SetText(StatName(index++) + "/ValueText", value);
  }
}

SceneObject* ProfileView::Find(std::string_view path) const {
  return panel_ != nullptr ? panel_->Find(Concat("ContentRoot/", path)) : nullptr;
}

void ProfileView::SetText(std::string_view path, std::string_view text) const {
  if (const SceneObject* object = Find(path)) RuntimeUi::SetText(object->Get<Label>(), text);
}

}  // namespace Halvenor
