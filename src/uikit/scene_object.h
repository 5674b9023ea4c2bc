#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "uikit/placement.h"
#include "uikit/widget.h"

namespace Halvenor {

/// A named rectangle in the scene's tree, which owns its components and its children. Later children are drawn in
/// front of earlier ones.
class SceneObject {
 public:
  /// Objects come from `Scene::Root`, `AddChild` and `CopyUnder`.
  SceneObject(Scene& scene, SceneObject* parent, std::string name, const Placement& placement);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject() = default;

  Scene& GetScene() const { return scene_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from below the root down to this object, joined by "/".
  std::string Path() const;

  SceneObject* Parent() const { return parent_; }
  std::span<const std::unique_ptr<SceneObject>> Children() const { return children_; }
  /// Adds an active child in front of the others.
  SceneObject& AddChild(std::string name, const Placement& placement = {});
  /// Copies this object and its children with their images, labels and buttons, but no listeners, in front of the other
  /// children of `parent`. A copy of a hidden template is hidden.
  SceneObject& CopyUnder(SceneObject& parent) const;
  /// Disables the object and takes it out of the tree at once. Its memory lasts until the current event is over, so a
  /// click handler may destroy its own button.
  void Destroy();
  void DestroyChildren();

  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void BringToFront();

  /// The object at a path of names such as "Panel/CloseButton", hidden or not; null when there is none.
  SceneObject* Find(std::string_view path) const;
  /// The component of the object at `path`; null when either is missing.
  template <typename T>
  T* Find(std::string_view path) const {
    const SceneObject* object = Find(path);
    return object != nullptr ? object->Get<T>() : nullptr;
  }

  /// The object's own flag, whatever its parents' are.
  bool IsActive() const { return active_; }
  /// Whether this object and all objects above it are active.
  bool IsVisible() const { return visible_; }
  /// Enables or disables the components that this shows or hides, parents first.
  void SetActive(bool active);

  /// Attaches a `T(object, arguments...)` and, on a visible object, enables it at once. Hide the object first when the
  /// component is not ready for that.
  template <std::derived_from<Component> T, typename... Arguments>
  T& Add(Arguments&&... arguments) {
    auto owned = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
    T& component = *owned;
    if constexpr (std::derived_from<T, Widget>) widgets_.push_back(&component);
    Attach(std::move(owned));
    return component;
  }
  /// The first component of that type, or null.
  template <typename T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// The first such component of this object or of one under it, depth first, hidden ones included.
  template <typename T>
  T* GetInChildren() const {
    if (T* own = Get<T>()) return own;
    for (const auto& child : children_) {
      if (T* match = child->GetInChildren<T>()) return match;
    }
    return nullptr;
  }
  /// The nearest such component of this object or of one above it.
  template <typename T>
  T* GetInParents() const {
    if (T* own = Get<T>()) return own;
    return parent_ != nullptr ? parent_->GetInParents<T>() : nullptr;
  }
  std::span<Widget* const> Widgets() const { return widgets_; }

  const Placement& GetPlacement() const { return placement_; }
  void Place(const Placement& placement);
  /// Sets the pivot's offset from the anchors, with y upwards.
  void SetPosition(Vec2 position);
  /// Sets the real width or height, keeping the anchors and the pivot.
  void SetWidth(float width);
  void SetHeight(float height);
  /// Where the object is on the canvas. Grids and scroll views move their objects at the next `Scene::UpdateLayout`.
  Rect Bounds() const;

  /// One opacity for the object and everything under it.
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  /// A mask hides what its children show beyond its rectangle, from the eye and from the pointer.
  bool IsMask() const { return mask_; }
  void SetMask(bool mask);

 private:
  friend class Scene;

  void Attach(std::unique_ptr<Component> component);
  Rect ParentBounds() const;
  void UpdateVisibility(std::vector<SceneObject*>& changed);
  void EndListenersAndRoutines();

  Scene& scene_;
  SceneObject* parent_;
  std::string name_;
  Placement placement_;
  float alpha_ = 1;
  bool mask_ = false;
  bool active_ = true;
  bool visible_;
  bool destroyed_ = false;
  // Declared before the components, which therefore go first and may use the children to the end.
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Widget*> widgets_;
};

}  // namespace Halvenor
