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
    if (!store_.HasSave()) {
      LocalSaveIntegrityService::ClearBrokenGuard(store_, log_);
    } else if (const auto existing = TryEnsureTrustedSaveFile(); !existing.succeeded) {
      return {.error = existing.error, .cause = existing.cause};
    }
    state.identity.IncrementSaveRevision();
    return WriteSaveDataWithoutIncrement(state, GuardBaseline::Keep);
  } catch (const std::exception& error) {
    log_.Warning(Concat("Failed to save local data: ", error.what()));
    return {.error = kSaveFailedMessage, .cause = error.what()};
  }
}

EncryptedPayloadResult LocalSaveService::TryReadEncryptedPayload() {
  try {
    if (!store_.HasSave()) return {.error = "本地存档不存在"};
    EncryptedPayloadResult result = TryEnsureTrustedSaveFile();
    if (result.succeeded) result.payloadHash = ComputeSha256Hex(result.encryptedPayload);
    return result;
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
    return WriteSaveDataWithoutIncrement(state, GuardBaseline::Reset);
  } catch (const std::exception& error) {
    log_.Warning(Concat("Failed to write downloaded save: ", error.what()));
    return {.error = kBadDownloadMessage};
  }
}

void LocalSaveService::DeleteLocalSave() { store_.ClearLocalSaveFiles(); }

SaveLoadResult LocalSaveService::LoadOrThrow() {
  if (!store_.HasSave()) TryMigrateLegacySave(application_, files_, store_, log_);
  if (!store_.HasSave()) {
    LocalSaveIntegrityService::ClearBrokenGuard(store_, log_);
    return {.status = SaveLoadStatus::NotFound};
  }

  const auto [data, payloadJson] = DecryptSaveData(store_.ReadSave());
  const auto validation = SaveDataValidator::TryValidateForLocalLoad(data);
  if (!validation.valid) return SetAsideForTamper(validation.reason);
  const auto verdict = LocalSaveIntegrityService::VerifyForLoad(store_, log_, data, payloadJson);
  if (verdict.status == LocalSaveTrustStatus::Invalid) return SetAsideForTamper(verdict.reason);

  PlayerState state = PlayerState::FromSaveData(data);
  if (verdict.status == LocalSaveTrustStatus::LegacyUnsigned || data.accountCreatedAtUnixSeconds <= 0) {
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

EncryptedPayloadResult LocalSaveService::TryEnsureTrustedSaveFile() {
  try {
    return EnsureTrustedSaveFileOrThrow();
  } catch (const InvalidSaveException& error) {
    SetAside("Set aside unreadable local save before saving or uploading: ", error.what());
  } catch (const std::exception& error) {
    log_.Warning(Concat("Local save temporarily unreadable before upload; preserving file: ", error.what()));
    return {.error = kDataAnomalyMessage, .cause = error.what()};
  }
  return {.error = kDataAnomalyMessage};
}

EncryptedPayloadResult LocalSaveService::EnsureTrustedSaveFileOrThrow() {
  std::string envelope = store_.ReadSave();
  const auto [data, payloadJson] = DecryptSaveData(envelope);
  if (const auto validation = SaveDataValidator::TryValidateForLocalLoad(data); !validation.valid) {
    SetAside("Set aside invalid local save before saving or uploading: ", validation.reason);
    return {.error = kDataAnomalyMessage};
  }

  const auto verdict = LocalSaveIntegrityService::VerifyForLoad(store_, log_, data, payloadJson);
  if (verdict.status == LocalSaveTrustStatus::Invalid) {
    SetAside("Set aside untrusted local save before saving or uploading: ", verdict.reason);
    return {.error = kDataAnomalyMessage};
  }
  if (verdict.status == LocalSaveTrustStatus::LegacyUnsigned) {
    PlayerState state = PlayerState::FromSaveData(data);
    const auto written = WriteSaveDataWithoutIncrement(state, GuardBaseline::Reset);
    if (!written.succeeded) return {.error = written.error, .cause = written.cause};
    envelope = store_.ReadSave();
  }
  return {.succeeded = true, .encryptedPayload = std::move(envelope)};
}

SaveWriteResult LocalSaveService::WriteSaveDataWithoutIncrement(PlayerState& state, GuardBaseline baseline) {
  SaveData data = state.ToSaveData(clock_);
  if (const auto validation = SaveDataValidator::TryValidateForLocalLoad(data); !validation.valid) {
    log_.Warning(Concat("Refusing to write invalid save data: ", validation.reason));
    return {.error = kDataAnomalyMessage};
  }

  const PreparedGuard sealed = Seal(data, baseline);
  if (!sealed.guard) {
    log_.Warning(Concat("Failed to seal local save: ", sealed.error));
    return {.error = kSaveFailedMessage, .cause = sealed.error};
  }

  try {
    store_.Commit(EncryptSaveData(data), sealed.guard);
    return {.succeeded = true};
  } catch (const std::exception& error) {
    log_.Warning(Concat("Failed to write local save data: ", error.what()));
    return {.error = kSaveFailedMessage, .cause = error.what()};
  }
}

PreparedGuard LocalSaveService::Seal(SaveData& data, GuardBaseline baseline) {
  try {
    return LocalSaveIntegrityService::SealForLocalSave(store_, log_, data, baseline);
  } catch (const std::exception& error) {
    log_.Warning(Concat("Failed to seal local save integrity: ", error.what()));
    return {.error = "Save integrity update failed."};
  }
}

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
