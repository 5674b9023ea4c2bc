#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "catalog/skill_config.h"
#include "panels/lottery_exchange_dialog.h"
#include "panels/player_window.h"
#include "panels/prize_card_list.h"
#include "panels/prize_detail_dialog.h"

namespace Halvenor {

/// The prize pool, the latest prizes and the points exchange. It never draws: it asks its listener to, and is handed
/// the result.
class LotteryPanel : public PlayerWindow {
 public:
  struct Parts {
    Button* closeButton = nullptr;
    Button* drawOneButton = nullptr;
    Button* drawTenButton = nullptr;
    /// Its parent is the pool area, of at least 894 by 622, which takes the cards, the tickets and the exchange button.
    Label* prizePoolText = nullptr;
    /// Stands in for the cards when there is no pool area. Otherwise its parent is hidden.
    Label* rarePrizeText = nullptr;
    Label* pendingRewardText = nullptr;
    /// One for each line of the latest reward.
    std::vector<Label*> rewardItemTexts{};
  };

  LotteryPanel(SceneObject& object, Parts parts);

  /// Raised after each attempt at an exchange.
  Event<LotteryActionResult> lotteryActionCompleted;
  /// Carries 1 or 10.
  Event<int> lotteryDrawRequested;

  void Bind(PlayerState& state, const SkillConfig& skills);
  void Refresh() override;

  /// Shows the server's prize pool, or the built-in one for an empty list.
  void SetPrizeGroups(std::span<const LotteryPrizeGroup> groups);
  void SetDrawButtonsInteractable(bool interactable) const;
  /// Shows the prizes of a draw and raises nothing. A failure leaves the prizes before it on show.
  void DisplayOnlineDrawResult(const LotteryActionResult& result);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void FillPoolArea(SceneObject& poolArea);
  void RefreshBalance() const;
  void RefreshRewardTexts() const;
  void ShowPrizeDetail(const LotteryPrizeEntry& prize) const;
  void Exchange(std::string_view itemId);

  Parts parts_;
  PrizeDetailDialog& detailDialog_;
  LotteryExchangeDialog& exchangeDialog_;
  // These three exist only with a pool area.
  std::optional<PrizeCardList> prizeCards_;
  Label* lotteryTicketCountText_ = nullptr;
  Button* exchangeButton_ = nullptr;

  const SkillConfig* skills_ = nullptr;
  std::string latestRewardText_;
  std::vector<std::string> latestRewardLines_;
};

}  // namespace Halvenor
