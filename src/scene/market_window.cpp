/*
 * Builds the window that lists the market rewards and hands its widgets to the component that runs
 * it. The frame and its scroll view come first, then one card for each entry of the reward table,
 * in table order. Pointers to the widgets gather in one parts object, which is moved into the
 * panel last, once the list is full.
 */
#include "scene/market_window.h"

#include "base/text.h"
#include "scene/window_kit.h"
#include "uikit/grid_layout.h"

namespace Halvenor {
namespace {

using namespace Theme;
using namespace WindowKit;
using RuntimeUi::CreateText;

constexpr float kSlotHeight = 168;
/// Beside the slots, for the scroll indicator.
constexpr float kGutter = 24;

// The card gets an empty placement because the grid on `list` sets its place and size. In a slot
// 864 wide, the reward text ends at 372 + 268 = 640 and the button starts at 864 - 24 - 188 = 652.
MarketPanel::RewardSlotBinding CreateRewardSlot(SceneObject& list, int rewardId) {
  SceneObject& card = CreateCard(list, Concat("RewardSlot_", rewardId), {});
  CreateArt(card, "Art", "market_lantern", TopLeft(20, 3, 88, 144), kIndigo);
  CreateRule(card, TopLeft(344, 28, 2, kSlotHeight - 56));
  Button& claim = CreateButton(card, "ClaimButton", "", ButtonLook::Main, Anchored({1, 0.5F}, {-24, 0}, {188, 92}), 36);
  return {
      .titleText = &CreateText(card, "TitleText", "", kHeading, TopLeft(124, 30, 210, 58)),
      .requirementText = &CreateText(card, "RequirementText", "", kNote, TopLeft(124, 94, 210, 44)),
      .rewardText = &CreateText(card, "RewardText", "", Text(34, Alignment::MiddleLeft), TopLeft(372, 12, 268, 144)),
      .claimButton = &claim,
      .buttonText = &CreateText(claim.Object(), "Text", "", BoldText(36, Alignment::MiddleCenter, kWhite)),
  };
}

}  // namespace

MarketPanel& BuildMarketPanel(SceneObject& parent) {
  const Frame frame = CreateFrame(parent, "MarketPanel", "坊市", {kPanelWidth, 1600});
  const Placement area = Inset(kMargin - kGutter, kContentTop, kMargin - kGutter, 40);
  SceneObject& list = RuntimeUi::CreateScrollView(frame.panel, "RewardScroll", area).Content();
  // The padding gives back what `area` took from the margin: 24 + 24 = 48, so the cards still line
  // up with kMargin.
  list.Add<GridLayout>(
      GridStyle{.cellSize = {kContentWidth, kSlotHeight}, .spacing = {0, 16}, .padding = {kGutter, 0}});

  MarketPanel::Parts parts{.closeButton = &CreateCloseButton(frame)};
  for (const MarketRewardDefinition& reward : MarketRewardService::Rewards()) {
    parts.rewardSlots.push_back(CreateRewardSlot(list, reward.id));
  }
  return frame.root.Add<MarketPanel>(std::move(parts));
}

}  // namespace Halvenor
