/*
 * Checks hashing, key derivation, encryption, Base64 and comparison against known outputs, and
 * checks that malformed input is refused with CryptoError.
 */
#include "platform/crypto.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace Halvenor {
namespace {

// The expected values come from Python's hashlib and the openssl command.

TEST(Crypto, HashesAsOtherProgramsDo) {
  EXPECT_EQ(ComputeSha256Hex({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(ToHex(HmacSha256(AsBytes("key"), AsBytes("message"))),
            "6e9ef29b75fffc5b7abae527d58fdadb2fe42e7219011976917343065f58ed4a");
  EXPECT_EQ(ToHex(Pbkdf2Sha256("password", AsBytes("salt"), 10)),
            "653cc888d937efe22810a5cbdb25a5bd82e2ebb27a800f85cfa360a6d925198e");
}

TEST(Crypto, AChainOfHmacsEqualsOneHmacAfterAnother) {
  // The chains differ in key and message, one of them empty, so results that were swapped or mixed
  // between chains would show.
  const std::array chains{HmacChain{.key = {1}, .message = "first"}, HmacChain{.key = {2}, .message = ""}};
  const std::vector<Digest> digests = IterateHmacSha256(chains, 3);
  ASSERT_EQ(digests.size(), chains.size());
  for (std::size_t index = 0; index < chains.size(); ++index) {
    const auto& [key, message] = chains[index];
    // Three rounds mean that the message is hashed once and each digest then becomes the next
    // message under the same key.
    EXPECT_EQ(digests[index], HmacSha256(key, HmacSha256(key, HmacSha256(key, AsBytes(message)))));
  }
}

TEST(Crypto, AesPadsAWholeBlockAndRefusesWhatItDidNotWrite) {
  const Digest key = Sha256(AsBytes("key"));
  const ByteView iv = AsBytes("0123456789abcdef");
  // The text fills its 16-byte block exactly, so padding adds a whole further block and the cipher
  // is 32 bytes long.
  const Bytes cipher = EncryptAes256Cbc(AsBytes("sixteen bytes ok"), key, iv);
  EXPECT_EQ(EncodeBase64(cipher), "rIE1LiJB8/JepvxzZPYBzoaaJZrxvfb4KIF2kGu4Jj8=");
  EXPECT_EQ(AsText(DecryptAes256Cbc(cipher, key, iv)), "sixteen bytes ok");

  // The IV must have 16 bytes, and the cipher must be a non-empty multiple of 16.
  EXPECT_THROW(DecryptAes256Cbc(cipher, key, iv.first(15)), CryptoError);
  EXPECT_THROW(DecryptAes256Cbc(ByteView(cipher).first(31), key, iv), CryptoError);
  EXPECT_THROW(DecryptAes256Cbc({}, key, iv), CryptoError);
  // Fifteen characters and this one fill a block, and keeping just the first 16 cipher bytes drops
  // the real padding. The last byte is then read as the padding length: 0 is too small, octal 21
  // is 17 and exceeds the block, and 2 needs another 2 before it but finds a dot.
  for (const char last : {'\0', '\2', '\21'}) {
    const Bytes badlyPadded = EncryptAes256Cbc(AsBytes(Concat("fifteen bytes..", last)), key, iv);
    EXPECT_THROW(DecryptAes256Cbc(ByteView(badlyPadded).first(16), key, iv), CryptoError);
  }
}

TEST(Crypto, Base64HasOneSpellingForEachValue) {
  for (const char* text : {"", "QQ==", "QUI=", "+/+/"}) EXPECT_EQ(EncodeBase64(DecodeBase64(text)), text);
  // QR== and QUJ= would decode to the same bytes as QQ== and QUI=, but their unused low bits are
  // not zero, so they are refused.
  for (const char* text :
       {"Q", "QQ", "QQ=", "QR==", "QUJ=", "A===", "====", "QQ==QQ==", "QU JD", "QUJD\n", "-_-_", "青"}) {
    EXPECT_THROW(DecodeBase64(text), CryptoError) << text;
  }
}

TEST(Crypto, FixedTimeEqualsComparesLengthAndBytes) {
  EXPECT_TRUE(FixedTimeEquals("", {}));
  EXPECT_TRUE(FixedTimeEquals("abc", "abc"));
  EXPECT_FALSE(FixedTimeEquals("abc", "abd"));
  EXPECT_FALSE(FixedTimeEquals("abc", "abcd"));
}

}  // namespace
}  // namespace Halvenor
