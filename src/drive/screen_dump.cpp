/*
 * Walks the scene tree from the root and lists what can be seen, with each object's bounds cut by
 * the canvas and by the masks above it.
 */
#include "drive/screen_dump.h"

#include "uikit/control.h"
#include "uikit/label.h"

namespace Halvenor {
namespace {

ScreenObject Describe(const SceneObject& object) {
  ScreenObject seen{.path = object.Path(), .rect = object.Bounds()};
  if (const auto* label = object.Get<Label>()) {
    seen.text = label->ShownText();
    seen.clipped = label->IsClipped();
  }
  if (const auto* control = object.Get<Control>()) seen.interactable = control->IsInteractable();
  return seen;
}

void DumpChildren(const SceneObject& parent, std::vector<ScreenObject>& objects) {
  for (const auto& child : parent.Children()) {
    // Skipping here drops the whole subtree, since children of an inactive or fully transparent
    // object do not show either.
    if (!child->IsActive() || child->Alpha() <= 0) continue;
    // Children are visited even when this object is out of sight, because they may lie outside its
    // bounds.
    if (!UnmaskedBounds(*child).IsEmpty()) objects.push_back(Describe(*child));
    DumpChildren(*child, objects);
  }
}

}  // namespace

std::vector<ScreenObject> DumpScreen(Scene& scene) {
  scene.UpdateLayout();
  std::vector<ScreenObject> objects;
  DumpChildren(scene.Root(), objects);
  return objects;
}

Rect UnmaskedBounds(const SceneObject& object) {
  Rect bounds = Intersection(object.Bounds(), kCanvas);
  for (const SceneObject* above = object.Parent(); above != nullptr; above = above->Parent()) {
    if (above->IsMask()) bounds = Intersection(bounds, above->Bounds());
  }
  return bounds;
}

}  // namespace Halvenor
