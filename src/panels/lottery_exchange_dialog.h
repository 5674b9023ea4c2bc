#pragma once

#include <vector>

#include "economy/lottery_exchange_service.h"
#include "uikit/runtime_ui.h"
#include "uikit/window.h"

namespace Halvenor {

/// Lists what the lottery's points buy.
class LotteryExchangeDialog : public Window {
 public:
  /// Builds the dialog, hidden, over all of `owner`.
  static LotteryExchangeDialog& Create(SceneObject& owner);
  LotteryExchangeDialog(SceneObject& object, SceneObject& panel);

  /// Carries the item's id. Only a row that the player last displayed can afford raises it.
  Event<std::string_view> exchangeRequested;

  void Show();
  /// Rewrites the points, the prices and the buttons for this player.
  void Display(const PlayerState& state) const;

 private:
  struct ExchangeRow {
    const LotteryExchangeEntry& entry;
    Label& costText;
    Button& button;
  };

  void AddRow(SceneObject& panel, const LotteryExchangeEntry& entry);

  Label& pointsText_;
  std::vector<ExchangeRow> rows_;
};

}  // namespace Halvenor
