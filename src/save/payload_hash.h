#pragma once

#include <string>
#include <string_view>

#include "state/save_data.h"

namespace Halvenor {

/// The SHA-256 of a record's text with its four integrity fields blank.
std::string ComputePayloadHash(const SaveData& data);

/// Whether the hash stored in a record is that of the text it was read from, of the record as this version writes it,
/// or of the record as an older version wrote it, without some of the later fields that still hold their defaults.
bool HasTrustedPayloadHash(const SaveData& data, std::string_view originalPayloadJson);

}  // namespace Halvenor
