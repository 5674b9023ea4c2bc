/*
 * Builds the phantom forest card and decides whether it can be pressed. Binding, showing, enabling
 * and a change of server time readiness all lead to Refresh, which reads the player's state and
 * the realm rules. A press only raises a request; entering the forest is left to whoever listens.
 */
#include "panels/forbidden_land_panel.h"

#include "base/text.h"
#include "combat/phantom_forest_service.h"
#include "panels/built_window.h"

namespace Halvenor {

using namespace BuiltWindow;
using namespace RuntimeUi;

ForbiddenLandPanel& ForbiddenLandPanel::CreateDefault(SceneObject& parent) {
  const auto [root, panel] = CreateFrame(parent, "ForbiddenLandPanel", TopLeft(40, 170, 1000, 1540), 6);
  CreateText(root, "TitleText", "", {.size = 54}, TopLeft(0, 72, 1080, 84));
  CreateImage(panel, "Forest", {.art = "phantom_forest", .catchesPointer = false}, TopLeft(6, 280, 988, 1160));

  // Not const, because the remaining time label is a child of the card and can only be created
  // once the button exists.
  Parts parts{
      .closeButton = &CreateButton(panel, "CloseButton", "关闭", 34, TopLeft(840, 20, 130, 64)),
      .phantomForestButton = &CreateButton(panel, "PhantomForestButton", "", ButtonStyle{}, TopLeft(40, 90, 920, 170)),
      .statusText = &CreateText(panel, "StatusText", "", Fitted(36, Alignment::MiddleCenter, FontStyle::Normal),
                                TopLeft(70, 1450, 860, 60)),
  };
  // The labels hang on the button's own object, so their positions count from the card's corner,
  // not the panel's.
  SceneObject& card = parts.phantomForestButton->Object();
  CreatePanelBorder(card, 5);
  CreateText(card, "CardTitleText", PhantomForestService::kAreaName, Fitted(36), TopLeft(30, 18, 250, 54));
  CreateText(card, "LimitText", kLimitText, Fitted(36), TopLeft(30, 78, 250, 54));
  CreateText(card, "RequirementText", kRequirementText, Fitted(34, Alignment::MiddleLeft), TopLeft(340, 18, 520, 46));
  CreateText(card, "RewardText", kRewardText, Fitted(30, Alignment::UpperLeft), TopLeft(340, 66, 520, 68));
  parts.remainingText =
      &CreateText(card, "RemainingText", "剩余 30:00", Fitted(30, Alignment::MiddleLeft), TopLeft(340, 128, 520, 38));
  return root.Add<ForbiddenLandPanel>(parts);
}

// Both pointers are set together, so Refresh tests only the player before using either. The panel
// keeps no copies: state and config must outlive it.
void ForbiddenLandPanel::Bind(const PlayerState& state, const RealmConfig& config) {
  playerState_ = &state;
  realmConfig_ = &config;
  Refresh();
}

void ForbiddenLandPanel::Show() {
  SetActive(true);
  Refresh();
}

void ForbiddenLandPanel::Refresh() {
  const bool bound = playerState_ != nullptr;
  const int seconds = bound ? playerState_->phantomForest.RemainingSecondsToday() : 0;
  SetText(parts_.remainingText, "剩余 " + PhantomForestService::FormatRemainingTime(seconds));

  // An unbound panel gets a refusal in the same form as a real check, so the code below needs no
  // separate case.
  const EntryCheck entry =
      bound ? PhantomForestService::CanEnter(*playerState_, *realmConfig_) : EntryCheck::Refuse("境界配置缺失");
  SetInteractable(parts_.phantomForestButton, serverTimeReady_ && entry.allowed);
  // Only a blank status is filled, so a message given through SetStatus survives later refreshes.
  // Until the server time is ready no reason is shown.
  if (serverTimeReady_ && parts_.statusText != nullptr && IsBlank(parts_.statusText->Text())) SetStatus(entry.message);
}

void ForbiddenLandPanel::SetServerTimeReady(bool ready) {
  serverTimeReady_ = ready;
  Refresh();
}

void ForbiddenLandPanel::SetStatus(std::string_view value) const { SetText(parts_.statusText, value); }

void ForbiddenLandPanel::OnEnable() {
  OnClick(parts_.closeButton, [this] { Hide(); });
  OnClick(parts_.phantomForestButton, [this] { phantomForestRequested.Raise(); });
  Refresh();
}

}  // namespace Halvenor
