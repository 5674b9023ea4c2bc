#pragma once

#include "uikit/runtime_ui.h"
#include "uikit/window.h"

namespace Halvenor {

/// A scrolling text about one prize of the lottery.
class PrizeDetailDialog : public Window {
 public:
  /// Builds the dialog, hidden, over all of `owner`.
  static PrizeDetailDialog& Create(SceneObject& owner);
  PrizeDetailDialog(SceneObject& object, SceneObject& panel);

  void Show(std::string_view title, std::string_view body);

 private:
  Label& titleText_;
  ScrollView& bodyScroll_;
  Label& bodyText_;
};

}  // namespace Halvenor
