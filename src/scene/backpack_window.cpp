/*
 * Puts together the backpack window: three tabs, a shelf with a scrolling grid, a description
 * card, a row of actions and three dialogs. The helpers each make one piece and return the
 * component or object that the panel must reach later. BuildBackpackPanel gathers these into
 * BackpackPanel::Parts and adds the panel component last, when its pieces exist. No items are
 * filled in and no press handlers attached here.
 */
#include "scene/backpack_window.h"

#include "scene/backpack_dialogs.h"
#include "scene/window_kit.h"
#include "uikit/grid_layout.h"

namespace Halvenor {
namespace {

using namespace Theme;
using namespace WindowKit;
using RuntimeUi::CreateImage;
using RuntimeUi::CreateText;

constexpr Rect kTabRow{kMargin, kContentTop, kContentWidth, 96};
// The rows are stacked by hand, 24 pixels apart: the shelf ends at 288 + 860 = 1148, the
// description runs from 1172 to 1464, and the actions start at 1488. A new height in one row must
// be carried down to the rows below.
constexpr Placement kShelf = TopLeft(kMargin, 288, kContentWidth, 860);
constexpr Placement kDescription = TopLeft(kMargin, 1172, kContentWidth, 292);
constexpr Rect kActionRow{kMargin, 1488, kContentWidth, kButtonHeight};

BackpackPanel::Tab CreateTab(SceneObject& panel, std::string name, int index) {
  const RuntimeUi::ButtonStyle style{.background = {.color = Mix(kSoftInk, kHairline, 0.25F), .cornerRadius = 6}};
  Button& button = RuntimeUi::CreateButton(panel, std::move(name), "", style, GridCell(kTabRow, 3, index, 12));
  SceneObject& mark = CreateImage(button.Object(), "OpenMark", {.color = kIndigo, .cornerRadius = 6}).Object();
  CreateRule(mark, Anchored({0.5F, 0}, {0, 12}, {84, 4}), kPaper);
  // Comes after the mark because later children are drawn over earlier ones; made first, the
  // caption would lie under the indigo.
  CreateText(button.Object(), "Text", "", BoldText(42));
  return {.button = &button, .openMark = &mark};
}

// The template hangs on the shelf, not in the grid's content, so it takes up no cell there. In a
// cell 136 high, the name gets 136 - 10 - 46 = 80 pixels and the quantity below it 136 - 88 - 10 =
// 38.
BackpackItemSlot& CreateCellTemplate(SceneObject& shelf) {
  const RuntimeUi::ButtonStyle style{.background = {.cornerRadius = 6, .borderWidth = 3, .borderColor = kHairline}};
  SceneObject& cell = RuntimeUi::CreateButton(shelf, "ItemSlotTemplate", "", style, {}).Object();
  cell.SetActive(false);
  CreateText(cell, "NameText", "", BoldText(33), Inset(4, 10, 4, 46));
  CreateText(cell, "QuantityText", "", Text(30, Alignment::MiddleCenter, kIndigo), Inset(10, 88, 10, 10));
  return cell.Add<BackpackItemSlot>();
}

SceneObject& CreateCellGrid(SceneObject& shelf) {
  SceneObject& content = RuntimeUi::CreateScrollView(shelf, "ItemScroll", Stretched(4, 4)).Content();
  // Three cells, two gaps and the side padding need 3 * 264 + 2 * 12 + 2 * 20 = 856 pixels across.
  content.Add<GridLayout>(GridStyle{.columns = 3, .cellSize = {264, 136}, .spacing = {12, 12}, .padding = {20, 20}});
  return content;
}

// The art is a child of the label, so hiding the label hides both. It fills the top 256 of 340
// pixels, and the words sit at the bottom in the 84 left.
Label& CreateEmptyText(SceneObject& shelf) {
  Label& text = CreateText(shelf, "EmptyText", "", Text(42, Alignment::LowerCenter, kSoftInk), Centered(600, 340));
  CreateArt(text.Object(), "Art", "icon_backpack", TopRect(0, 256, 256), WithAlpha(kIndigo, 0.25F));
  return text;
}

Label& CreateDescription(SceneObject& panel) {
  SceneObject& card = CreateCard(panel, "Description", kDescription);
  CreateArt(card, "Art", "drifting_cloud", Anchored({1, 0}, {-20, 16}, {360, 144}), WithAlpha(kIndigo, 0.09F));
  return CreateText(card, "DescriptionText", "", kBody, Stretched(28, 22));
}

Button& CreateAction(SceneObject& panel, std::string name, std::string_view caption, ButtonLook look, int index) {
  // Small enough for five characters when a fourth button joins the row.
  constexpr int kFontSize = 36;
  return CreateButton(panel, std::move(name), caption, look, GridCell(kActionRow, 3, index), kFontSize);
}

}  // namespace

BackpackPanel& BuildBackpackPanel(SceneObject& parent) {
  const Frame frame = CreateFrame(parent, "BackpackPanel", "背包", {kPanelWidth, 1640});
  SceneObject& panel = frame.panel;
  SceneObject& shelf = CreateCard(panel, "Shelf", kShelf);
  // Braced initialisers run in the order written, so this list also sets the drawing order: the
  // empty text over the grid, and the dialogs, which hang on the root, over the panel.
  return frame.root.Add<BackpackPanel>(BackpackPanel::Parts{
      .tabs = {{CreateTab(panel, "ToolTabButton", 0), CreateTab(panel, "MaterialTabButton", 1),
                CreateTab(panel, "HerbTabButton", 2)}},
      .closeButton = &CreateCloseButton(frame),
      .sellAllButton = &CreateAction(panel, "SellAllButton", "全部出售", ButtonLook::Ink, 0),
      .sellButton = &CreateAction(panel, "SellButton", "出售", ButtonLook::Ink, 1),
      .useButton = &CreateAction(panel, "UseButton", "使用", ButtonLook::Main, 2),
      .itemSlotTemplate = &CreateCellTemplate(shelf),
      .itemContentRoot = &CreateCellGrid(shelf),
      .emptyText = &CreateEmptyText(shelf),
      .descriptionText = &CreateDescription(panel),
      .sellItemDialog = &BuildSellItemDialog(frame.root),
      .confirmSellDialog = &BuildConfirmSellDialog(frame.root),
      .useItemDialog = &BuildUseItemDialog(frame.root),
  });
}

}  // namespace Halvenor
