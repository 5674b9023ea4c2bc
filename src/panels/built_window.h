#pragma once

#include <string>

#include "uikit/runtime_ui.h"

// What the windows that build themselves have in common.
namespace Halvenor::BuiltWindow {

/// A faint, hidden backdrop over `parent` with a white, black-bordered "Panel".
inline RuntimeUi::ModalFrame CreateFrame(SceneObject& parent, std::string name, const Placement& placement,
                                         float border) {
  SceneObject& root = RuntimeUi::CreateImage(parent, std::move(name), {.color = WithAlpha(kBlack, 0.18F)}).Object();
  root.SetActive(false);
  SceneObject& panel = RuntimeUi::CreateImage(root, "Panel", {}, placement).Object();
  RuntimeUi::CreatePanelBorder(panel, border);
  return {root, panel};
}

/// Black text that shrinks where its fixed box cannot hold it.
constexpr TextStyle Fitted(int size, Alignment alignment = Alignment::MiddleCenter, FontStyle font = FontStyle::Bold) {
  return {.size = size, .font = font, .alignment = alignment, .bestFitMinSize = 24};
}

/// A scroll text without an indicator, for lines that always fit: its content is a little higher than the view even
/// then, and the indicator would promise more.
inline RuntimeUi::ScrollText CreateTextBox(SceneObject& parent, std::string name, const TextStyle& style,
                                           const Placement& placement) {
  const RuntimeUi::ScrollText box = RuntimeUi::CreateScrollText(parent, std::move(name), style, placement);
  box.view.Restyle().indicatorColor = WithAlpha(kBlack, 0);
  return box;
}

/// A faint picture from the art folder that keeps a large white area from looking bare.
inline void CreateWatermark(SceneObject& parent, std::string art, const Placement& placement) {
  RuntimeUi::CreateImage(parent, "Watermark",
                         {.color = WithAlpha(kBlack, 0.07F), .art = std::move(art), .catchesPointer = false},
                         placement);
}

}  // namespace Halvenor::BuiltWindow
