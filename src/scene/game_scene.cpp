#include "scene/game_scene.h"

#include "scene/backpack_window.h"
#include "scene/battle_window.h"
#include "scene/cave_window.h"
#include "scene/equipment_window.h"
#include "scene/fairy_pet_window.h"
#include "scene/forbidden_land_window.h"
#include "scene/guard_window.h"
#include "scene/lottery_window.h"
#include "scene/market_window.h"
#include "scene/name_window.h"
#include "scene/profile_screen.h"
#include "scene/save_set_aside_window.h"
#include "scene/secret_realm_window.h"
#include "scene/settings_window.h"
#include "scene/skill_window.h"
#include "scene/window_kit.h"

namespace Halvenor {
namespace {

/// The messages' colours are light, so a dark plate keeps them readable over paper.
void BuildFloatingText(SceneObject& root) {
  TextStyle style = Theme::BoldText(50);
  // More than opaque, so that it begins to fade only when the words are half gone.
  style.plate = WithAlpha(Theme::kInk, 2);
  style.bestFitMinSize = 30;
  style.richText = false;
  SceneObject& message = RuntimeUi::CreateText(root, "FloatingTextTemplate", "", style, Centered(960, 200)).Object();
  message.SetActive(false);
  message.Add<FloatingText>();
  // Raised, so that the messages rise over the pictures and not over the realm's or the player's name.
  root.AddChild("FloatingTextRoot").SetPosition({0, 120});
}

}  // namespace

MainGameLayoutController& BuildGameScene(SceneObject& root, const HostServices& host, const GameTables& tables,
                                         const GameSettings& settings) {
  WindowKit::CreateArt(root, "Background", "mountains", Stretched());
  BuildProfilePanel(root);
  BuildCreateNameDialog(root);
  BuildSettingsDialog(root, host.application, settings.saveServerBaseUrl);
  BuildEquipmentPanel(root, host.random);
  BuildBackpackPanel(root);
  BuildMapPanel(root, host.random);
  BuildForbiddenLandPanel(root);
  BuildSecretRealmPanel(root);
  BuildGuardPanel(root, host.random);
  BuildFairyPetPanel(root);
  BuildOriginLandBattlePanel(root, host.random);
  BuildSkillPanel(root, host.random);
  BuildCavePanel(root, host.random);
  BuildMarketPanel(root);
  BuildLotteryPanel(root);
  BuildFloatingText(root);
  BuildSaveSetAsideDialog(root);
  // The controller builds the consent dialog itself.
  return root.Add<MainGameLayoutController>(host, tables, settings);
}

}  // namespace Halvenor
