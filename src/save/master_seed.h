#pragma once

#include <string_view>

namespace Halvenor {

/// The start of all key material, from the build setting `HALVENOR_SAVE_SEED`. It ends with the separator.
std::string_view MasterSeed();

}  // namespace Halvenor
