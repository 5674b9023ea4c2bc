#pragma once

#include "catalog/realm_config.h"
#include "state/player_state.h"
#include "uikit/runtime_ui.h"
#include "uikit/window.h"

namespace Halvenor {

/// The phantom forest's card with the time left today. It can be pressed once the shell has the server's time and the
/// player may enter.
class ForbiddenLandPanel : public Window {
 public:
  /// What the card says besides the time left.
  static constexpr std::string_view kLimitText = "限时 30 分钟";
  static constexpr std::string_view kRequirementText = "要求：元丹化罡境";
  static constexpr std::string_view kRewardText = "掉落：兽魂草、精魄、星魂石、妖元晶、太古兽血、鸿蒙魂、修为";

  struct Parts {
    Button* closeButton = nullptr;
    Button* phantomForestButton = nullptr;
    Label* remainingText = nullptr;
    Label* statusText = nullptr;
  };

  /// Builds the whole window, hidden.
  static ForbiddenLandPanel& CreateDefault(SceneObject& parent);

  ForbiddenLandPanel(SceneObject& object, const Parts& parts) : Window(object), parts_(parts) {}

  Event<> phantomForestRequested;

  void Bind(const PlayerState& state, const RealmConfig& config);
  void Show();

  /// An empty status is filled with the reason why the player may not enter.
  void Refresh() override;
  void SetServerTimeReady(bool ready);
  void SetStatus(std::string_view value) const;

 private:
  void OnEnable() override;

  Parts parts_;
  const PlayerState* playerState_ = nullptr;
  const RealmConfig* realmConfig_ = nullptr;
  bool serverTimeReady_ = false;
};

}  // namespace Halvenor
