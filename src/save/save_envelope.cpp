/*
 * Turns a record into sealed text by writing JSON twice, once for the record and once for the
 * envelope around it, and undoes both in turn when reading, refusing at the first check that
 * fails.
 */
#include "save/save_envelope.h"

#include <algorithm>

#include "platform/crypto.h"
#include "platform/json.h"
#include "save/encrypted_save_file.h"

namespace Halvenor {
namespace {

bool IsComplete(const EncryptedSaveFile& envelope) {
  return !IsBlank(envelope.saveCode) && !IsBlank(envelope.deviceId) && !IsBlank(envelope.salt) &&
         !IsBlank(envelope.payload) &&
         std::ranges::none_of(envelope.layers, [](const auto& layer) { return IsBlank(layer.iv); });
}

DecryptedSave Decrypt(std::string_view envelopeJson) {
  const auto envelope = ReadJson<EncryptedSaveFile>(envelopeJson);
  if (!envelope) throw InvalidSaveException("Save envelope is empty.");
  // Comes before the check for blanks, so that an envelope of another version is refused for its
  // version and not for a field it lacks.
  if (envelope->version != EncryptedSaveFile::kCurrentVersion || envelope->format != EncryptedSaveFile::kFormat) {
    throw UnsupportedSaveVersionException("Only V2 save envelopes are accepted.");
  }
  if (!IsComplete(*envelope)) throw UnsupportedSaveVersionException("Save envelope is incomplete.");

  std::string payloadJson = OpenEnvelope(*envelope);
  auto data = ReadJson<SaveData>(payloadJson);
  if (!data) throw InvalidSaveException("Save payload is empty.");
  if (data->version != SaveData::kCurrentVersion) {
    throw UnsupportedSaveVersionException("Save payload version is not V2.");
  }
  // The envelope carries its own save code and device id beside the payload. They must match those
  // in the decrypted record, from which `EncryptSaveData` took them.
  if (data->saveCode != envelope->saveCode || data->deviceId != envelope->deviceId) {
    throw InvalidSaveException("Save identity mismatch.");
  }
  return {.data = std::move(*data), .payloadJson = std::move(payloadJson)};
}

}  // namespace

std::string EncryptSaveData(const SaveData& data) {
  return WriteJson(SealEnvelope(WriteJson(data), data.saveCode, data.deviceId));
}

DecryptedSave DecryptSaveData(std::string_view envelopeJson) {
  try {
    // What `Decrypt` throws itself passes these handlers unchanged, so a caller can still tell an
    // unsupported version from other refusals.
    return Decrypt(envelopeJson);
  } catch (const JsonError& error) {
    throw InvalidSaveException(error.what());
  } catch (const CryptoError& error) {
    throw InvalidSaveException(error.what());
  }
}

}  // namespace Halvenor
