/*
 * Decides whether a device may act on a save, by checks that build on each other: the settings'
 * lists, then the device's standing, then who holds the code. The first reason found is the
 * answer.
 */
#include "server/request_context.h"

#include <algorithm>

#include "save/save_data_validator.h"

namespace Halvenor {

bool IsWellFormed(const SaveIdentity& identity) {
  return SaveDataValidator::IsValidSaveCode(identity.saveCode) && SaveDataValidator::IsValidDeviceId(identity.deviceId);
}

std::optional<Refusal> RequestContext::CheckSaveCode(const std::string& saveCode) const {
  // A code on both lists counts as deleted.
  if (std::ranges::count(settings.deletedSaveCodes, saveCode) > 0) return kSaveDeleted;
  if (std::ranges::count(settings.lockedSaveCodes, saveCode) > 0) return kSaveLocked;
  return std::nullopt;
}

std::optional<Refusal> RequestContext::CheckPlayer(const SaveIdentity& identity) const {
  if (!IsWellFormed(identity)) return kMalformedRequest;
  if (const auto refusal = CheckSaveCode(identity.saveCode)) return refusal;
  if (store.IsReplaced(identity)) return kSaveDeviceRebound;
  return std::nullopt;
}

std::optional<Refusal> RequestContext::CheckHolder(const SaveIdentity& identity) const {
  // Comes first, so that a replaced device hears that its save has moved, not that there is a
  // conflict.
  if (const auto refusal = CheckPlayer(identity)) return refusal;
  const std::optional<std::string> holder = store.FindBoundDevice(identity.saveCode);
  if (holder && holder != identity.deviceId) return kSaveCodeConflict;
  return std::nullopt;
}

}  // namespace Halvenor
