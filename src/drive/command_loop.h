#pragma once

#include <iosfwd>

#include "drive/driver.h"

namespace Halvenor {

/// Runs one command a line until the input ends, and answers each with one flushed line of JSON. The commands are
/// `tap X Y`, `drag X1 Y1 X2 Y2`, `click PATH`, `type TEXT`, `key enter`, `key backspace`, `wait SECONDS`, `dump` and
/// `shot FILE`.
void RunCommands(Driver& driver, std::istream& input, std::ostream& output);

}  // namespace Halvenor
