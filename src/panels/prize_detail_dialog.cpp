/*
 * Shows a title and a body of any length in a modal dialog that is built once and reused for each
 * prize. Show replaces both texts, brings the dialog to the front and fits the scroll content to
 * the new body.
 */
#include "panels/prize_detail_dialog.h"

#include "panels/lottery_look.h"
#include "uikit/modal_outside_click_closer.h"

namespace Halvenor {
namespace {

using namespace LotteryLook;
using namespace RuntimeUi;

constexpr float kBodyHeight = 500;
// Not truncated, so that a long body can grow past the view and be scrolled.
constexpr TextStyle kBodyStyle{.size = 30, .alignment = Alignment::UpperLeft, .truncate = false};

}  // namespace

PrizeDetailDialog& PrizeDetailDialog::Create(SceneObject& owner) {
  const auto [root, panel] = CreateModalFrame(owner, "PrizeDetailDialog", {900, 760}, kDialogColor, true);
  root.SetActive(false);
  return root.Add<PrizeDetailDialog>(panel);
}

// The body text is created inside the scroll view's content, so `bodyScroll_` must stay declared
// before `bodyText_`.
PrizeDetailDialog::PrizeDetailDialog(SceneObject& object, SceneObject& panel)
    : Window(object),
      titleText_(CreateText(panel, "TitleText", "物品详情", kDialogTitle, TopRect(-28, 820, 72))),
      bodyScroll_(CreateScrollView(panel, "BodyScroll", TopRect(-120, 820, kBodyHeight), 0, "BodyText")),
      bodyText_(bodyScroll_.Content().Add<Label>("", kBodyStyle)) {
  bodyScroll_.Restyle() = {.inertia = false, .sensitivity = 36};
  SetTopRect(bodyText_, 0, 780, kBodyHeight);
  CreateDialogButton(panel, "CloseButton", "关闭", kButtonColor, TopRect(-660, 260, 72)).SetAction([this] { Hide(); });
  ModalOutsideClickCloser::Bind(object, [this] { Hide(); });
}

void PrizeDetailDialog::Show(std::string_view title, std::string_view body) {
  titleText_.SetText(title);
  bodyText_.SetText(body);
  Object().BringToFront();
  SetActive(true);
  // Comes after SetText because the height depends on the new body.
  ResizeScrollContent(&bodyText_, &bodyScroll_, kBodyHeight, 24);
}

}  // namespace Halvenor
