#pragma once

#include <exception>

namespace Halvenor {

/// Shows why the game cannot start, or why it could not save as it quit, in a message box over the desktop, for a
/// player who started it from a menu and sees no terminal, and returns when the box is closed. Does nothing where there
/// is no desktop to show it on.
void ShowStartupError(const std::exception& error);

}  // namespace Halvenor
