#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "state/save_data.h"

// The text of the save file, which is also what travels to the server: a record under three layers of AES, each with
// its own MAC, and an outer MAC over it all. Every key depends on the record's save code and device id, so a save
// moves to another device by decrypting it, setting `deviceId` and encrypting it again.
namespace Halvenor {

/// A text is not an envelope that this game wrote, or was changed since.
class InvalidSaveException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The envelope or its record is not of the current version.
class UnsupportedSaveVersionException : public InvalidSaveException {
 public:
  using InvalidSaveException::InvalidSaveException;
};

struct DecryptedSave {
  SaveData data;

  /// The record's text as it was encrypted, which may have more or fewer fields than `SaveData`.
  std::string payloadJson;
};

/// Seals a record under a fresh salt and fresh IVs.
std::string EncryptSaveData(const SaveData& data);

/// Checks every MAC and opens the envelope, but does not validate the record. Every refusal, malformed JSON or Base64
/// included, is an `InvalidSaveException`.
DecryptedSave DecryptSaveData(std::string_view envelopeJson);

}  // namespace Halvenor
