/*
 * Plain records for the lottery's requests and answers, each with a Fields function that pairs
 * every member with its name on the wire. A caller passes a record and a callable, and the
 * callable visits the members in turn, so one list can serve both reading and writing. A new
 * member must be added to Fields as well, or the callable never sees it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/server_lottery_state_snapshot.h"

// What is sent to and from the server about the lottery.
namespace Halvenor {

struct LotteryDrawRequest {
  std::string saveCode;
  std::string deviceId;
  std::string clientVersion;
  int drawCount = 0;

  // self is deduced, so a const record can be visited as well as one being filled. The quoted
  // names are the protocol: a member may be renamed freely, its string may not.
  static void Fields(auto& self, auto&& field) {
    field("saveCode", self.saveCode);
    field("deviceId", self.deviceId);
    field("clientVersion", self.clientVersion);
    field("drawCount", self.drawCount);
  }
};

struct LotteryDrawRewardDto {
  // Kept as the plain number sent; the client converts it to the enum and raises negatives to 0.
  int category = 0;
  std::string itemId;
  std::int64_t quantity = 0;

  static void Fields(auto& self, auto&& field) {
    field("category", self.category);
    field("itemId", self.itemId);
    field("quantity", self.quantity);
  }
};

struct LotteryDrawResponse {
  // False by default, so a record that was never filled reads as a failure.
  bool success = false;
  std::string message;
  std::string errorCode;
  std::string saveCode;
  std::string encryptedPayload;
  std::string payloadHash;
  std::vector<std::string> rewardLines;
  std::vector<LotteryDrawRewardDto> rewards;
  ServerLotteryStateSnapshot lotteryState;

  static void Fields(auto& self, auto&& field) {
    field("success", self.success);
    field("message", self.message);
    field("errorCode", self.errorCode);
    field("saveCode", self.saveCode);
    field("encryptedPayload", self.encryptedPayload);
    field("payloadHash", self.payloadHash);
    field("rewardLines", self.rewardLines);
    field("rewards", self.rewards);
    field("lotteryState", self.lotteryState);
  }
};

struct LotteryPrizeEntryResponse {
  int category = 0;
  std::string itemId;
  std::int64_t quantity = 0;
  // Text, not a number: the client hands it on as it came, without calculating with it.
  std::string displayProbability;

  static void Fields(auto& self, auto&& field) {
    field("category", self.category);
    field("itemId", self.itemId);
    field("quantity", self.quantity);
    field("displayProbability", self.displayProbability);
  }
};

struct LotteryPrizeGroupResponse {
  std::string title;
  std::vector<LotteryPrizeEntryResponse> entries;

  static void Fields(auto& self, auto&& field) {
    field("title", self.title);
    // The entries are records with their own Fields, so the callable must handle lists of records.
    field("entries", self.entries);
  }
};

struct LotteryConfigResponse {
  bool success = false;
  std::string message;
  std::string errorCode;
  std::string prizePoolText;
  std::string rarePrizeText;
  std::vector<LotteryPrizeGroupResponse> prizeGroups;

  static void Fields(auto& self, auto&& field) {
    field("success", self.success);
    field("message", self.message);
    field("errorCode", self.errorCode);
    field("prizePoolText", self.prizePoolText);
    field("rarePrizeText", self.rarePrizeText);
    field("prizeGroups", self.prizeGroups);
  }
};

}  // namespace Halvenor
