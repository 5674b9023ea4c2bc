#include "save/encrypted_save_file.h"

#include "save/master_seed.h"
#include "save/save_envelope.h"
#include "save/signed_text.h"

namespace Halvenor {
namespace {

constexpr std::size_t kSaltByteCount = 32;
constexpr int kKeyStretchRounds = 4096;

constexpr std::string_view kCipherLabel = "cipher-";
constexpr std::string_view kLayerMacLabel = "layer-mac-";
constexpr std::string_view kOuterMacLabel = "envelope";

Digest DeriveKey(std::string_view purpose, const EncryptedSaveFile& envelope) {
  const std::string material = Concat(MasterSeed(), JoinSignedText(purpose, envelope.saveCode, envelope.deviceId));
  const std::string start = Concat(AsText(DecodeBase64(envelope.salt)), material);
  return IterateHmacSha256(Sha256(AsBytes(material)), AsBytes(start), kKeyStretchRounds);
}

/// A layer's number in labels and signed texts counts from 1.
std::int64_t LayerNumber(std::size_t index) { return static_cast<std::int64_t>(index) + 1; }

Digest DeriveCipherKey(const EncryptedSaveFile& envelope, std::size_t index) {
  return DeriveKey(Concat(kCipherLabel, LayerNumber(index)), envelope);
}

std::string ComputeLayerHmac(const EncryptedSaveFile& envelope, std::size_t index, std::string_view outputBase64) {
  const std::string text = JoinSignedText(envelope.format, envelope.version, envelope.saveCode, envelope.deviceId,
                                          envelope.salt, LayerNumber(index), envelope.layers[index].iv, outputBase64);
  return CreateHmac(DeriveKey(Concat(kLayerMacLabel, LayerNumber(index)), envelope), text);
}

}  // namespace

EncryptedSaveFile SealEnvelope(std::string_view payloadJson, std::string_view saveCode, std::string_view deviceId) {
  EncryptedSaveFile envelope{.format = std::string(EncryptedSaveFile::kFormat),
                             .saveCode = std::string(saveCode),
                             .deviceId = std::string(deviceId),
                             .salt = EncodeBase64(SecureRandomBytes(kSaltByteCount))};
  Bytes bytes(payloadJson.begin(), payloadJson.end());
  for (std::size_t index = 0; index < envelope.layers.size(); ++index) {
    const Bytes iv = SecureRandomBytes(kAesBlockSize);
    bytes = EncryptAes256Cbc(bytes, DeriveCipherKey(envelope, index), iv);
    envelope.payload = EncodeBase64(bytes);
    envelope.layers[index].iv = EncodeBase64(iv);
    envelope.layers[index].hmac = ComputeLayerHmac(envelope, index, envelope.payload);
  }
  envelope.outerHmac = ComputeOuterHmac(envelope);
  return envelope;
}

std::string OpenEnvelope(const EncryptedSaveFile& envelope) {
  if (!FixedTimeEquals(ComputeOuterHmac(envelope), envelope.outerHmac)) {
    throw InvalidSaveException("Save outer HMAC mismatch.");
  }
  Bytes bytes = DecodeBase64(envelope.payload);
  for (std::size_t index = envelope.layers.size(); index-- > 0;) {
    if (!FixedTimeEquals(ComputeLayerHmac(envelope, index, EncodeBase64(bytes)), envelope.layers[index].hmac)) {
      throw InvalidSaveException(Concat("Save layer ", LayerNumber(index), " HMAC mismatch."));
    }
    bytes = DecryptAes256Cbc(bytes, DeriveCipherKey(envelope, index), DecodeBase64(envelope.layers[index].iv));
  }
  return std::string(AsText(bytes));
}

std::string ComputeOuterHmac(const EncryptedSaveFile& envelope) {
  const auto& [first, second, third] = envelope.layers;
  const std::string text =
      JoinSignedText(envelope.format, envelope.version, envelope.saveCode, envelope.deviceId, envelope.salt, first.iv,
                     second.iv, third.iv, envelope.payload, first.hmac, second.hmac, third.hmac);
  return CreateHmac(DeriveKey(kOuterMacLabel, envelope), text);
}

}  // namespace Halvenor
