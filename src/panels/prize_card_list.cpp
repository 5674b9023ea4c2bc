/*
 * Lays out prize groups as titled grids of cards, four to a row, inside a scroll view. Fill passes
 * a running y from group to group and sizes the content to the last one. A click hands the card's
 * prize to the handler given at construction.
 */
#include "panels/prize_card_list.h"

#include <algorithm>

#include "base/text.h"
#include "panels/item_descriptions.h"

namespace Halvenor {
namespace {

using namespace RuntimeUi;

// Placed at (50, 70), the view ends at 894 by 622, the least size of the pool area.
constexpr Vec2 kListSize{844, 552};
constexpr Vec2 kCardSize{200, 76};
// Card size plus gaps of 14 and 12. Four columns take 3 * 214 + 200 = 842 of the 844 wide view.
constexpr Vec2 kCardPitch{214, 88};
constexpr std::size_t kColumns = 4;
constexpr float kTitleHeight = 48;
constexpr float kGroupGap = 28;
constexpr float kBottomPadding = 18;

constexpr TextStyle kTitleStyle{.size = 30, .font = FontStyle::Bold, .alignment = Alignment::MiddleLeft};
constexpr TextStyle kCardStyle{.size = 25, .font = FontStyle::Bold, .bestFitMinSize = 16};

}  // namespace

PrizeCardList::PrizeCardList(SceneObject& poolArea, ClickHandler clicked)
    : content_(CreateScrollView(poolArea, "PrizeCardScroll", TopLeft(50, 70, kListSize.x, kListSize.y)).Content()),
      clicked_(std::move(clicked)) {
  SetTopLeft(content_, 0, 0, kListSize.x, kListSize.y);
}

void PrizeCardList::Fill(std::span<const LotteryPrizeGroup> groups) const {
  content_.DestroyChildren();
  float y = 0;
  for (const LotteryPrizeGroup& group : groups) y = AddGroup(group, y);
  // Never lower than the view, even for an empty list.
  content_.SetHeight(std::max(kListSize.y, y + kBottomPadding));
}

float PrizeCardList::AddGroup(const LotteryPrizeGroup& group, float y) const {
  CreateText(content_, Concat("GroupTitle_", group.title), group.title, kTitleStyle, TopLeft(0, y, kListSize.x, 40));
  // Five entries from y = 0 make rows at 48 and 136; the second ends at 212, so the next group
  // starts at 240. A group without entries takes just its title and the gap, 76 in all.
  float bottom = y + kTitleHeight;
  for (std::size_t i = 0; i < group.entries.size(); ++i) {
    const std::size_t row = i / kColumns;
    const float top = y + kTitleHeight + static_cast<float>(row) * kCardPitch.y;
    AddCard(group.entries[i], TopLeft(static_cast<float>(i % kColumns) * kCardPitch.x, top, kCardSize.x, kCardSize.y));
    bottom = top + kCardSize.y;
  }
  return bottom + kGroupGap;
}

void PrizeCardList::AddCard(const LotteryPrizeEntry& prize, const Placement& placement) const {
  // The rim lies inside the card, because the viewport would cut one outside it off the first column.
  const ButtonStyle style{.background = {.color = {1, 0.97F, 0.86F}, .borderWidth = 2}};
  Button& card = CreateButton(content_, Concat("PrizeCard_", prize.itemId), "", style, placement);
  CreateText(card.Object(), "Label", BuildPrizeCardText(prize), kCardStyle, Stretched(8, 4));
  // Copies handler and prize, so the card needs neither this list nor the groups passed to Fill.
  card.SetAction([clicked = clicked_, prize] { clicked(prize); });
}

}  // namespace Halvenor
