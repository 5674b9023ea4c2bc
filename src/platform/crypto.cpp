/*
 * Puts Nettle's SHA-256, HMAC, PBKDF2, AES-256-CBC and Base64 behind functions that take views and
 * return values. Most do their work in one call; Sha256Hasher takes a message in pieces, and
 * IterateHmacSha256 advances several independent chains side by side. A 32-byte digest also serves
 * as the AES key. Misshapen IVs, ciphertexts, padding and Base64 end in a CryptoError.
 */
#include "platform/crypto.h"

#include <arpa/inet.h>
#include <nettle/aes.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/hmac.h>
#include <nettle/memops.h>
#include <nettle/nettle-meta.h>
#include <nettle/pbkdf2.h>
#include <nettle/sha2.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "base/text.h"

namespace Halvenor {
namespace {

using AesBlock = std::array<std::uint8_t, kAesBlockSize>;

/// Nettle hands its input to `memcpy`, which must not be given the null pointer of an empty view.
const std::uint8_t* Start(ByteView bytes) {
  // Static, so that the pointer stays valid after the return. The length passed with it is still
  // 0.
  static constexpr std::uint8_t kNothing = 0;
  return bytes.empty() ? &kNothing : bytes.data();
}

sha256_ctx* AsContext(std::span<std::byte> storage) {
  // The context is built by placement new inside raw bytes; `launder` gives a valid pointer to
  // that object.
  return std::launder(reinterpret_cast<sha256_ctx*>(storage.data()));
}

AesBlock ToBlock(ByteView iv) {
  if (iv.size() != kAesBlockSize) throw CryptoError("the IV is not one block long");
  AesBlock block;
  std::ranges::copy(iv, block.begin());
  return block;
}

/// A chain of HMACs after its first round. From then on each half of a round hashes one key block and one digest, so
/// the key is set up once and the digest is kept in a block that is padded once.
class RunningChain {
 public:
  explicit RunningChain(const HmacChain& chain) {
    // 8 * (64 + 32) = 768 bits: the key block already hashed into the keyed state, plus one
    // digest.
    constexpr std::uint32_t kMessageBits = 8 * (SHA256_BLOCK_SIZE + SHA256_DIGEST_SIZE);
    hmac_sha256_set_key(&keyed_, chain.key.size(), chain.key.data());
    // Only the first round sees the message, whose length is free; later rounds hash a digest of
    // 32 bytes.
    const Digest first = HmacSha256(chain.key, AsBytes(chain.message));
    std::memcpy(block_.data(), first.data(), first.size());
    // The digest fills words 0 to 7. Word 8 starts the SHA-256 padding with a single set bit,
    // words 9 to 14 stay zero and word 15 holds the length, in big-endian order as the standard
    // requires.
    block_[first.size() / sizeof(std::uint32_t)] = htonl(0x8000'0000U);
    block_.back() = htonl(kMessageBits);
  }

  void HashInner() { HashAfter(keyed_.inner); }
  void HashOuter() { HashAfter(keyed_.outer); }

  Digest Value() const {
    Digest digest;
    std::memcpy(digest.data(), block_.data(), digest.size());
    return digest;
  }

 private:
  // Taken by value on purpose: the copy is used up, while the keyed state stays fresh for the next
  // round.
  void HashAfter(sha256_ctx context) {
    // Exactly one whole block, so it is compressed at once. As the padding is already in it, the
    // state is then the finished hash, and it replaces only words 0 to 7.
    sha256_update(&context, sizeof block_, reinterpret_cast<const std::uint8_t*>(block_.data()));
    std::ranges::transform(context.state, block_.begin(), [](std::uint32_t word) { return htonl(word); });
  }

  hmac_sha256_ctx keyed_{};
  std::array<std::uint32_t, SHA256_BLOCK_SIZE / sizeof(std::uint32_t)> block_{};
};

}  // namespace

ByteView AsBytes(std::string_view text) { return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}; }

std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

Sha256Hasher::Sha256Hasher() {
  static_assert(sizeof(sha256_ctx) <= sizeof context_ && alignof(sha256_ctx) <= alignof(Sha256Hasher));
  sha256_init(new (context_.data()) sha256_ctx);
}

void Sha256Hasher::Add(ByteView piece) { sha256_update(AsContext(context_), piece.size(), Start(piece)); }

Digest Sha256Hasher::Finish() {
  Digest digest;
  // Nettle also resets the context here, so the hasher can then start on a new message.
  sha256_digest(AsContext(context_), digest.size(), digest.data());
  return digest;
}

Digest Sha256(ByteView message) {
  Sha256Hasher hasher;
  hasher.Add(message);
  return hasher.Finish();
}

std::string ComputeSha256Hex(std::string_view text) { return ToHex(Sha256(AsBytes(text))); }

Digest HmacSha256(ByteView key, ByteView message) {
  hmac_sha256_ctx context;
  hmac_sha256_set_key(&context, key.size(), Start(key));
  hmac_sha256_update(&context, message.size(), Start(message));
  Digest digest;
  hmac_sha256_digest(&context, digest.size(), digest.data());
  return digest;
}

std::vector<Digest> IterateHmacSha256(std::span<const HmacChain> chains, int rounds) {
  std::vector<RunningChain> running(chains.begin(), chains.end());
  // Starts at 1 because the constructor has done the first round: 3 rounds mean two passes, and 1
  // returns the first digests. Within a pass the inner hash must come first, since the outer one
  // reads its result from the block.
  for (int round = 1; round < rounds; ++round) {
    for (RunningChain& chain : running) chain.HashInner();
    for (RunningChain& chain : running) chain.HashOuter();
  }
  std::vector<Digest> digests(running.size());
  std::ranges::transform(running, digests.begin(), &RunningChain::Value);
  return digests;
}

Digest Pbkdf2Sha256(std::string_view password, ByteView salt, int rounds) {
  Digest digest;
  // `rounds` must be at least 1; the cast would turn a negative count into a huge one.
  pbkdf2_hmac_sha256(password.size(), Start(AsBytes(password)), static_cast<unsigned>(rounds), salt.size(), Start(salt),
                     digest.size(), digest.data());
  return digest;
}

Bytes EncryptAes256Cbc(ByteView plain, const Digest& key, ByteView iv) {
  AesBlock chain = ToBlock(iv);
  // Between 1 and 16: 20 bytes get 12 more, and 16 bytes get a whole extra block, so there is
  // always padding to remove. The buffer is filled with this value before the plaintext is copied
  // over its front.
  const std::size_t padding = kAesBlockSize - plain.size() % kAesBlockSize;
  Bytes cipher(plain.size() + padding, static_cast<std::uint8_t>(padding));
  std::ranges::copy(plain, cipher.begin());

  aes256_ctx context;
  aes256_set_encrypt_key(&context, key.data());
  // Encrypts in place and overwrites `chain` with the last block, hence the copy of the IV.
  cbc_aes256_encrypt(&context, chain.data(), cipher.size(), cipher.data(), cipher.data());
  return cipher;
}

Bytes DecryptAes256Cbc(ByteView cipher, const Digest& key, ByteView iv) {
  AesBlock chain = ToBlock(iv);
  // Zero is a multiple of 16 too, so empty input needs its own test; `back()` below relies on at
  // least one byte.
  if (cipher.empty() || cipher.size() % kAesBlockSize != 0) throw CryptoError("the ciphertext is not whole blocks");

  aes256_ctx context;
  aes256_set_decrypt_key(&context, key.data());
  Bytes plain(cipher.size());
  cbc_decrypt(&context, nettle_aes256.decrypt, kAesBlockSize, chain.data(), cipher.size(), plain.data(), cipher.data());

  const std::uint8_t padding = plain.back();
  // The range is tested before the count, which keeps `end() - padding` inside the buffer. A last
  // byte of 4 demands that the last four bytes all be 4.
  if (padding == 0 || padding > kAesBlockSize || std::count(plain.end() - padding, plain.end(), padding) != padding) {
    throw CryptoError("invalid padding");
  }
  plain.resize(plain.size() - padding);
  return plain;
}

std::string EncodeBase64(ByteView bytes) {
  // Four characters for every three bytes begun: 10 bytes give 16 characters, padding included.
  std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(text.data(), bytes.size(), Start(bytes));
  return text;
}

Bytes DecodeBase64(std::string_view text) {
  base64_decode_ctx context;
  base64_decode_init(&context);
  // The extra byte keeps the buffer from being empty when the text is.
  Bytes bytes(BASE64_DECODE_LENGTH(text.size()) + 1);
  std::size_t size = 0;
  const bool decoded = base64_decode_update(&context, &size, bytes.data(), text.size(), text.data()) != 0 &&
                       base64_decode_final(&context) != 0;
  // Nettle skips white space, which shows in the length.
  if (!decoded || BASE64_ENCODE_RAW_LENGTH(size) != text.size()) throw CryptoError("invalid Base64");
  // Cuts the buffer to what was decoded: 8 characters ending in a single "=" leave 5 bytes.
  bytes.resize(size);
  return bytes;
}

bool FixedTimeEquals(std::string_view left, std::string_view right) {
  // The time taken depends on the shorter length, not on where the texts differ. "abc" and "abcd"
  // pass this step and are told apart by the length test.
  const bool sameStart = memeql_sec(left.data(), right.data(), std::min(left.size(), right.size())) != 0;
  return sameStart && left.size() == right.size();
}

}  // namespace Halvenor
