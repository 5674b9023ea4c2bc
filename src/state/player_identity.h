#pragma once

#include <string>
#include <string_view>

#include "base/clamped.h"
#include "platform/clock.h"

namespace Halvenor {

/// Who the player is, and which save is theirs.
struct PlayerIdentity {
  static constexpr std::size_t kMinNameLength = 2;
  static constexpr std::size_t kMaxNameLength = 8;
  /// Stands for the creation time of an account from before that time was recorded.
  static constexpr std::int64_t kLegacyAccountCreatedAtUnixSeconds = 1;

  /// Trimmed; empty until the character is created.
  std::string playerName;
  std::string saveCode;
  std::string deviceId;
  Amount saveRevision;
  Amount accountCreatedAtUnixSeconds;

  static std::string NormalizeName(std::string_view rawName);

  /// Once trimmed, two to eight letters, digits or Chinese characters of one 16-bit unit each.
  static bool IsValidPlayerName(std::string_view rawName);

  bool HasCreatedName() const;

  /// Fills a blank save code or device id.
  void EnsureIdentity();
  void EnsureAccountCreationTimeForNewAccount(const Clock& clock);
  void EnsureAccountCreationTimeForSave();
  void RegenerateSaveCode();
  void IncrementSaveRevision() { saveRevision += 1; }

  bool operator==(const PlayerIdentity&) const = default;
};

}  // namespace Halvenor
