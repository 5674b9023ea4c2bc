/*
 * Answers a device's calls about its save: polls, uploads, setting a recovery password and
 * restoring the save on another device. `Upload` and `Download` both end in `Keep`, which stores
 * the envelope and brings the lottery account in line with it. The calls build on each other: a
 * password needs a save code that a device holds, and a download needs a password. A refusal is an
 * ordinary return, so what was stored before it stays.
 */
#include "server/save_endpoints.h"

#include "base/date.h"
#include "online/save_download_client.h"
#include "platform/crypto.h"
#include "save/save_data_validator.h"
#include "save/save_envelope.h"

namespace Halvenor::SaveEndpoints {
namespace {

constexpr Refusal kWrongCodeOrPassword{403, "RECOVERY_REFUSED", "存档码或恢复密码错误"};
constexpr Refusal kTooManyGuesses{429, "RECOVERY_BARRED", "错误次数过多，请稍后再试"};

/// `response`, unless the device must be told to lock or clear its save.
template <typename Response>
Reply AnswerPoll(const RequestContext& context, const SaveStatusRequest& request, const Response& response) {
  const SaveIdentity identity{request.saveCode, request.deviceId};
  // `CheckPlayer` refuses a malformed identity too, but below, its refusal would become the order
  // to clear the save, so this case must leave first.
  if (!IsWellFormed(identity)) return Refuse(kMalformedRequest);
  const std::optional<Refusal> refusal = context.CheckPlayer(identity);
  if (!refusal) return Accept(response);
  // The order travels in a successful answer with status 200, not as an HTTP error.
  return Accept(Response{.action = std::string(kClearLocalSaveAction), .message = std::string(refusal->message)});
}

/// Throws `InvalidSaveException` for anything but a valid save of the sender.
SaveData OpenUpload(const SaveUploadRequest& request) {
  if (request.payloadHash != ComputeSha256Hex(request.encryptedPayload)) throw InvalidSaveException("Hash mismatch.");
  SaveData data = DecryptSaveData(request.encryptedPayload).data;
  // `Upload` has checked the identity named in the request, while `Keep` files the save under the
  // one inside it, so the two must agree.
  if (data.saveCode != request.saveCode || data.deviceId != request.deviceId) {
    throw InvalidSaveException("The save is not the sender's.");
  }
  const SaveValidationResult validation = SaveDataValidator::TryValidateForLocalLoad(data);
  if (!validation.valid) throw InvalidSaveException(validation.reason);
  return data;
}

/// Makes `envelope`, which holds `data`, the cloud copy. `account` is the save's lottery account so far.
void Keep(ServerStore& store, const SaveData& data, const std::string& envelope, LotteryAccount account) {
  const SaveIdentity identity{data.saveCode, data.deviceId};
  store.PutSave({identity, envelope});
  // Merges into the account instead of replacing it: a save with 30 draws, against 40 on the
  // server, leaves the count at 40.
  account.TakeIn(PlayerState::FromSaveData(data));
  store.PutLotteryAccount(identity, account);
}

std::optional<Refusal> CheckPassword(const RequestContext& context, const std::string& saveCode,
                                     std::string_view guess) {
  std::optional<RecoveryPassword> password = context.store.FindPassword(saveCode);
  if (!password) return kWrongCodeOrPassword;
  const PasswordGuess outcome = password->Guess(Trim(guess), context.nowUnixSeconds);
  if (outcome == PasswordGuess::Barred) return kTooManyGuesses;
  // Stored before a wrong guess is refused, or it would not count. A right guess is stored too, as
  // it resets the count; a barred one has changed nothing.
  context.store.PutPassword(saveCode, *password);
  if (outcome == PasswordGuess::Wrong) return kWrongCodeOrPassword;
  return std::nullopt;
}

}  // namespace

Reply Status(const RequestContext& context, const SaveStatusRequest& request) {
  return AnswerPoll(context, request, SaveStatusResponse{});
}

Reply Time(const RequestContext& context, const SaveStatusRequest& request) {
  const std::int64_t now = context.nowUnixSeconds;
  return AnswerPoll(context, request,
                    SaveTimeResponse{.serverUnixSeconds = now, .beijingDateKey = BeijingDateKey(now)});
}

Reply Upload(const RequestContext& context, const SaveUploadRequest& request) {
  const SaveIdentity identity{request.saveCode, request.deviceId};
  if (const auto refusal = context.CheckHolder(identity)) return Refuse(*refusal);
  try {
    // The arguments are evaluated before `Keep` runs, so an upload that `OpenUpload` rejects does
    // not reach `PutSave`.
    Keep(context.store, OpenUpload(request), request.encryptedPayload, context.store.LotteryAccountOf(identity));
  } catch (const InvalidSaveException& error) {
    context.log.Warning(Concat("The server refused an upload: ", error.what()));
    // A client locks or clears its save on this answer, so other exceptions are left to pass
    // through.
    return Refuse(kSaveValidationFailed);
  }
  return Accept(SaveUploadResponse{.message = "上传成功", .saveCode = identity.saveCode});
}

Reply SetRecoveryPassword(const RequestContext& context, const SaveRecoveryPasswordSetRequest& request) {
  // Trimmed here as in `CheckPassword`; if only one of them did it, a password typed with spaces
  // around it would not match.
  const std::string_view password = Trim(request.recoveryPassword);
  if (!IsValidRecoveryPassword(password)) return Refuse(kMalformedRequest);
  if (const auto refusal = context.CheckHolder({request.saveCode, request.deviceId})) return Refuse(*refusal);
  // `CheckHolder` lets a code without a holder pass, but `Download` takes a stored save for
  // granted once a password matches.
  if (!context.store.FindBoundDevice(request.saveCode)) return Refuse(kSaveNotFound);

  context.store.PutPassword(request.saveCode, RecoveryPassword::Create(password));
  return Accept(SaveRecoveryPasswordSetResponse{.message = "恢复密码已设置"});
}

Reply Download(const RequestContext& context, const SaveDownloadRequest& request) {
  // The player types the code by hand.
  const SaveIdentity claimant{ToUpperAscii(request.saveCode), request.newDeviceId};
  if (!IsWellFormed(claimant)) return Refuse(kWrongCodeOrPassword);
  // Not `CheckPlayer`, which would turn away a device that was replaced earlier and now takes its
  // save back.
  if (const auto refusal = context.CheckSaveCode(claimant.saveCode)) return Refuse(*refusal);
  if (const auto refusal = CheckPassword(context, claimant.saveCode, request.recoveryPassword)) return Refuse(*refusal);

  const StoredSave stored = context.store.FindSave(claimant.saveCode).value();
  SaveData data = DecryptSaveData(stored.envelope).data;
  // The save names its device, and `OpenUpload` compares that name with the sender, so the new
  // device could not upload without this change.
  data.deviceId = claimant.deviceId;
  const std::string envelope = EncryptSaveData(data);
  Keep(context.store, data, envelope, context.store.LotteryAccountOf(stored.identity));
  // In this order, for a device that restores its own save.
  context.store.SetReplaced(stored.identity, true);
  // For a device that restores its own save, both identities are the same and this call undoes the
  // one before.
  context.store.SetReplaced(claimant, false);

  return Accept(SaveDownloadResponse{.message = "恢复成功",
                                     .saveCode = data.saveCode,
                                     .playerName = data.playerName,
                                     .encryptedPayload = envelope,
                                     .payloadHash = ComputeSha256Hex(envelope)});
}

}  // namespace Halvenor::SaveEndpoints
