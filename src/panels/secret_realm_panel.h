#pragma once

#include "uikit/runtime_ui.h"
#include "uikit/window.h"

namespace Halvenor {

/// The cards of the two towers and the sanctum. It checks nothing itself: the shell decides who may enter.
class SecretRealmPanel : public Window {
 public:
  struct Parts {
    Button* closeButton = nullptr;
    Button* originLandButton = nullptr;
    /// These two are found by name, or else built, beside the origin land's card.
    Button* jiukuiXianxuButton = nullptr;
    Button* cultivationSanctumButton = nullptr;
    Label* statusText = nullptr;
  };

  /// What a realm's card says. Its labels are named `prefix` followed by "TitleText", "LayerText" and so on.
  struct Card {
    std::string_view name;
    std::string_view prefix;
    std::string_view title;
    std::string_view layers;
    std::string_view requirement;
    std::string_view rewards;
  };

  /// A card, which the window puts in its place when it opens.
  static Button& CreateRuntimeCard(SceneObject& parent, const Card& card);

  SecretRealmPanel(SceneObject& object, const Parts& parts) : Window(object), parts_(parts) {}

  Event<> originLandRequested;
  Event<> jiukuiXianxuRequested;
  Event<> cultivationSanctumRequested;

  void Show();

  /// Also clears the status.
  void Refresh() override;
  void SetStatus(std::string_view value) const;

 private:
  void OnEnable() override;
  void ApplyRuntimeLayout();

  Parts parts_;
};

}  // namespace Halvenor
