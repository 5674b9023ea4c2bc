/*
 * Keeps the tree of objects: ownership, order among siblings, visibility and placement. Parents
 * own their children, and a destroyed object moves to a list in the scene, where it lives on until
 * FreeDestroyedObjects. `visible_` caches whether an object and its ancestors are all active;
 * SetActive updates it through the subtree and then tells the components. Changes reach the screen
 * through Scene::Invalidate.
 */
#include "uikit/scene_object.h"

#include <algorithm>

#include "uikit/scene.h"

namespace Halvenor {

SceneObject::SceneObject(Scene& scene, SceneObject* parent, std::string name, const Placement& placement)
    : scene_(scene),
      parent_(parent),
      name_(std::move(name)),
      placement_(placement),
      visible_(parent == nullptr || parent->visible_) {}

// The root's name is left out: "Title" in "Menu" under the root gives "Menu/Title".
std::string SceneObject::Path() const {
  if (parent_ == nullptr || parent_->parent_ == nullptr) return name_;
  return parent_->Path() + '/' + name_;
}

SceneObject& SceneObject::AddChild(std::string name, const Placement& placement) {
  scene_.Invalidate();
  return *children_.emplace_back(std::make_unique<SceneObject>(scene_, this, std::move(name), placement));
}

SceneObject& SceneObject::CopyUnder(SceneObject& parent) const {
  SceneObject& copy = parent.AddChild(name_, placement_);
  copy.alpha_ = alpha_;
  copy.mask_ = mask_;
  copy.active_ = active_;
  // Set before the children are copied, since their constructor reads it from the parent.
  // Components come last, when the copied children are in place.
  copy.visible_ = active_ && parent.visible_;
  for (const auto& child : children_) child->CopyUnder(copy);
  for (const auto& component : components_) component->CopyTo(copy);
  return copy;
}

void SceneObject::Destroy() {
  if (destroyed_ || parent_ == nullptr) return;
  destroyed_ = true;
  auto& siblings = parent_->children_;
  const auto slot = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
  // Handlers further up the call stack may still be using the object, so it is kept alive here and
  // not deleted.
  scene_.destroyed_.push_back(std::move(*slot));
  siblings.erase(slot);
  // Runs after the removal, so handlers called by it no longer find the object among its siblings.
  SetActive(false);
}

void SceneObject::DestroyChildren() {
  while (!children_.empty()) children_.back()->Destroy();
}

std::size_t SceneObject::SiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
  return static_cast<std::size_t>(slot - siblings.begin());
}

void SceneObject::SetSiblingIndex(std::size_t index) {
  if (destroyed_ || parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  const auto from = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
  // An index past the end means the last place, which BringToFront relies on.
  const auto to = siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size() - 1));
  if (from < to) {
    // Moving A to 2 in A B C D gives B C A D. The other branch moves D to 1 as A D B C, and
    // changes nothing if both places are equal.
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  scene_.Invalidate();
}

void SceneObject::BringToFront() {
  if (parent_ != nullptr) SetSiblingIndex(parent_->children_.size());
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->name_ != name) continue;
    // Only the first child of that name is followed. If it lacks the rest of the path, the result
    // is null even if a later namesake has it.
    return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

void SceneObject::SetActive(bool active) {
  // A destroyed object can never be shown again.
  active_ = active && !destroyed_;
  std::vector<SceneObject*> changed;
  // The flags of the whole subtree are settled before the first component hears of it, so a
  // handler never sees it half switched.
  UpdateVisibility(changed);
  if (changed.empty()) return;
  scene_.Invalidate();
  scene_.Input().ForgetHiddenObjects();

  // A handler may show, hide, add or destroy anything, so each component is told what holds when its turn comes.
  for (SceneObject* object : changed) {
    // Indexed, because a handler may attach a component, and growing the vector would invalidate
    // iterators.
    for (std::size_t i = 0; i < object->components_.size(); ++i) {  // NOLINT(modernize-loop-convert)
      object->components_[i]->SetEnabled(object->visible_);
    }
  }
}

void SceneObject::Place(const Placement& placement) {
  if (placement_ == placement) return;
  placement_ = placement;
  // A hidden object needs no new frame: SetActive asks for one when it appears.
  if (visible_) scene_.Invalidate();
}

void SceneObject::SetPosition(Vec2 position) {
  Placement placement = placement_;
  placement.position = position;
  Place(placement);
}

void SceneObject::SetWidth(float width) {
  Placement placement = placement_;
  // Solves Placement::Within for the size. In a parent 400 wide with anchors at 0.25 and 0.75, a
  // width of 250 gives 250 - 200 = 50.
  placement.size.x = width - ParentBounds().width * (placement.anchorMax.x - placement.anchorMin.x);
  Place(placement);
}

void SceneObject::SetHeight(float height) {
  Placement placement = placement_;
  placement.size.y = height - ParentBounds().height * (placement.anchorMax.y - placement.anchorMin.y);
  Place(placement);
}

// Climbs to the root on each call and does not update the layout, so changes that widgets have yet
// to arrange are not in the result.
Rect SceneObject::Bounds() const { return placement_.Within(ParentBounds()); }

void SceneObject::SetAlpha(float alpha) {
  alpha_ = std::clamp(alpha, 0.0F, 1.0F);
  scene_.Invalidate();
}

void SceneObject::SetMask(bool mask) {
  mask_ = mask;
  scene_.Invalidate();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  scene_.Invalidate();
  components_.emplace_back(std::move(component))->SetEnabled(visible_);
}

Rect SceneObject::ParentBounds() const { return parent_ != nullptr ? parent_->Bounds() : kCanvas; }

void SceneObject::UpdateVisibility(std::vector<SceneObject*>& changed) {
  const bool visible = active_ && (parent_ == nullptr || parent_->visible_);
  // If this object stays as it was, so does everything below it, and the walk can stop.
  if (visible_ == visible) return;
  visible_ = visible;
  changed.push_back(this);
  for (const auto& child : children_) child->UpdateVisibility(changed);
}

void SceneObject::EndListenersAndRoutines() {
  for (const auto& component : components_) component->EndListenersAndRoutines();
  for (const auto& child : children_) child->EndListenersAndRoutines();
}

}  // namespace Halvenor
