#pragma once

#include <cstddef>

#include "uikit/scene_object.h"

namespace Halvenor {

/// An argument that names a scene object by itself or by any of its components, and that may be missing.
class ObjectRef {
 public:
  // NOLINTBEGIN(google-explicit-constructor): converting is its whole purpose.
  ObjectRef(std::nullptr_t) {}
  ObjectRef(SceneObject* object) : object_(object) {}
  ObjectRef(SceneObject& object) : object_(&object) {}
  ObjectRef(const Component* component) : object_(component != nullptr ? &component->Object() : nullptr) {}
  ObjectRef(const Component& component) : object_(&component.Object()) {}
  // NOLINTEND(google-explicit-constructor)

  explicit operator bool() const { return object_ != nullptr; }
  SceneObject* operator->() const { return object_; }

 private:
  SceneObject* object_ = nullptr;
};

}  // namespace Halvenor
