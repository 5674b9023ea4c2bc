#pragma once

#include <functional>
#include <span>

#include "economy/lottery_service.h"
#include "uikit/runtime_ui.h"

namespace Halvenor {

/// The lottery's prizes as cards under their groups' titles, in a scroll view that it builds in the pool area.
class PrizeCardList {
 public:
  using ClickHandler = std::function<void(const LotteryPrizeEntry&)>;

  PrizeCardList(SceneObject& poolArea, ClickHandler clicked);

  /// Replaces all cards.
  void Fill(std::span<const LotteryPrizeGroup> groups) const;

 private:
  /// Gives the y at which the next group starts.
  float AddGroup(const LotteryPrizeGroup& group, float y) const;
  void AddCard(const LotteryPrizeEntry& prize, const Placement& placement) const;

  SceneObject& content_;
  ClickHandler clicked_;
};

}  // namespace Halvenor
