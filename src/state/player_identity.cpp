/*
 * Checks and trims names, and fills in identifiers and the creation time where they are still
 * blank or zero, so repeated Ensure calls keep what is there.
 */
#include "state/player_identity.h"

#include "base/text.h"
#include "state/save_code_generator.h"

namespace Halvenor {
namespace {

bool IsNameCharacter(char32_t codePoint) {
  return (codePoint >= 0x4E00 && codePoint <= 0x9FFF) || (codePoint <= 0xFFFF && IsLetterOrDigit(codePoint));
}

}  // namespace

std::string PlayerIdentity::NormalizeName(std::string_view rawName) { return std::string(Trim(rawName)); }

bool PlayerIdentity::IsValidPlayerName(std::string_view rawName) {
  // An invalid byte decodes as the replacement character, which is no letter.
  const std::u32string name = DecodeUtf8(Trim(rawName));
  return name.size() >= kMinNameLength && name.size() <= kMaxNameLength && std::ranges::all_of(name, IsNameCharacter);
}

bool PlayerIdentity::HasCreatedName() const { return !IsBlank(playerName); }

void PlayerIdentity::EnsureIdentity() {
  if (IsBlank(saveCode)) RegenerateSaveCode();
  if (IsBlank(deviceId)) deviceId = SaveCodeGenerator::CreateDeviceId();
}

void PlayerIdentity::EnsureAccountCreationTimeForNewAccount(const Clock& clock) {
  if (accountCreatedAtUnixSeconds == 0) {
    // At least 1, because 0 means that no time is recorded: a clock at 1970 would otherwise leave
    // the field open to be filled again.
    accountCreatedAtUnixSeconds = std::max<std::int64_t>(1, clock.UtcNowUnixSeconds());
  }
}

void PlayerIdentity::EnsureAccountCreationTimeForSave() {
  // Without a name the time stays 0, so that TryCreateName can still record the real one.
  if (HasCreatedName() && accountCreatedAtUnixSeconds == 0) {
    accountCreatedAtUnixSeconds = kLegacyAccountCreatedAtUnixSeconds;
  }
}

void PlayerIdentity::RegenerateSaveCode() { saveCode = SaveCodeGenerator::CreateSaveCode(); }

}  // namespace Halvenor
