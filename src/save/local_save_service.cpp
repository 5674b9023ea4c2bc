/*
 * Loads, saves and restores the player's encrypted save file, hands it out for upload, and moves a
 * refused file to a backup. Reading goes through decryption, validation and `VerifyForLoad` in
 * that order; writing goes through `WriteSaveDataWithoutIncrement`, which validates, seals,
 * encrypts and commits. `Load` and the upload path rewrite an unsigned save in signed form before
 * they report success. In a load result, a save that was set aside counts as not found, while a
 * failure that may pass gives `Corrupt` and leaves the file where it is.
 */
#include "save/local_save_service.h"

#include "base/text.h"
#include "platform/crypto.h"
#include "save/legacy_save.h"
#include "save/save_data_validator.h"
#include "save/save_envelope.h"

namespace Halvenor {
namespace {

constexpr const char* kDataAnomalyMessage = "数据异常";
constexpr const char* kSaveFailedMessage = "保存失败";
constexpr const char* kBadDownloadMessage = "恢复数据异常";

}  // namespace

LocalSaveService::LocalSaveService(const Application& application, const Clock& clock, FileSystem& files,
                                   Preferences& preferences, Log& log)
    : application_(application),
      clock_(clock),
      files_(files),
      log_(log),
      store_(files, preferences, log, application.DataDirectory()) {}

SaveLoadResult LocalSaveService::Load() {
  // Only a refusal of the save's own contents sets it aside. Whatever else goes wrong may pass.
  try {
    return LoadOrThrow();
  } catch (const UnsupportedSaveVersionException& error) {
    // `NotFound` is told only once the file has been moved. When the move fails, control falls
    // through to `Corrupt` below, as the file is still there.
    if (SetAside("Setting aside unsupported local save: ", error.what())) return {.status = SaveLoadStatus::NotFound};
  } catch (const InvalidSaveException& error) {
    if (SetAside("Setting aside unreadable or tampered local save: ", error.what())) {
      return {.status = SaveLoadStatus::NotFound};
    }
  } catch (const std::exception& error) {
    log_.Warning(Concat("Local save temporarily unreadable; preserving file for retry: ", error.what()));
  }
  return {.status = SaveLoadStatus::Corrupt, .error = kDataAnomalyMessage};
}

SaveWriteResult LocalSaveService::Save(PlayerState& state) {
  if (!state.identity.HasCreatedName()) return {.error = "请先创建名字"};
  try {
    // Gets a description when the file on disk was refused; that picks both the new guard and the
    // way of committing below.
    std::optional<std::string> untrusted;
    if (!store_.HasSave()) {
      LocalSaveIntegrityService::ClearBrokenGuard(store_, log_);
    } else if (const auto existing = CheckSaveFile(); existing.untrusted) {
      untrusted = existing.untrusted;
    } else if (!existing.file.succeeded) {
      // The old file could not be judged this time, so nothing is written over it.
      return {.error = existing.file.error, .cause = existing.file.cause};
    }
    // Raised after the checks. A write that fails later leaves it raised, and the gap is accepted:
    // after a stored 12, both 13 and 14 pass the seal, which refuses just a lower revision.
    state.identity.IncrementSaveRevision();
    // The guard beside an untrusted file is part of what cannot be trusted.
    return WriteSaveDataWithoutIncrement(state, untrusted ? GuardBaseline::Reset : GuardBaseline::Keep, untrusted);
  } catch (const std::exception& error) {
    log_.Warning(Concat("Failed to save local data: ", error.what()));
    return {.error = kSaveFailedMessage, .cause = error.what()};
  }
}

EncryptedPayloadResult LocalSaveService::TryReadEncryptedPayload() {
  try {
    if (!store_.HasSave()) return {.error = "本地存档不存在"};
    CheckedSaveFile checked = CheckSaveFile();
    // Set aside only with a character to write in its place, which the save that follows brings.
    if (checked.untrusted) log_.Warning(Concat("Refusing to upload ", *checked.untrusted));
    // Taken from the envelope text itself, which `CheckSaveFile` may just have written anew for an
    // unsigned save.
    if (checked.file.succeeded) checked.file.payloadHash = ComputeSha256Hex(checked.file.encryptedPayload);
    return std::move(checked.file);
  } catch (const std::exception& error) {
    log_.Warning(Concat("Failed to read encrypted save payload: ", error.what()));
    return {.error = "读取存档失败", .cause = error.what()};
  }
}

SaveWriteResult LocalSaveService::WriteDownloadedEncryptedPayload(std::string_view encryptedPayload) {
  if (IsBlank(encryptedPayload)) return {.error = "恢复数据缺失"};
  try {
    const SaveData data = DecryptSaveData(encryptedPayload).data;
    if (const auto validation = SaveDataValidator::TryValidateForLocalLoad(data); !validation.valid) {
      log_.Warning(Concat("Downloaded save failed local validation: ", validation.reason));
      return {.error = kBadDownloadMessage};
    }
    PlayerState state = PlayerState::FromSaveData(data);
    // `Reset` gives the record a new guard and signature, so the ones it arrived with play no
    // part. The revision is not raised.
    return WriteSaveDataWithoutIncrement(state, GuardBaseline::Reset);
  } catch (const std::exception& error) {
    log_.Warning(Concat("Failed to write downloaded save: ", error.what()));
    return {.error = kBadDownloadMessage};
  }
}

void LocalSaveService::DeleteLocalSave() { store_.ClearLocalSaveFiles(); }

SaveLoadResult LocalSaveService::LoadOrThrow() {
  if (!store_.HasSave()) TryMigrateLegacySave(application_, files_, store_, log_);
  // Asked again, because the migration may just have brought a save in.
  if (!store_.HasSave()) {
    LocalSaveIntegrityService::ClearBrokenGuard(store_, log_);
    return {.status = SaveLoadStatus::NotFound};
  }

  const auto [data, payloadJson] = DecryptSaveData(store_.ReadSave());
  // Comes before `VerifyForLoad`, which expects a validated record.
  const auto validation = SaveDataValidator::TryValidateForLocalLoad(data);
  if (!validation.valid) return SetAsideForTamper(validation.reason);
  const auto verdict = LocalSaveIntegrityService::VerifyForLoad(store_, log_, data, payloadJson);
  if (verdict.status == LocalSaveTrustStatus::Invalid) return SetAsideForTamper(verdict.reason);

  PlayerState state = PlayerState::FromSaveData(data);
  // A trusted save without a creation time is rewritten too, and its chain starts again under a
  // new device key.
  if (verdict.status == LocalSaveTrustStatus::LegacyUnsigned || data.accountCreatedAtUnixSeconds <= 0) {
    // A rewrite that fails gives `Corrupt` and does not set the file aside, since its contents
    // were accepted.
    if (const auto written = WriteSaveDataWithoutIncrement(state, GuardBaseline::Reset); !written.succeeded) {
      log_.Warning(Concat("Failed to migrate local save: ", written.error));
      return {.status = SaveLoadStatus::Corrupt, .error = kDataAnomalyMessage};
    }
  }
  return {.status = SaveLoadStatus::Loaded, .playerState = std::move(state)};
}

SaveLoadResult LocalSaveService::SetAsideForTamper(std::string_view reason) {
  if (SetAside("Setting aside local save after integrity validation failure: ", reason)) {
    return {.status = SaveLoadStatus::NotFound};
  }
  return {.status = SaveLoadStatus::Corrupt, .error = kDataAnomalyMessage};
}

// Ends in one of three ways: `succeeded` with the envelope, `untrusted` with a description for the
// log, or an error alone when the file could not be judged. `Save` answers the first by continuing
// the chain, the second by putting a new save in the file's place, and the third by giving up.
LocalSaveService::CheckedSaveFile LocalSaveService::CheckSaveFile() {
  try {
    return CheckSaveFileOrThrow();
  } catch (const InvalidSaveException& error) {
    return Untrusted(Concat("unreadable local save: ", error.what()));
  } catch (const std::exception& error) {
    log_.Warning(Concat("Local save temporarily unreadable before upload; preserving file: ", error.what()));
    return {.file = {.error = kDataAnomalyMessage, .cause = error.what()}};
  }
}

LocalSaveService::CheckedSaveFile LocalSaveService::CheckSaveFileOrThrow() {
  std::string envelope = store_.ReadSave();
  const auto [data, payloadJson] = DecryptSaveData(envelope);
  if (const auto validation = SaveDataValidator::TryValidateForLocalLoad(data); !validation.valid) {
    return Untrusted(Concat("invalid local save: ", validation.reason));
  }

  const auto verdict = LocalSaveIntegrityService::VerifyForLoad(store_, log_, data, payloadJson);
  if (verdict.status == LocalSaveTrustStatus::Invalid)
    return Untrusted(Concat("untrusted local save: ", verdict.reason));
  if (verdict.status == LocalSaveTrustStatus::LegacyUnsigned) {
    PlayerState state = PlayerState::FromSaveData(data);
    const auto written = WriteSaveDataWithoutIncrement(state, GuardBaseline::Reset);
    if (!written.succeeded) return {.file = {.error = written.error, .cause = written.cause}};
    // The rewrite replaced the stored envelope, so the text read above is out of date.
    envelope = store_.ReadSave();
  }
  return {.file = {.succeeded = true, .encryptedPayload = std::move(envelope)}};
}

// The error for the caller stays general; the particulars go into `untrusted`, which is worded to
// follow phrases such as "Refusing to upload ".
LocalSaveService::CheckedSaveFile LocalSaveService::Untrusted(std::string what) {
  return {.file = {.error = kDataAnomalyMessage}, .untrusted = std::move(what)};
}

SaveWriteResult LocalSaveService::WriteSaveDataWithoutIncrement(PlayerState& state, GuardBaseline baseline,
                                                                std::optional<std::string_view> inPlaceOfUntrusted) {
  SaveData data = state.ToSaveData(clock_);
  if (const auto validation = SaveDataValidator::TryValidateForLocalLoad(data); !validation.valid) {
    log_.Warning(Concat("Refusing to write invalid save data: ", validation.reason));
    return {.error = kDataAnomalyMessage};
  }

  // Must precede `EncryptSaveData`: it writes the integrity fields into `data`, and the envelope
  // has to contain them. The guard it returns is committed in the same call as the envelope.
  const PreparedGuard sealed = Seal(data, baseline);
  if (!sealed.guard) {
    log_.Warning(Concat("Failed to seal local save: ", sealed.error));
    return {.error = kSaveFailedMessage, .cause = sealed.error};
  }

  try {
    const std::string envelope = EncryptSaveData(data);
    if (!inPlaceOfUntrusted) {
      store_.Commit(envelope, sealed.guard);
      return {.succeeded = true};
    }
    // Empty when there was no file left to set aside; the new save still counts as written.
    const auto setAside = store_.CommitInPlaceOfUntrusted(envelope, *sealed.guard, clock_.UtcNowUnixSeconds());
    if (!setAside) {
      log_.Warning(Concat("Saved the running game in place of ", *inPlaceOfUntrusted, " [it was gone]"));
      return {.succeeded = true};
    }
    // When `kept` is false, the backup path is where the old file will go, not where it is yet.
    // Both cases report success with that path.
    log_.Warning(Concat("Saved the running game in place of ", *inPlaceOfUntrusted, " [",
                        setAside->kept ? "kept in " : "to be moved by the next read into ", setAside->backup.string(),
                        ']'));
    return {.succeeded = true, .setAsideInto = setAside->backup};
  } catch (const std::exception& error) {
    log_.Warning(Concat("Failed to write local save data: ", error.what()));
    return {.error = kSaveFailedMessage, .cause = error.what()};
  }
}

// Turns an exception into an error text, so that the caller has one failure to check: a missing
// guard.
PreparedGuard LocalSaveService::Seal(SaveData& data, GuardBaseline baseline) {
  try {
    return LocalSaveIntegrityService::SealForLocalSave(store_, log_, data, baseline);
  } catch (const std::exception& error) {
    log_.Warning(Concat("Failed to seal local save integrity: ", error.what()));
    return {.error = "Save integrity update failed."};
  }
}

// Gives true once the file is in the backup. A storage error is logged and gives false, which
// callers turn into `Corrupt`.
bool LocalSaveService::SetAside(std::string_view warning, std::string_view reason) {
  try {
    const Path backup = store_.MoveToBackup(clock_.UtcNowUnixSeconds());
    log_.Warning(Concat(warning, reason, " [moved to ", backup.string(), ']'));
    return true;
  } catch (const StorageError& error) {
    log_.Warning(Concat(warning, reason, " [left in place, since it cannot be moved: ", error.what(), ']'));
    return false;
  }
}

}  // namespace Halvenor
