/*
 * Lays out the backpack's dialogs for selling an item, using one and confirming a sale. Each
 * builder makes a frame, places controls on its panel, and adds to the frame's root a component
 * that is handed pointers to them. Titles, item texts and amounts start out empty, so the layout
 * depends on no item.
 */
#include "scene/backpack_dialogs.h"

#include "scene/window_kit.h"

namespace Halvenor {
namespace {

using namespace Theme;
using namespace WindowKit;
using RuntimeUi::CreateText;

constexpr float kDialogWidth = 820;
constexpr float kInnerWidth = kDialogWidth - 2 * kMargin;
constexpr TextStyle kDetail = Text(36, Alignment::MiddleCenter, kSoftInk);

constexpr Placement Line(float y, float height) { return TopLeft(kMargin, y, kInnerWidth, height); }

/// The left or the right of the two buttons at the foot of a dialog.
Placement Foot(const Frame& frame, int column) {
  // Measured up from the bottom edge, so the buttons stay at the foot whether the panel is 760,
  // 628 or 580 high.
  const float y = frame.panel.Bounds().height - kMargin - kButtonHeight;
  return GridCell({kMargin, y, kInnerWidth, kButtonHeight}, 2, column);
}

Button& CreateCancelButton(const Frame& frame) {
  return CreateButton(frame.panel, "CancelButton", "取消", ButtonLook::Plain, Foot(frame, 0));
}

Label& CreateItemText(const Frame& frame) {
  return CreateText(frame.panel, "ItemText", "", BoldText(48), Line(kContentTop + 8, 72));
}

/// The size of the stack, and under it the input between its buttons.
QuantityPicker::Parts CreateQuantityPicker(SceneObject& panel, float y) {
  // `x` counts from the left margin. The row starts 76 below `y`, 24 under the end of the owned
  // text. In the sell dialog, where `y` is 308, it spans 384 to 480 and clears the total at 512.
  const auto at = [y](float x, float width) { return TopLeft(kMargin + x, y + 76, width, 96); };
  // The row runs minus 0 to 96, input 112 to 444, plus 460 to 556, max 572 to 724, with gaps of
  // 16. Widening one part means shifting those to its right, and `kInnerWidth` must hold all 724.
  InputField& input =
      CreateInput(panel, "QuantityInput", "数量", {.content = InputContent::Integer, .limit = 18}, at(112, 332));
  // Found by name, so this relies on `CreateInput` naming the label `Text`.
  input.Object().Find<Label>("Text")->Restyle().alignment = Alignment::MiddleCenter;
  return {
      .ownedText = &CreateText(panel, "OwnedText", "", kDetail, Line(y, 52)),
      .quantityInput = &input,
      .minusButton = &CreateButton(panel, "MinusButton", "－", ButtonLook::Ink, at(0, 96)),
      .plusButton = &CreateButton(panel, "PlusButton", "＋", ButtonLook::Ink, at(460, 96)),
      .maxButton = &CreateButton(panel, "MaxButton", "最大", ButtonLook::Ink, at(572, 152)),
  };
}

}  // namespace

SellItemDialog& BuildSellItemDialog(SceneObject& backpack) {
  const Frame frame = CreateFrame(backpack, "SellItemDialog", "", {kDialogWidth, 760});
  return frame.root.Add<SellItemDialog>(SellItemDialog::Parts{
      .titleText = &frame.title,
      .itemText = &CreateItemText(frame),
      .priceText = &CreateText(frame.panel, "PriceText", "", kDetail, Line(256, 52)),
      .totalText = &CreateText(frame.panel, "TotalText", "", kStatus, Line(512, 64)),
      .quantity = CreateQuantityPicker(frame.panel, 308),
      .sellButton = &CreateButton(frame.panel, "SellButton", "出售", ButtonLook::Main, Foot(frame, 1)),
      .cancelButton = &CreateCancelButton(frame),
  });
}

// With no price line, the picker sits 52 higher than in the sell dialog, at 256 instead of 308.
UseItemDialog& BuildUseItemDialog(SceneObject& backpack) {
  const Frame frame = CreateFrame(backpack, "UseItemDialog", "", {kDialogWidth, 628});
  return frame.root.Add<UseItemDialog>(UseItemDialog::Parts{
      .titleText = &frame.title,
      .itemText = &CreateItemText(frame),
      .quantity = CreateQuantityPicker(frame.panel, 256),
      .useButton = &CreateButton(frame.panel, "UseButton", "使用", ButtonLook::Main, Foot(frame, 1)),
      .cancelButton = &CreateCancelButton(frame),
  });
}

ConfirmSellDialog& BuildConfirmSellDialog(SceneObject& backpack) {
  const Frame frame = CreateFrame(backpack, "ConfirmSellDialog", "", {kDialogWidth, 580});
  return frame.root.Add<ConfirmSellDialog>(ConfirmSellDialog::Parts{
      .titleText = &frame.title,
      .messageText = &CreateText(frame.panel, "MessageText", "", Text(40), Line(kContentTop, 236)),
      .confirmButton = &CreateButton(frame.panel, "ConfirmButton", "确定", ButtonLook::Main, Foot(frame, 1)),
      .cancelButton = &CreateCancelButton(frame),
  });
}

}  // namespace Halvenor
