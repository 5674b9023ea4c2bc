#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "uikit/runtime_ui.h"

namespace Halvenor {

/// The last hundred lines of a battle screen, kept scrolled to the newest. Either part may be missing.
class BattleLog {
 public:
  static constexpr std::size_t kMaxLines = 100;

  BattleLog(Label* text, ScrollView* scrollView) : text_(text), scrollView_(scrollView) {}

  /// Adds each line of `value` that is not blank, trimmed.
  void AppendLog(std::string_view value);
  void Clear();
  void Redraw() const;

 private:
  Label* text_;
  ScrollView* scrollView_;
  std::vector<std::string> logLines_;
};

}  // namespace Halvenor
