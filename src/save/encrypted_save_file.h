#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Halvenor {

/// The envelope as it is stored. Whatever is binary is in Base64.
struct EncryptedSaveFile {
  static constexpr int kCurrentVersion = 2;
  static constexpr std::string_view kFormat = "HalvenorSaveV2";
  static constexpr std::size_t kLayerCount = 3;

  struct Layer {
    std::string iv;
    std::string hmac;
  };

  int version = kCurrentVersion;
  std::string format;
  std::string saveCode;
  std::string deviceId;
  std::string salt;
  std::array<Layer, kLayerCount> layers;
  std::string payload;
  std::string outerHmac;

  static void Fields(auto& self, auto&& field) {
    field("version", self.version);
    field("format", self.format);
    field("saveCode", self.saveCode);
    field("deviceId", self.deviceId);
    field("salt", self.salt);
    field("iv1", self.layers[0].iv);
    field("iv2", self.layers[1].iv);
    field("iv3", self.layers[2].iv);
    field("payload", self.payload);
    field("hmac1", self.layers[0].hmac);
    field("hmac2", self.layers[1].hmac);
    field("hmac3", self.layers[2].hmac);
    field("outerHmac", self.outerHmac);
  }
};

/// Puts `payloadJson` through the three layers and signs the result.
EncryptedSaveFile SealEnvelope(std::string_view payloadJson, std::string_view saveCode, std::string_view deviceId);

/// The text inside an envelope. Throws `InvalidSaveException` for a MAC that differs, and `CryptoError` for a field
/// that cannot be decoded.
std::string OpenEnvelope(const EncryptedSaveFile& envelope);

}  // namespace Halvenor
