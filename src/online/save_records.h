/*
 * Describes the JSON bodies with which a cloud save is uploaded, restored and checked, and the
 * server's time is read. Requests name a save by its code along with a device, and responses
 * report success, a message and an error code. Each record's `Fields` pairs the keys with the
 * members for whatever visitor is passed in. Clients leave `clientVersion` unset, because
 * `ServerConnection::Post` fills it in.
 */
#pragma once

#include <cstdint>
#include <string>

// What is sent to and from the server about the cloud save.
namespace Halvenor {

struct SaveUploadRequest {
  std::string saveCode;
  std::string deviceId;
  std::string playerName;
  // The payload and its hash come from the same read of the local save file, so they have to be
  // sent as a pair.
  std::string encryptedPayload;
  std::string payloadHash;
  std::string clientVersion;
  // The name of an `UploadPurpose` value, such as "AutoPeriodic".
  std::string uploadPurpose;

  static void Fields(auto& self, auto&& field) {
    field("saveCode", self.saveCode);
    field("deviceId", self.deviceId);
    field("playerName", self.playerName);
    field("encryptedPayload", self.encryptedPayload);
    field("payloadHash", self.payloadHash);
    field("clientVersion", self.clientVersion);
    field("uploadPurpose", self.uploadPurpose);
  }
};

struct SaveUploadResponse {
  bool success = false;
  // `ServerConnection` reads `message` on whatever response type it parses and clears one that is
  // over its limit, so a response record cannot do without this member.
  std::string message;
  // On success the upload's result carries this code, not the one that was sent.
  std::string saveCode;
  std::string errorCode;

  static void Fields(auto& self, auto&& field) {
    field("success", self.success);
    field("message", self.message);
    field("saveCode", self.saveCode);
    field("errorCode", self.errorCode);
  }
};

struct SaveRecoveryPasswordSetRequest {
  std::string saveCode;
  std::string deviceId;
  // `SetRecoveryPassword` has trimmed this and checked its length before it is sent.
  std::string recoveryPassword;
  std::string clientVersion;

  static void Fields(auto& self, auto&& field) {
    field("saveCode", self.saveCode);
    field("deviceId", self.deviceId);
    field("recoveryPassword", self.recoveryPassword);
    field("clientVersion", self.clientVersion);
  }
};

struct SaveRecoveryPasswordSetResponse {
  bool success = false;
  std::string message;
  std::string errorCode;

  static void Fields(auto& self, auto&& field) {
    field("success", self.success);
    field("message", self.message);
    field("errorCode", self.errorCode);
  }
};

struct SaveDownloadRequest {
  std::string saveCode;
  std::string recoveryPassword;
  // The device that receives the save. The key differs from the `deviceId` of the other requests.
  std::string newDeviceId;
  std::string clientVersion;

  static void Fields(auto& self, auto&& field) {
    field("saveCode", self.saveCode);
    field("recoveryPassword", self.recoveryPassword);
    field("newDeviceId", self.newDeviceId);
    field("clientVersion", self.clientVersion);
  }
};

struct SaveDownloadResponse {
  bool success = false;
  std::string message;
  std::string saveCode;
  std::string playerName;
  // The download client treats a blank payload as a failure, whatever `success` says.
  std::string encryptedPayload;
  std::string payloadHash;
  std::string errorCode;

  static void Fields(auto& self, auto&& field) {
    field("success", self.success);
    field("message", self.message);
    field("saveCode", self.saveCode);
    field("playerName", self.playerName);
    field("encryptedPayload", self.encryptedPayload);
    field("payloadHash", self.payloadHash);
    field("errorCode", self.errorCode);
  }
};

/// Asks for the status, and also for the time.
struct SaveStatusRequest {
  std::string saveCode;
  std::string deviceId;
  std::string clientVersion;

  static void Fields(auto& self, auto&& field) {
    field("saveCode", self.saveCode);
    field("deviceId", self.deviceId);
    field("clientVersion", self.clientVersion);
  }
};

struct SaveStatusResponse {
  bool success = false;
  // Compared exactly with `kClearLocalSaveAction`, letter case included. The status check takes
  // any other text as no command.
  std::string action;
  std::string message;
  std::int64_t redeemLotteryTicketAllowance = 0;
  std::int64_t duplicateLotteryTicketPenalty = 0;
  // The status check looks at this before `success` and `action`, so an unsupported version
  // outranks a command to delete.
  std::string errorCode;

  static void Fields(auto& self, auto&& field) {
    field("success", self.success);
    field("action", self.action);
    field("message", self.message);
    field("redeemLotteryTicketAllowance", self.redeemLotteryTicketAllowance);
    field("duplicateLotteryTicketPenalty", self.duplicateLotteryTicketPenalty);
    field("errorCode", self.errorCode);
  }
};

struct SaveTimeResponse {
  bool success = false;
  std::string action;
  std::string message;
  // `ServerClock` uses 0 to mean that nothing is cached, so caching a 0 there looks the same as
  // having no answer.
  std::int64_t serverUnixSeconds = 0;
  int beijingDateKey = 0;
  std::string errorCode;

  static void Fields(auto& self, auto&& field) {
    field("success", self.success);
    field("action", self.action);
    field("message", self.message);
    field("serverUnixSeconds", self.serverUnixSeconds);
    field("beijingDateKey", self.beijingDateKey);
    field("errorCode", self.errorCode);
  }
};

}  // namespace Halvenor
