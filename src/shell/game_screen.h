#pragma once

#include <initializer_list>

#include "combat/screens/map_panel.h"
#include "combat/screens/origin_land_battle_panel.h"
#include "panels/backpack_panel.h"
#include "panels/cave_panel.h"
#include "panels/equipment_panel.h"
#include "panels/fairy_pet_panel.h"
#include "panels/forbidden_land_panel.h"
#include "panels/guard_panel.h"
#include "panels/lottery_panel.h"
#include "panels/market_panel.h"
#include "panels/secret_realm_panel.h"
#include "panels/skill_panel.h"
#include "shell/create_name_dialog.h"
#include "shell/floating_messages.h"
#include "shell/privacy_consent_dialog.h"
#include "shell/profile_view.h"
#include "shell/save_set_aside_dialog.h"
#include "shell/settings_dialog.h"

namespace Halvenor {

/// Everything that the shell shows, found by name under the controller's object. Any window may be missing.
struct GameScreen {
  ProfileView profile;
  FloatingMessages messages;
  CreateNameDialog* createNameDialog = nullptr;
  PrivacyConsentDialog* privacyConsentDialog = nullptr;
  /// Without it, a save set aside at start-up is told of in a floating message, as one set aside in play is.
  SaveSetAsideDialog* saveSetAsideDialog = nullptr;
  SettingsDialog* settingsDialog = nullptr;
  EquipmentPanel* equipmentPanel = nullptr;
  BackpackPanel* backpackPanel = nullptr;
  MapPanel* mapPanel = nullptr;
  ForbiddenLandPanel* forbiddenLandPanel = nullptr;
  SecretRealmPanel* secretRealmPanel = nullptr;
  GuardPanel* guardPanel = nullptr;
  FairyPetPanel* fairyPetPanel = nullptr;
  OriginLandBattlePanel* originLandBattlePanel = nullptr;
  SkillPanel* skillPanel = nullptr;
  CavePanel* cavePanel = nullptr;
  MarketPanel* marketPanel = nullptr;
  LotteryPanel* lotteryPanel = nullptr;

  /// Finds the parts under `root`, builds the four windows that a scene may lack, and lets a tap outside close each.
  void ResolveMissingReferences(SceneObject& root, Random& random, const DeveloperContacts& developer);

  /// Hides the thirteen windows.
  void HideRuntimePanels() const;

  /// Closes the windows that show a player, which ends their battles and requests, and empties their logs.
  void ForgetPlayer() const;

  /// These three each show one of the profile, the name dialog and neither.
  void ShowProfile() const;
  void AskForName(std::string_view message = "创建后名字不能修改") const;
  void HideProfileAndNameDialog() const;

  /// Redraws those of `windows` that are open. A closed one is redrawn when it opens.
  static void RefreshWindows(std::initializer_list<Window*> windows);

  /// Redraws the windows that granted items may have changed.
  void RefreshAfterRewards() const;

  /// In the colour of a floating message: neutral for progress and notes.
  void SetSettingsStatus(std::string_view status, Color color = kNeutralFloatingTextColor) const;

  /// Reports in the settings dialog's status line and as a floating message.
  void ReportInSettings(bool succeeded, std::string_view message) const;

 private:
  std::array<Window*, 13> RuntimePanels() const;
};

}  // namespace Halvenor
