#pragma once

#include <string_view>

#include "platform/file_system.h"
#include "uikit/runtime_ui.h"
#include "uikit/window.h"

namespace Halvenor {

inline constexpr std::string_view kSaveSetAsideMessage = "本地存档校验未通过，已另存为备份";

/// Tells the player, at start-up, that the save could not be trusted and which folder keeps it, and waits for 确定.
class SaveSetAsideDialog : public Window {
 public:
  struct Parts {
    Label* messageText = nullptr;
    Label* pathText = nullptr;
    Button* confirmButton = nullptr;
  };

  SaveSetAsideDialog(SceneObject& object, const Parts& parts) : Window(object), parts_(parts) {}

  /// Raised by 确定. The dialog stays open for the shell to close.
  Event<> confirmed;

  /// Opens in front of everything else, on the backup folder `backup`. A path too long for the card loses its middle,
  /// never the folder's own name.
  void Show(const Path& backup);

 private:
  void OnEnable() override;

  Parts parts_;
};

}  // namespace Halvenor
