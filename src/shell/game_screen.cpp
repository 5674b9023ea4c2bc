/*
 * Gathers the shell's windows and switches between them for the session. ResolveMissingReferences
 * must run first, since the other methods work on the pointers it fills and skip those still null.
 * RuntimePanels is the shared list behind closing, forgetting a player and the outside-tap
 * binding, while refreshing takes lists of its own and touches open windows only.
 */
#include "shell/game_screen.h"

#include "uikit/modal_outside_click_closer.h"

namespace Halvenor {
namespace {

// A pointer that is already set is kept, so the lookup by name only fills gaps.
template <typename T>
void Resolve(T*& window, const SceneObject& root, std::string_view name) {
  if (window == nullptr) window = root.Find<T>(name);
}

}  // namespace

void GameScreen::ResolveMissingReferences(SceneObject& root, Random& random, const DeveloperContacts& developer) {
  profile = ProfileView(root.Find("ProfilePanel"));
  for (const char* entry : {"Entry_禁地", "Entry_护卫", "Entry_仙宠"}) profile.UnlockEntryButton(entry);

  Resolve(createNameDialog, root, "CreateNameDialog");
  Resolve(privacyConsentDialog, root, "PrivacyConsentDialog");
  Resolve(saveSetAsideDialog, root, "SaveSetAsideDialog");
  Resolve(settingsDialog, root, "SettingsDialog");
  Resolve(equipmentPanel, root, "EquipmentPanel");
  Resolve(backpackPanel, root, "BackpackPanel");
  Resolve(mapPanel, root, "MapPanel");
  Resolve(forbiddenLandPanel, root, "ForbiddenLandPanel");
  Resolve(secretRealmPanel, root, "SecretRealmPanel");
  Resolve(guardPanel, root, "GuardPanel");
  Resolve(fairyPetPanel, root, "FairyPetPanel");
  Resolve(originLandBattlePanel, root, "OriginLandBattlePanel");
  Resolve(skillPanel, root, "SkillPanel");
  Resolve(cavePanel, root, "CavePanel");
  Resolve(marketPanel, root, "MarketPanel");
  Resolve(lotteryPanel, root, "LotteryPanel");
  // These builds come before the loop below, so that a window made here is in RuntimePanels by
  // then and gets its outside-tap closer too.
  if (forbiddenLandPanel == nullptr) forbiddenLandPanel = &ForbiddenLandPanel::CreateDefault(root);
  if (guardPanel == nullptr) guardPanel = &GuardPanel::CreateDefault(root, random);
  if (fairyPetPanel == nullptr) fairyPetPanel = &FairyPetPanel::CreateDefault(root);
  for (Window* window : RuntimePanels()) ModalOutsideClickCloser::Bind(window, [window] { window->Hide(); });

  SceneObject* floatingTextRoot = root.Find("FloatingTextRoot");
  messages = {root.Find<FloatingText>("FloatingTextTemplate"), floatingTextRoot};
  // The windows built just now would otherwise cover the messages about them.
  if (floatingTextRoot != nullptr) floatingTextRoot->BringToFront();
  // This dialog is not in RuntimePanels, so the loop above binds no closer to it, and hiding the
  // panels leaves it alone.
  if (privacyConsentDialog == nullptr) privacyConsentDialog = &PrivacyConsentDialog::CreateDefault(root, developer);
}

void GameScreen::HideRuntimePanels() const {
  for (Window* window : RuntimePanels()) {
    if (window != nullptr) window->Hide();
  }
}

// The panels outlive the player and are bound to the next one, so the logs and the cave's result
// are emptied as well as hidden. The settings stay open, which keeps their status line in view.
void GameScreen::ForgetPlayer() const {
  for (Window* window : RuntimePanels()) {
    if (window != nullptr && window != settingsDialog) window->Hide();
  }
  if (mapPanel != nullptr) mapPanel->ClearLog();
  if (originLandBattlePanel != nullptr) originLandBattlePanel->ClearLog();
  if (cavePanel != nullptr) cavePanel->ClearResult();
}

void GameScreen::ShowProfile() const {
  HideProfileAndNameDialog();
  profile.SetVisible(true);
}

// The profile is hidden even when there is no name dialog, in which case neither is shown.
void GameScreen::AskForName(std::string_view message) const {
  profile.SetVisible(false);
  if (createNameDialog != nullptr) createNameDialog->Show(message);
}

void GameScreen::HideProfileAndNameDialog() const {
  profile.SetVisible(false);
  if (createNameDialog != nullptr) createNameDialog->Hide();
}

// Null entries are skipped, so callers can pass window members without checking them.
void GameScreen::RefreshWindows(std::initializer_list<Window*> windows) {
  for (Window* window : windows) {
    if (window != nullptr && window->IsVisible()) window->Refresh();
  }
}

void GameScreen::RefreshAfterRewards() const {
  RefreshWindows({equipmentPanel, backpackPanel, skillPanel, cavePanel, marketPanel, lotteryPanel});
}

void GameScreen::SetSettingsStatus(std::string_view status, Color color) const {
  if (settingsDialog != nullptr) settingsDialog->SetStatus(status, color);
}

// The status line is written whether or not the settings are open; the floating message carries
// the same text and colour.
void GameScreen::ReportInSettings(bool succeeded, std::string_view message) const {
  SetSettingsStatus(message, OutcomeColor(succeeded));
  messages.ShowOutcome(succeeded, message);
}

// Built from the current pointers on each call, so entries can be null. A new panel needs a place
// here and a larger size in the return type; a size larger than the list would leave null entries
// at the end.
std::array<Window*, 13> GameScreen::RuntimePanels() const {
  return {settingsDialog, equipmentPanel, backpackPanel,         mapPanel,   forbiddenLandPanel, secretRealmPanel,
          guardPanel,     fairyPetPanel,  originLandBattlePanel, skillPanel, cavePanel,          marketPanel,
          lotteryPanel};
}

}  // namespace Halvenor
