#pragma once

#include <string>
#include <string_view>

#include "uikit/label.h"

namespace Halvenor {

/// `path` as `label` can show it whole: unchanged if it fits, or else with its middle left out for one "…". What stays
/// is the last name, which never shortens, then as many folders before it as fit, then as much of the start as fits,
/// at least the root and the first folder. Cuts fall at slashes, and within the first folder only if it leaves no room.
std::string FitPath(std::string_view path, const Label& label);

}  // namespace Halvenor
