#pragma once

#include <vector>

#include "uikit/runtime_ui.h"

namespace Halvenor {

/// The buttons under the backpack's cells. On the tools tab the three of the scene move together to make room for the
/// auto-sell button, a copy of the sell-all button. Any of them may be missing.
class BackpackActionRow {
 public:
  BackpackActionRow(Button* sellAllButton, Button* sellButton, Button* useButton);

  /// Null when there was no sell-all button to copy.
  Button* AutoSellButton() const { return autoSellButton_; }

  void Refresh(bool onToolsTab, bool autoSellEnabled) const;

 private:
  struct Member {
    Button* button;
    /// Its place among the four, which a missing button leaves empty.
    int column;
    Placement authored;
  };

  void ShareRow() const;

  Button* autoSellButton_;
  std::vector<Member> members_;
};

}  // namespace Halvenor
