#pragma once

#include <string>
#include <string_view>

#include "scene/theme.h"
#include "uikit/runtime_ui.h"

/// The pieces that authored windows are made of, in the theme's look.
namespace Halvenor::WindowKit {

struct Frame {
  /// The backdrop, which starts hidden and takes the window's component.
  SceneObject& root;
  SceneObject& panel;
  Label& title;
};

/// A backdrop over all of `parent` with a centred paper "Panel" under a title. Contents start at `Theme::kContentTop`.
Frame CreateFrame(SceneObject& parent, std::string name, std::string_view title, Vec2 panelSize,
                  float headerHeight = 140);

/// "CloseButton", in the frame's top right corner.
Button& CreateCloseButton(const Frame& frame);

enum class ButtonLook {
  /// Cinnabar: the one main action of a screen.
  Main,
  /// Dark, with a white caption.
  Ink,
  /// White, with a black border.
  Plain,
};

Button& CreateButton(SceneObject& parent, std::string name, std::string_view caption, ButtonLook look,
                     const Placement& placement, int fontSize = 42);

/// A white card that groups things on the paper.
SceneObject& CreateCard(SceneObject& parent, std::string name, const Placement& placement);

/// Faint mountains along the foot of a card that is often mostly empty. Add them before the card's contents.
void CreateCardRidge(SceneObject& card);

InputField& CreateInput(SceneObject& parent, std::string name, std::string_view placeholder, const InputRules& rules,
                        const Placement& placement);

/// An empty text of any length, in a scroll view that is named `scrollName`, or after the text.
Label& CreateScrollingText(SceneObject& parent, const std::string& name, int fontSize, const Placement& placement,
                           std::string scrollName = {});

/// The texts of a portrait card.
struct Portrait {
  Label& name;
  Label& line;
};

/// "PortraitCard", which heads a window about one companion: its `art`, beside a name and a line under it, in
/// `lineStyle`. The window writes both.
Portrait CreatePortraitCard(SceneObject& panel, std::string art, std::string nameText, std::string lineText,
                            const TextStyle& lineStyle);

struct CostCard {
  Label& text;
  ScrollView& scroll;
};

/// "CostCard" at `top`, with what the next step costs in "CostScroll", one material a line under its own heading.
CostCard CreateCostCard(SceneObject& panel, float top);

/// A picture from the art folder, which lets the pointer through. Art drawn in white takes the tint as its ink.
Image& CreateArt(SceneObject& parent, std::string name, std::string art, const Placement& placement,
                 Color tint = kWhite);

/// A thin rule that lets the pointer through.
Image& CreateRule(SceneObject& parent, const Placement& placement, Color color = Theme::kHairline);

/// The cell at `index` of a grid of `columns` that fills the width of `row`, whose height is a cell's.
constexpr Placement GridCell(Rect row, int columns, int index, float gap = Theme::kGap) {
  const float width = (row.width + gap) / static_cast<float>(columns) - gap;
  const int line = index / columns;
  return TopLeft(row.x + static_cast<float>(index % columns) * (width + gap),
                 row.y + static_cast<float>(line) * (row.height + gap), width, row.height);
}

}  // namespace Halvenor::WindowKit
