/*
 * Reads the settings text and then checks its fields, throwing at the first bad value. Redeem
 * rewards are tried against a new player's state, and save codes against the save validator's
 * rule. Versions compare as lists of numbers, not as text.
 */
#include "server/server_settings.h"

#include <ranges>

#include "base/lookup.h"
#include "online/redeem_code_client.h"
#include "platform/json.h"
#include "save/save_data_validator.h"

namespace Halvenor {
namespace {

using Version = std::vector<std::int64_t>;

/// Without trailing zeros, so that 1.2 and 1.2.0 compare as equal.
std::optional<Version> ParseVersion(std::string_view text) {
  Version version;
  for (const auto part : std::views::split(text, '.')) {
    const std::optional<std::int64_t> number = ParseInteger({part.begin(), part.end()});
    if (!number || *number < 0) return std::nullopt;
    version.push_back(*number);
  }
  while (!version.empty() && version.back() == 0) version.pop_back();
  return version;
}

void CheckRedeemCodes(const std::vector<RedeemCodeSetting>& codes) {
  const PlayerState newPlayer;
  for (const RedeemCodeSetting& entry : codes) {
    // The index comes from the entry's address, so the loop must go by reference, not by copy.
    const std::string at = Concat("redeemCodes[", &entry - codes.data(), "]");
    if (entry.code.empty() || entry.code != Trim(entry.code)) throw JsonError(at + ".code: empty or padded");
    // Equal codes all find the same row, so at least one of them is not the row found, and throws.
    if (FindRow(codes, &RedeemCodeSetting::code, entry.code) != &entry) throw JsonError(at + ".code: listed twice");
    const bool allPositive = std::ranges::all_of(entry.rewards, [](const auto& grant) { return grant.quantity > 0; });
    if (!allPositive || !RedeemCodeClient::CanApplyRewards(newPlayer, entry.rewards)) {
      throw JsonError(at + ".rewards: expected known rewards with positive quantities");
    }
  }
}

void CheckSaveCodes(std::string_view field, const std::vector<std::string>& codes) {
  for (const std::string& code : codes) {
    if (!SaveDataValidator::IsValidSaveCode(code)) {
      throw JsonError(Concat(field, "[", &code - codes.data(), "]: not a save code"));
    }
  }
}

}  // namespace

bool ServerSettings::SupportsClientVersion(std::string_view version) const {
  // 1.10 passes a minimum of 1.2, as 10 exceeds 2. A version that cannot be read gives an empty
  // optional, which is less than any value, and so counts as too old.
  return minimumClientVersion.empty() || ParseVersion(version) >= ParseVersion(minimumClientVersion);
}

ServerSettings ParseServerSettings(std::string_view json) {
  // A misspelt key throws here; if it were let through, its field would quietly keep the default.
  auto settings = FromJson<ServerSettings>(ParseJson(json), UnknownKeys::Refuse);
  if (!ParseVersion(settings.minimumClientVersion)) throw JsonError("minimumClientVersion: not a version");
  CheckRedeemCodes(settings.redeemCodes);
  CheckSaveCodes("lockedSaveCodes", settings.lockedSaveCodes);
  CheckSaveCodes("deletedSaveCodes", settings.deletedSaveCodes);
  return settings;
}

}  // namespace Halvenor
