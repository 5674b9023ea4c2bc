#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "save/save_store.h"
#include "state/save_data.h"

namespace Halvenor {

enum class LocalSaveTrustStatus { Trusted, LegacyUnsigned, Invalid };

struct LocalSaveTrustResult {
  LocalSaveTrustStatus status = LocalSaveTrustStatus::Trusted;

  /// Why the save is invalid, for the log.
  std::string reason;
};

/// Whether a save continues the guard's chain or starts a new one under a new device key.
enum class GuardBaseline { Keep, Reset };

/// A guard that is ready to be committed, or why there is none, for the log.
struct PreparedGuard {
  std::optional<StoredGuard> guard;
  std::string error;
};

}  // namespace Halvenor

// The envelope proves that this game wrote a save; the guard proves that it is the newest one. Records must have passed
// the validator. A failure of the storage is never a verdict: it reaches the caller as `StorageError`.
namespace Halvenor::LocalSaveIntegrityService {

/// Fills the record's four integrity fields and gives the guard that must be committed together with it.
PreparedGuard SealForLocalSave(SaveStore& store, Log& log, SaveData& data, GuardBaseline baseline);

/// Judges a decrypted record against the guard, which catches up with a trusted save that is ahead of it.
LocalSaveTrustResult VerifyForLoad(SaveStore& store, Log& log, const SaveData& data,
                                   std::string_view originalPayloadJson);

/// Checks the guard file of an earlier product and gives it with its mirror.
PreparedGuard TryImportLegacyGuard(std::string_view guardText);

/// For when there is no save to protect: clears a broken guard or a lone mirror, which would refuse every later save.
void ClearBrokenGuard(SaveStore& store, Log& log);

}  // namespace Halvenor::LocalSaveIntegrityService
