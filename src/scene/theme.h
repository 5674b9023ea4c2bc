#pragma once

#include "uikit/color.h"
#include "uikit/text_style.h"

/// Ink on rice paper: the colours, type and measures of everything that is authored.
namespace Halvenor::Theme {

inline constexpr Color kInk{0.10F, 0.11F, 0.12F};
inline constexpr Color kSoftInk{0.38F, 0.37F, 0.35F};
inline constexpr Color kHairline{0.78F, 0.74F, 0.66F};
inline constexpr Color kPaper{0.975F, 0.957F, 0.910F};
inline constexpr Color kShadedPaper{0.925F, 0.895F, 0.820F};
inline constexpr Color kMist{0.80F, 0.87F, 0.86F};
/// The blue-green of distant mountains, for art and bars.
inline constexpr Color kIndigo{0.16F, 0.31F, 0.35F};
/// The one accent: the main action of a screen, and its status line.
inline constexpr Color kCinnabar{0.71F, 0.19F, 0.13F};
inline constexpr Color kVeil{0.04F, 0.06F, 0.07F, 0.55F};

inline constexpr float kPanelWidth = 960;
/// Between a panel's edge and its contents.
inline constexpr float kMargin = 48;
inline constexpr float kContentWidth = kPanelWidth - 2 * kMargin;
/// Where a panel's contents start, below its title.
inline constexpr float kContentTop = 168;
inline constexpr float kGap = 24;
inline constexpr float kButtonHeight = 104;

/// Authored text shrinks to two thirds of its size rather than be cut off.
constexpr TextStyle Text(int size, Alignment alignment = Alignment::MiddleCenter, Color color = kInk,
                         FontStyle font = FontStyle::Normal) {
  return {.size = size, .font = font, .alignment = alignment, .color = color, .bestFitMinSize = size * 2 / 3};
}

constexpr TextStyle BoldText(int size, Alignment alignment = Alignment::MiddleCenter, Color color = kInk) {
  return Text(size, alignment, color, FontStyle::Bold);
}

inline constexpr TextStyle kTitle = BoldText(60);
inline constexpr TextStyle kHeading = BoldText(42, Alignment::MiddleLeft);
inline constexpr TextStyle kBody = Text(36, Alignment::UpperLeft);
inline constexpr TextStyle kNote = Text(30, Alignment::MiddleLeft, kSoftInk);
inline constexpr TextStyle kStatus = BoldText(36, Alignment::MiddleCenter, kCinnabar);

}  // namespace Halvenor::Theme
