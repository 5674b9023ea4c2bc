#pragma once

#include <string>

#include "online/protocol.h"

namespace Halvenor {

/// How an online operation ended, and what the server's error code means.
struct OnlineResult {
  bool success = false;
  std::string message;
  std::string errorCode;

  bool IsClientVersionUnsupported() const { return errorCode == kClientVersionUnsupportedErrorCode; }
  bool IsValidationFailed() const { return errorCode == kSaveValidationFailedErrorCode; }
  bool IsLocked() const { return errorCode == kSaveLockedErrorCode; }
  bool IsDeleted() const { return errorCode == kSaveDeletedErrorCode; }
  bool IsSaveCodeConflict() const { return errorCode == kSaveCodeConflictErrorCode; }
  bool IsSaveNotFound() const { return errorCode == kSaveNotFoundErrorCode; }
};

}  // namespace Halvenor
