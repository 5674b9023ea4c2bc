/*
 * Holds the records of the two-step gift code exchange, in which the token from the preview's
 * answer travels back in the claim. Each record is plain data with a static `Fields` that hands a
 * visitor every key together with its member, so the names on the wire are kept in one place.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What is sent to and from the server about a gift code.
namespace Halvenor {

/// `type` is "Cultivation", "Crystals" or "InventoryItem" in any letter case. Only the last has a category and an id.
struct RedeemRewardGrant {
  std::string type;
  int category = 0;
  std::string itemId;
  // The client skips a reward whose quantity is zero or negative.
  std::int64_t quantity = 0;

  // `self` is deduced, so the same list serves a const record and one that is being filled. A
  // member without a line here is not visited.
  static void Fields(auto& self, auto&& field) {
    field("type", self.type);
    field("category", self.category);
    field("itemId", self.itemId);
    field("quantity", self.quantity);
  }
};

struct RedeemPreviewRequest {
  std::string code;
  std::string saveCode;
  std::string deviceId;
  std::string playerName;
  // Callers leave this out, because `ServerConnection::Post` fills it in before writing the JSON.
  std::string clientVersion;

  static void Fields(auto& self, auto&& field) {
    field("code", self.code);
    field("saveCode", self.saveCode);
    field("deviceId", self.deviceId);
    field("playerName", self.playerName);
    field("clientVersion", self.clientVersion);
  }
};

struct RedeemPreviewResponse {
  bool success = false;
  std::string message;
  std::string errorCode;
  // A blank token ends the redemption even if `success` is true.
  std::string previewToken;
  std::vector<RedeemRewardGrant> rewards;

  static void Fields(auto& self, auto&& field) {
    field("success", self.success);
    field("message", self.message);
    field("errorCode", self.errorCode);
    field("previewToken", self.previewToken);
    field("rewards", self.rewards);
  }
};

struct RedeemClaimRequest {
  std::string previewToken;
  std::string saveCode;
  std::string deviceId;
  std::string clientVersion;

  static void Fields(auto& self, auto&& field) {
    field("previewToken", self.previewToken);
    field("saveCode", self.saveCode);
    field("deviceId", self.deviceId);
    field("clientVersion", self.clientVersion);
  }
};

struct RedeemClaimResponse {
  bool success = false;
  std::string message;
  std::string errorCode;
  std::int64_t claimId = 0;
  // `Redeem` returns these rewards, not those of the preview.
  std::vector<RedeemRewardGrant> rewards;

  static void Fields(auto& self, auto&& field) {
    field("success", self.success);
    field("message", self.message);
    field("errorCode", self.errorCode);
    field("claimId", self.claimId);
    field("rewards", self.rewards);
  }
};

}  // namespace Halvenor
