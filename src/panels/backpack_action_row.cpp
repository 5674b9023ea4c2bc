/*
 * Places the action buttons under the backpack. The constructor makes the auto-sell copy and
 * records where the existing buttons stand. Refresh then spreads them over four equal columns on
 * the tools tab, or puts them back on other tabs. ShareRow works from the recorded places and not
 * the current ones, so repeated refreshes do not drift.
 */
#include "panels/backpack_action_row.h"

#include <algorithm>
#include <limits>

namespace Halvenor {
namespace {

constexpr float kColumnCount = 4;
constexpr float kGap = 16;
constexpr float kMinWidth = 150;
constexpr float kMinHeight = 78;
// The ends of a row whose buttons have no width.
constexpr float kDefaultLeft = 70;
constexpr float kDefaultRight = 930;

Button* CopyAsAutoSellButton(const Button* sellAllButton) {
  if (sellAllButton == nullptr) return nullptr;
  SceneObject& copy = sellAllButton->Object().CopyUnder(*sellAllButton->Object().Parent());
  copy.SetName("SkillBookBatchSellButton");
  return copy.Get<Button>();
}

}  // namespace

BackpackActionRow::BackpackActionRow(Button* sellAllButton, Button* sellButton, Button* useButton)
    : autoSellButton_(CopyAsAutoSellButton(sellAllButton)) {
  int column = 0;
  for (Button* button : {sellAllButton, autoSellButton_, sellButton, useButton}) {
    if (button != nullptr) members_.push_back({button, column, button->Object().GetPlacement()});
    ++column;
  }
}

void BackpackActionRow::Refresh(bool onToolsTab, bool autoSellEnabled) const {
  RuntimeUi::SetActive(autoSellButton_, onToolsTab);
  RuntimeUi::SetButtonText(autoSellButton_, autoSellEnabled ? "自动出售开" : "自动出售关");
  if (onToolsTab) {
    ShareRow();
  } else {
    for (const Member& member : members_) member.button->Object().Place(member.authored);
  }
}

void BackpackActionRow::ShareRow() const {
  // The limits start inverted so that the first member sets both. With no members, left stays
  // above right and the default ends apply.
  float left = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest();
  float height = kMinHeight;
  float ySum = 0;
  for (const Member& member : members_) {
    const Placement& authored = member.authored;
    left = std::min(left, authored.position.x);
    right = std::max(right, authored.position.x + authored.size.x);
    height = std::max(height, authored.size.y);
    ySum += authored.position.y;
  }
  if (left >= right) {
    left = kDefaultLeft;
    right = kDefaultRight;
  }

  // Adding one gap to the span gives the last column a gap too, so the division comes out even.
  // From 70 to 930 the width is (860 + 16) / 4 - 16 = 203, and the last column runs from 727 to
  // 930. A span under 648 gets the minimum width and runs past its right end.
  const float width = std::max(kMinWidth, (right - left + kGap) / kColumnCount - kGap);
  for (const Member& member : members_) {
    const float x = left + static_cast<float>(member.column) * (width + kGap);
    RuntimeUi::SetButtonRect(member.button, x, ySum / static_cast<float>(members_.size()), width, height);
  }
}

}  // namespace Halvenor
