#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "save/save_store.h"
#include "state/save_data.h"

namespace Halvenor {

inline constexpr int kCurrentIntegrityVersion = 1;

/// What this installation knows of its newest save, signed with a key that never leaves it.
struct LocalSaveGuardFile {
  int version = kCurrentIntegrityVersion;
  std::string deviceKey;
  std::string saveCode;
  std::string deviceId;
  std::int64_t highestSaveRevision = 0;
  std::int64_t chainCounter = 0;
  std::string lastPayloadHash;
  std::string guardSignature;

  static void Fields(auto& self, auto&& field) {
    field("version", self.version);
    field("deviceKey", self.deviceKey);
    field("saveCode", self.saveCode);
    field("deviceId", self.deviceId);
    field("highestSaveRevision", self.highestSaveRevision);
    field("chainCounter", self.chainCounter);
    field("lastPayloadHash", self.lastPayloadHash);
    field("guardSignature", self.guardSignature);
  }
};

/// A guard with a new device key for this record's player, which has accepted no save yet.
LocalSaveGuardFile CreateGuard(const SaveData& data);

/// Reads a guard file, trimming its identity and raising its counters to 0, as they are signed. Throws `JsonError`.
std::optional<LocalSaveGuardFile> ParseGuard(std::string_view text);

/// How a guard fails on its own terms, as the end of a sentence about it. Throws `CryptoError` for a key that is not
/// Base64.
std::optional<std::string_view> FindGuardFlaw(const LocalSaveGuardFile& guard);

bool IsSameSaveIdentity(const LocalSaveGuardFile& guard, const SaveData& data);

/// The signature over a record's identity, revision, chain counter and stored payload hash.
std::string CreateSaveSignature(const LocalSaveGuardFile& guard, const SaveData& data);

std::string ComputeGuardMirror(const LocalSaveGuardFile& guard);

/// Moves the guard on to a sealed record and signs it.
StoredGuard AdvanceGuard(LocalSaveGuardFile guard, const SaveData& data);

}  // namespace Halvenor
