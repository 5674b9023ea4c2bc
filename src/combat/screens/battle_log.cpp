/*
 * Splits incoming text into lines, keeps the newest ones and writes them all to the label again
 * after each change.
 */
#include "combat/screens/battle_log.h"

#include "base/text.h"

namespace Halvenor {

void BattleLog::AppendLog(std::string_view value) {
  while (!value.empty()) {
    const std::string_view line = value.substr(0, value.find('\n'));
    if (!IsBlank(line)) logLines_.emplace_back(Trim(line));
    // Drops the line and its break. The last line has no break, so the count is held to what is
    // left.
    value.remove_prefix(std::min(value.size(), line.size() + 1));
  }
  if (logLines_.size() > kMaxLines) logLines_.erase(logLines_.begin(), logLines_.end() - kMaxLines);
  Redraw();
}

void BattleLog::Clear() {
  logLines_.clear();
  Redraw();
}

void BattleLog::Redraw() const {
  constexpr float kPadding = 20;
  if (text_ == nullptr) return;
  text_->SetText(logLines_.empty() ? "暂无战斗日志" : Join(logLines_, "\n"));

  SceneObject& label = text_->Object();
  SceneObject& content = scrollView_ != nullptr ? scrollView_->Content() : *label.Parent();
  const SceneObject& frame = scrollView_ != nullptr ? scrollView_->Viewport() : label;
  // At least as tall as the visible frame, so a short log still fills it.
  const float height = std::max(frame.Bounds().height, text_->PreferredHeight() + kPadding);
  content.SetHeight(height);
  label.SetHeight(height);
  if (scrollView_ != nullptr) scrollView_->ScrollToBottom();
}

}  // namespace Halvenor
