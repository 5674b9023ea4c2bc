/*
 * Takes clicks for a whole window and runs the stored action for those outside the panel, which is
 * looked up anew at each click.
 */
#include "uikit/modal_outside_click_closer.h"

#include <utility>

namespace Halvenor {

void ModalOutsideClickCloser::Bind(ObjectRef root, std::function<void()> onClose) {
  if (!root) return;
  auto* closer = root->Get<ModalOutsideClickCloser>();
  if (closer == nullptr) closer = &root->Add<ModalOutsideClickCloser>();
  closer->closeAction_ = std::move(onClose);
}

void ModalOutsideClickCloser::HandleClick(Vec2 point) {
  const SceneObject* panel = FindPanel();
  // Clicks on parts of the panel that take none climb to this widget, so the position decides.
  if (panel != nullptr && panel->Bounds().Contains(point)) return;
  // The action may bind the closer anew, so a copy runs.
  if (const auto action = closeAction_) action();
}

const SceneObject* ModalOutsideClickCloser::FindPanel() const {
  if (const SceneObject* panel = Object().Find("Panel")) return panel;
  const auto children = Object().Children();
  return children.empty() ? nullptr : children.front().get();
}

}  // namespace Halvenor
