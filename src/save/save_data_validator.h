#pragma once

#include <string>
#include <string_view>

#include "state/save_data.h"

namespace Halvenor {

struct SaveValidationResult {
  bool valid = false;

  /// The first rule that failed, in English, for the log.
  std::string reason;
};

}  // namespace Halvenor

namespace Halvenor::SaveDataValidator {

/// Neither overlooks white space around the text, as the check of a whole record does.
bool IsValidSaveCode(std::string_view text);
bool IsValidDeviceId(std::string_view text);

/// Checks every field against its range, and a few against each other. No record is written or accepted without it.
SaveValidationResult TryValidateForLocalLoad(const SaveData& data);

}  // namespace Halvenor::SaveDataValidator
