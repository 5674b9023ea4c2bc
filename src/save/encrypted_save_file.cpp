/*
 * Wraps a save's JSON in three rounds of AES-256-CBC, each with its own key, IV and MAC, and puts
 * one more MAC over the whole envelope. `SealEnvelope` works from layer 1 to layer 3;
 * `OpenEnvelope` checks the outer MAC, then undoes the layers from 3 to 1. Both derive their seven
 * keys through `EnvelopeKeys` and build the MAC texts with the same two functions, so a changed
 * field or order there makes stored saves unreadable.
 */
#include "save/encrypted_save_file.h"

#include "save/master_seed.h"
#include "save/save_envelope.h"
#include "save/signed_text.h"

namespace Halvenor {
namespace {

constexpr std::size_t kSaltByteCount = 32;
constexpr int kKeyStretchRounds = 4096;

/// The layers' cipher keys, then their MAC keys, then the key of the outer MAC.
constexpr std::array<std::string_view, 7> kPurposeLabels{"cipher-1",    "cipher-2",    "cipher-3", "layer-mac-1",
                                                         "layer-mac-2", "layer-mac-3", "envelope"};

/// The keys of one envelope, which follow from its save code, device id and salt.
class EnvelopeKeys {
 public:
  // Needs the save code, device id and salt already in place, since all three go into the key
  // derivation. The purpose label is what makes the seven keys differ.
  explicit EnvelopeKeys(const EncryptedSaveFile& envelope) {
    const Bytes salt = DecodeBase64(envelope.salt);
    std::vector<HmacChain> chains;
    for (const std::string_view purpose : kPurposeLabels) {
      const std::string material = Concat(MasterSeed(), JoinSignedText(purpose, envelope.saveCode, envelope.deviceId));
      chains.push_back({.key = Sha256(AsBytes(material)), .message = Concat(AsText(salt), material)});
    }
    keys_ = IterateHmacSha256(chains, kKeyStretchRounds);
  }

  const Digest& Cipher(std::size_t index) const { return keys_[index]; }
  // Skips the cipher keys: `LayerMac(0)` is `keys_[3]`, made from "layer-mac-1", and the outer key
  // is `keys_[6]`.
  const Digest& LayerMac(std::size_t index) const { return keys_[EncryptedSaveFile::kLayerCount + index]; }
  const Digest& OuterMac() const { return keys_.back(); }

 private:
  std::vector<Digest> keys_;
};

/// A layer's number in texts counts from 1.
std::int64_t LayerNumber(std::size_t index) { return static_cast<std::int64_t>(index) + 1; }

// The layer's output is a parameter because `payload` keeps only the outermost one, while opening
// must rebuild the text of each inner layer.
std::string BuildLayerMacText(const EncryptedSaveFile& envelope, std::size_t index, std::string_view outputBase64) {
  return JoinSignedText(envelope.format, envelope.version, envelope.saveCode, envelope.deviceId, envelope.salt,
                        LayerNumber(index), envelope.layers[index].iv, outputBase64);
}

std::string BuildOuterMacText(const EncryptedSaveFile& envelope) {
  // Compiles only while there are exactly three layers.
  const auto& [first, second, third] = envelope.layers;
  return JoinSignedText(envelope.format, envelope.version, envelope.saveCode, envelope.deviceId, envelope.salt,
                        first.iv, second.iv, third.iv, envelope.payload, first.hmac, second.hmac, third.hmac);
}

}  // namespace

EncryptedSaveFile SealEnvelope(std::string_view payloadJson, std::string_view saveCode, std::string_view deviceId) {
  EncryptedSaveFile envelope{.format = std::string(EncryptedSaveFile::kFormat),
                             .saveCode = std::string(saveCode),
                             .deviceId = std::string(deviceId),
                             .salt = EncodeBase64(SecureRandomBytes(kSaltByteCount))};
  const EnvelopeKeys keys(envelope);
  Bytes bytes(payloadJson.begin(), payloadJson.end());
  for (std::size_t index = 0; index < envelope.layers.size(); ++index) {
    const Bytes iv = SecureRandomBytes(kAesBlockSize);
    bytes = EncryptAes256Cbc(bytes, keys.Cipher(index), iv);
    // Overwritten by each layer, so the third one's output is what remains.
    envelope.payload = EncodeBase64(bytes);
    envelope.layers[index].iv = EncodeBase64(iv);
    envelope.layers[index].hmac =
        CreateHmac(keys.LayerMac(index), BuildLayerMacText(envelope, index, envelope.payload));
  }
  envelope.outerHmac = CreateHmac(keys.OuterMac(), BuildOuterMacText(envelope));
  return envelope;
}

std::string OpenEnvelope(const EncryptedSaveFile& envelope) {
  const EnvelopeKeys keys(envelope);
  if (!FixedTimeEquals(CreateHmac(keys.OuterMac(), BuildOuterMacText(envelope)), envelope.outerHmac)) {
    throw InvalidSaveException("Save outer HMAC mismatch.");
  }
  Bytes bytes = DecodeBase64(envelope.payload);
  // Tests, then decrements: the body sees 2, 1 and 0.
  for (std::size_t index = envelope.layers.size(); index-- > 0;) {
    // The MAC was made over Base64 text, so the raw bytes are encoded again before the comparison.
    const std::string hmac = CreateHmac(keys.LayerMac(index), BuildLayerMacText(envelope, index, EncodeBase64(bytes)));
    if (!FixedTimeEquals(hmac, envelope.layers[index].hmac)) {
      throw InvalidSaveException(Concat("Save layer ", LayerNumber(index), " HMAC mismatch."));
    }
    bytes = DecryptAes256Cbc(bytes, keys.Cipher(index), DecodeBase64(envelope.layers[index].iv));
  }
  return std::string(AsText(bytes));
}

}  // namespace Halvenor
