/*
 * Signs save records and decides at load whether a record agrees with the stored guard.
 * `SealForLocalSave` gives a record the next chain counter, a payload hash and a signature, and
 * returns the guard advanced to match; the caller stores both. `VerifyForLoad` compares a record
 * with the guard that `TryLoadGuard` reads from the store. Problems of content come back as a
 * reason text, while storage errors pass through except in `ClearBrokenGuard`.
 */
#include "save/local_save_integrity_service.h"

#include "base/arithmetic.h"
#include "base/text.h"
#include "platform/crypto.h"
#include "platform/json_value.h"
#include "save/guard_file.h"
#include "save/payload_hash.h"

namespace Halvenor::LocalSaveIntegrityService {
namespace {

/// The words in which a guard's refusal is logged.
struct GuardWording {
  std::string_view subject;
  std::string_view empty;
  std::string_view malformed;
};

constexpr GuardWording kLocalGuard{
    .subject = "Local integrity guard ", .empty = "is empty.", .malformed = "cannot be read: "};
constexpr GuardWording kLegacyGuard{
    .subject = "Legacy integrity guard ", .empty = "is incomplete.", .malformed = "cannot be imported: "};

struct CheckedGuard {
  std::optional<LocalSaveGuardFile> guard;
  std::string reason;
};

CheckedGuard CheckGuard(std::string_view text, const GuardWording& wording) {
  try {
    auto guard = ParseGuard(text);
    // A text that holds no guard gets the wording's own ending, as in "Legacy integrity guard is
    // incomplete."
    const auto flaw = guard ? FindGuardFlaw(*guard) : wording.empty;
    if (flaw) return {.reason = Concat(wording.subject, *flaw)};
    return {.guard = std::move(guard)};
  } catch (const JsonError& error) {
    return {.reason = Concat(wording.subject, wording.malformed, error.what())};
  } catch (const CryptoError& error) {
    return {.reason = Concat(wording.subject, wording.malformed, error.what())};
  }
}

// May write to the store: a sound guard without a mirror gets it back, while a mirror that differs
// makes the guard refused.
CheckedGuard TryLoadGuard(SaveStore& store, Log& log) {
  const auto text = store.ReadGuard();
  if (!text) return {.reason = "Local integrity guard is missing."};
  CheckedGuard checked = CheckGuard(*text, kLocalGuard);
  if (!checked.guard) return checked;

  const std::string mirror = ComputeGuardMirror(*checked.guard);
  if (const auto stored = store.ReadMirror()) {
    if (!FixedTimeEquals(mirror, *stored)) return {.reason = "Local integrity guard mirror mismatch."};
  } else {
    store.RestoreMirror(mirror);
    log.Warning("Recovered missing local integrity guard mirror.");
  }
  return checked;
}

// The counter must be above 0 because sealing starts a new chain at 1.
bool HasLocalSignature(const SaveData& data) {
  return data.localIntegrityVersion == kCurrentIntegrityVersion && data.localIntegrityChainCounter > 0 &&
         !IsBlank(data.localIntegrityPayloadHash) && !IsBlank(data.localIntegritySignature);
}

LocalSaveTrustResult Invalid(std::string reason) {
  return {.status = LocalSaveTrustStatus::Invalid, .reason = std::move(reason)};
}

}  // namespace

PreparedGuard SealForLocalSave(SaveStore& store, Log& log, SaveData& data, GuardBaseline baseline) {
  std::optional<LocalSaveGuardFile> guard;
  if (baseline == GuardBaseline::Keep) {
    guard = TryLoadGuard(store, log).guard;
    // Under `Keep`, a guard that is there but refused stops the save. With neither guard nor
    // mirror in the store, a new one is made below.
    if (!guard && store.GuardOrMirrorExists()) return {.error = "Local integrity guard is invalid."};
  }
  if (!guard || !IsSameSaveIdentity(*guard, data)) guard = CreateGuard(data);
  // An equal revision passes, so a record can be written again without raising it.
  if (data.saveRevision < guard->highestSaveRevision) return {.error = "Save revision moved backward."};

  data.localIntegrityVersion = kCurrentIntegrityVersion;
  // The order matters from here on: the signature covers the counter and the hash, and
  // `AdvanceGuard` copies both.
  data.localIntegrityChainCounter = AddCapped(guard->chainCounter, 1);
  data.localIntegrityPayloadHash = ComputePayloadHash(data);
  data.localIntegritySignature = CreateSaveSignature(*guard, data);
  return {.guard = AdvanceGuard(*guard, data)};
}

LocalSaveTrustResult VerifyForLoad(SaveStore& store, Log& log, const SaveData& data,
                                   std::string_view originalPayloadJson) {
  if (!HasLocalSignature(data)) {
    // Once a guard exists, a record without a signature can no longer count as an old one.
    if (store.GuardOrMirrorExists()) return Invalid("Unsigned save found after integrity guard was established.");
    return {.status = LocalSaveTrustStatus::LegacyUnsigned};
  }

  const auto [guard, reason] = TryLoadGuard(store, log);
  if (!guard) return Invalid(reason);
  if (!IsSameSaveIdentity(*guard, data)) return Invalid("Save identity does not match local integrity guard.");
  if (!HasTrustedPayloadHash(data, originalPayloadJson)) return Invalid("Save payload hash mismatch.");
  if (!FixedTimeEquals(CreateSaveSignature(*guard, data), data.localIntegritySignature)) {
    return Invalid("Save local signature mismatch.");
  }

  const std::int64_t chainCounter = data.localIntegrityChainCounter;
  // With the guard at revision 12 and counter 7, a save at counter 6 is a rollback, one at 7 must
  // have the very hash the guard remembers, and one at 8 moves the guard on.
  if (data.saveRevision < guard->highestSaveRevision || chainCounter < guard->chainCounter) {
    return Invalid("Save rollback detected.");
  }
  if (chainCounter == guard->chainCounter && !FixedTimeEquals(data.localIntegrityPayloadHash, guard->lastPayloadHash)) {
    return Invalid("Save chain hash mismatch.");
  }
  if (chainCounter > guard->chainCounter || data.saveRevision > guard->highestSaveRevision) {
    store.Commit(std::nullopt, AdvanceGuard(*guard, data));
  }
  return {.status = LocalSaveTrustStatus::Trusted};
}

PreparedGuard TryImportLegacyGuard(std::string_view guardText) {
  const auto [guard, reason] = CheckGuard(guardText, kLegacyGuard);
  if (!guard) return {.error = reason};
  // The text is passed on unchanged, and a later `ParseGuard` of it leads to the same mirror.
  return {.guard = StoredGuard{.text = std::string(guardText), .mirror = ComputeGuardMirror(*guard)}};
}

void ClearBrokenGuard(SaveStore& store, Log& log) {
  if (!store.GuardOrMirrorExists()) return;
  std::string reason;
  try {
    // A sound guard gives an empty reason and stays. A lone mirror gives "is missing" and is
    // cleared, as is a guard the storage fails to read.
    reason = TryLoadGuard(store, log).reason;
  } catch (const StorageError& error) {
    reason = error.what();
  }
  if (reason.empty()) return;
  log.Warning(Concat("Clearing local save guard left without a save: ", reason));
  store.ClearLocalGuard();
}

}  // namespace Halvenor::LocalSaveIntegrityService
