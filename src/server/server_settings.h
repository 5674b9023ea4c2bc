#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "online/redeem_records.h"

namespace Halvenor {

/// A gift code, compared exactly, and what it grants.
struct RedeemCodeSetting {
  std::string code;
  std::vector<RedeemRewardGrant> rewards;

  static void Fields(auto& self, auto&& field) {
    field("code", self.code);
    field("rewards", self.rewards);
  }
};

/// All that the server's keeper decides. The defaults welcome everyone.
struct ServerSettings {
  /// Numbers joined by dots, or empty for any version. An older client may only upload.
  std::string minimumClientVersion;
  std::vector<RedeemCodeSetting> redeemCodes;
  std::vector<std::string> lockedSaveCodes;
  std::vector<std::string> deletedSaveCodes;

  static void Fields(auto& self, auto&& field) {
    field("minimumClientVersion", self.minimumClientVersion);
    field("redeemCodes", self.redeemCodes);
    field("lockedSaveCodes", self.lockedSaveCodes);
    field("deletedSaveCodes", self.deletedSaveCodes);
  }

  bool SupportsClientVersion(std::string_view version) const;
};

/// Reads the text of a settings file. Throws `JsonError`, naming the field, for a key or value that makes no sense.
ServerSettings ParseServerSettings(std::string_view json);

}  // namespace Halvenor
