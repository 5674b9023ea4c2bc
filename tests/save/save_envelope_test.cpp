/*
 * Seals records into envelopes, breaks them in one way at a time and checks the exact message with
 * which opening refuses them. Refusal turns the outcome into a single string, so that a table row
 * needs only an input and its expected text. Envelope faults are edits to a parsed copy of one
 * sound envelope, while record faults are sealed in by SealEnvelope, so that the envelope around
 * them holds.
 */
#include "save/save_envelope.h"

#include <gtest/gtest.h>

#include "platform/json.h"
#include "save/encrypted_save_file.h"
#include "save/master_seed.h"
#include "save/signed_text.h"
#include "save_fixture.h"

namespace Halvenor {
namespace {

// The prefix keeps the two exception types apart, so a row pins the type as well as the text. An
// exception of another type passes through and fails the test.
std::string Refusal(std::string_view envelopeJson) {
  try {
    DecryptSaveData(envelopeJson);
    return "accepted";
  } catch (const UnsupportedSaveVersionException& error) {
    return Concat("unsupported: ", error.what());
  } catch (const InvalidSaveException& error) {
    return error.what();
  }
}

/// Mends the outer MAC after an edit, as someone could who knows the master seed.
void SignAgain(EncryptedSaveFile& file) {
  // The fields are read as they stand after the edit, so this must be the last change to `file`.
  // The save code and device id go into the key as well as into the signed text.
  const std::string material = Concat(MasterSeed(), "envelope|", file.saveCode, '|', file.deviceId);
  const HmacChain chain{.key = Sha256(AsBytes(material)), .message = Concat(AsText(DecodeBase64(file.salt)), material)};
  const auto& [first, second, third] = file.layers;
  file.outerHmac =
      CreateHmac(IterateHmacSha256({&chain, 1}, 4096).front(),
                 JoinSignedText(file.format, file.version, file.saveCode, file.deviceId, file.salt, first.iv, second.iv,
                                third.iv, file.payload, first.hmac, second.hmac, third.hmac));
}

TEST(SaveEnvelope, OpensToTheSameRecordAndNeverLooksTheSameTwice) {
  const SaveData data = UnsignedRecord(5);
  const std::string envelope = EncryptSaveData(data);
  const DecryptedSave opened = DecryptSaveData(envelope);
  EXPECT_EQ(opened.data, data);
  EXPECT_EQ(opened.payloadJson, WriteJson(data));

  const auto first = ReadJson<EncryptedSaveFile>(envelope).value();
  const auto second = ReadJson<EncryptedSaveFile>(EncryptSaveData(data)).value();
  EXPECT_NE(first.salt, second.salt);
  EXPECT_NE(first.layers[0].iv, second.layers[0].iv);
}

TEST(SaveEnvelope, NamesWhatIsWrongWithTheEnvelope) {
  const std::pair<const char*, void (*)(EncryptedSaveFile&)> cases[]{
      {"unsupported: Only V2 save envelopes are accepted.", [](auto& file) { file.version = 1; }},
      {"unsupported: Only V2 save envelopes are accepted.", [](auto& file) { file = {.format = "halvenorsavev2"}; }},
      {"unsupported: Save envelope is incomplete.", [](auto& file) { file.layers[2].iv = " "; }},
      {"Save outer HMAC mismatch.", [](auto& file) { file.outerHmac = ""; }},
      {"Save outer HMAC mismatch.", [](auto& file) { file.saveCode[0] = 'Z'; }},
      {"invalid Base64", [](auto& file) { file.salt = "!"; }},
      {"Save layer 2 HMAC mismatch.",
       [](auto& file) {
         // The first layer's HMAC is well formed but wrong for the second. Without SignAgain the
         // outer HMAC, which covers those of the layers, would be the one reported.
         file.layers[1].hmac = file.layers[0].hmac;
         SignAgain(file);
       }},
  };
  const auto sound = ReadJson<EncryptedSaveFile>(EncryptSaveData(UnsignedRecord())).value();
  for (const auto& [refusal, edit] : cases) {
    EncryptedSaveFile file = sound;
    edit(file);
    EXPECT_EQ(Refusal(WriteJson(file)), refusal);
  }
  EXPECT_EQ(Refusal("null"), "Save envelope is empty.");
  EXPECT_EQ(Refusal(std::string(100'000, '[')), "JSON nested too deeply");
}

TEST(SaveEnvelope, NamesWhatIsWrongWithTheRecord) {
  // The version and number rows leave out both identity keys, which shows that those checks come
  // before the identity is compared. 4294967296 is 2^32, one more than 32 bits can hold, and "code
  // " shows that codes are compared without trimming.
  const std::pair<const char*, const char*> cases[]{
      {R"({"saveCode":"code","deviceId":"id","laterField":1})", "accepted"},
      {"", "Save payload is empty."},
      {R"({"version":1})", "unsupported: Save payload version is not V2."},
      {R"({"saveCode":"code ","deviceId":"id"})", "Save identity mismatch."},
      {R"({"saveCode":"code","deviceId":"other"})", "Save identity mismatch."},
      {R"({"realmIndex":4294967296})", "realmIndex: number out of range"},
      {R"({"crystals":"many"})", "crystals: expected a 64-bit integer"},
  };
  for (const auto& [payload, refusal] : cases) {
    EXPECT_EQ(Refusal(WriteJson(SealEnvelope(payload, "code", "id"))), refusal);
  }
}

}  // namespace
}  // namespace Halvenor
