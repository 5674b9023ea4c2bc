/*
 * Builds the lottery window: a card for the prize pool, a card for the rewards and a row of two
 * draw buttons. The rewards card holds both a hint with a picture and ten plates for the prizes,
 * and LotteryPanel receives the label of each. The card is made ahead of the Parts list because
 * two of its entries are built on it.
 */
#include "scene/lottery_window.h"

#include "base/text.h"
#include "scene/window_kit.h"

namespace Halvenor {
namespace {

using namespace Theme;
using namespace WindowKit;
using RuntimeUi::CreateText;

// The cards need 944 pixels, so this panel is wider than the others and its margin narrower.
constexpr float kSideMargin = 32;
constexpr float kInnerWidth = 944;
// Must cover the largest draw, since this many plates are built once.
constexpr int kPrizesInADraw = 10;
constexpr Rect kDrawRow{kSideMargin, 1400, kInnerWidth, 120};

Label& CreatePrizePool(SceneObject& panel) {
  // Only the heading is put on this card here, and it is also the label that the panel gets.
  SceneObject& pool = CreateCard(panel, "PrizePool", TopLeft(kSideMargin, kContentTop, kInnerWidth, 644));
  return CreateText(pool, "PrizePoolText", "", BoldText(36, Alignment::MiddleLeft, kIndigo), TopLeft(50, 18, 160, 44));
}

SceneObject& CreateRewardCard(SceneObject& panel) {
  SceneObject& card = CreateCard(panel, "Rewards", TopLeft(kSideMargin, 836, kInnerWidth, 540));
  CreateText(card, "HeadingText", "中奖物品", BoldText(36, Alignment::MiddleLeft, kIndigo), TopLeft(50, 18, 400, 44));
  return card;
}

// The hint shares the middle of the card with the plates and is made before them, so a visible
// plate is drawn over it. The art hangs on the label and is hidden along with it.
Label& CreatePendingRewardText(SceneObject& card) {
  Label& text =
      CreateText(card, "PendingRewardText", "", Text(40, Alignment::LowerCenter, kSoftInk), Centered(600, 280));
  CreateArt(text.Object(), "Art", "icon_lottery", TopRect(0, 208, 208), WithAlpha(kIndigo, 0.25F));
  return text;
}

std::vector<Label*> CreateRewardItemTexts(SceneObject& card) {
  // The plate is on the label's own object, so that they are shown and hidden together.
  const ImageStyle plate{.color = kShadedPaper, .cornerRadius = 6, .catchesPointer = false};
  std::vector<Label*> texts;
  for (int i = 0; i < kPrizesInADraw; ++i) {
    // Ten plates in two columns make five rows. With 76 pixels each and 12 between them they end
    // at 78 + 5 * 76 + 4 * 12 = 506, inside the card's 540.
    const Placement placement = GridCell({50, 78, 844, 76}, 2, i, 12);
    SceneObject& object = RuntimeUi::CreateImage(card, Concat("RewardItemText_", i), plate, placement).Object();
    texts.push_back(&object.Add<Label>("", BoldText(34)));
  }
  return texts;
}

}  // namespace

LotteryPanel& BuildLotteryPanel(SceneObject& parent) {
  // The width is 944 + 2 * 32 = 1008, so a wider row of cards widens the window too.
  const Frame frame = CreateFrame(parent, "LotteryPanel", "抽奖", {kInnerWidth + 2 * kSideMargin, 1560});
  SceneObject& panel = frame.panel;
  SceneObject& rewards = CreateRewardCard(panel);
  return frame.root.Add<LotteryPanel>(LotteryPanel::Parts{
      .closeButton = &CreateCloseButton(frame),
      .drawOneButton = &CreateButton(panel, "DrawOneButton", "单抽", ButtonLook::Ink, GridCell(kDrawRow, 2, 0), 48),
      .drawTenButton = &CreateButton(panel, "DrawTenButton", "十连抽", ButtonLook::Main, GridCell(kDrawRow, 2, 1), 48),
      .prizePoolText = &CreatePrizePool(panel),
      .pendingRewardText = &CreatePendingRewardText(rewards),
      .rewardItemTexts = CreateRewardItemTexts(rewards),
  });
}

}  // namespace Halvenor
