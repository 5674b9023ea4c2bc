#pragma once

#include <string_view>

#include "uikit/color.h"
#include "uikit/component.h"

namespace Halvenor {

/// A message that rises and fades, shown by the label on the same object. Copies of that object play too.
class FloatingText : public Component {
 public:
  using Component::Component;

  /// Shows the object and plays from where it stands now, hiding it at the end.
  void Play(std::string_view message, Color textColor);

 private:
  void CopyTo(SceneObject& copy) const override;
  Routine<> Rise();

  RoutineHandle routine_;
};

}  // namespace Halvenor
