#pragma once

#include <string>

#include "panels/player_window.h"

// The three small dialogs that spend an item on a new rate. Their windows do the rerolling.
namespace Halvenor {

/// What the three share. The reroll button is disabled at the perfect rate, and a tap outside closes the dialog.
class RerollDialog : public PlayerWindow {
 public:
  struct Parts {
    /// Only the equipment soul's dialog names something.
    Label* nameText = nullptr;
    Label* rateText = nullptr;
    /// Found or built beside the rate text, in a dialog that has a description.
    Label* descriptionText = nullptr;
    Label* costText = nullptr;
    Label* statusText = nullptr;
    Button* rerollButton = nullptr;
    Button* closeButton = nullptr;
  };

  RerollDialog(SceneObject& object, const Parts& parts) : PlayerWindow(object), parts_(parts) {}

  Event<> rerollRequested;

  void Show() override;
  void SetStatus(std::string_view value) const;

 protected:
  /// Where the description, the cost and the status go.
  struct Layout {
    Placement description;
    Placement cost;
    Placement status;
  };

  void ShowName(std::string_view name) const;
  void ShowRate(int rate, std::string_view rateText, std::string_view costText) const;

  /// Shows a rate that has a description, and whose lock is told in the cost and the status.
  void ShowDescribedRate(int rate, std::string_view rateName, std::string_view itemId, std::string_view description,
                         const Layout& layout);

  std::string BuildCostText(std::string_view itemId) const;

 private:
  void OnEnable() override;
  void EnsureDescriptionText();

  Parts parts_;
};

class EquipmentSoulDialog : public RerollDialog {
 public:
  using RerollDialog::RerollDialog;

  /// The piece that is selected in the equipment window.
  void SetEquipmentName(std::string_view name) const { ShowName(name); }
  void Refresh() override;
};

class CaveSpiritDialog : public RerollDialog {
 public:
  using RerollDialog::RerollDialog;

  void Refresh() override;
};

class BookSpiritDialog : public RerollDialog {
 public:
  using RerollDialog::RerollDialog;

  void Refresh() override;
};

}  // namespace Halvenor
