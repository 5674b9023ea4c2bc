/*
 * Turns a recovery password into a salted PBKDF2 hash and checks guesses against it; the counts
 * change in this object alone, so the caller must store it after a guess.
 */
#include "server/recovery_password.h"

#include "platform/crypto.h"

namespace Halvenor {
namespace {

constexpr std::size_t kSaltByteCount = 16;
constexpr int kHashRounds = 600'000;

std::string Hash(std::string_view password, std::string_view salt, int rounds) {
  return EncodeBase64(Pbkdf2Sha256(password, DecodeBase64(salt), rounds));
}

}  // namespace

RecoveryPassword RecoveryPassword::Create(std::string_view password) {
  const std::string newSalt = EncodeBase64(SecureRandomBytes(kSaltByteCount));
  return {.salt = newSalt, .rounds = kHashRounds, .hash = Hash(password, newSalt, kHashRounds)};
}

PasswordGuess RecoveryPassword::Guess(std::string_view password, std::int64_t nowUnixSeconds) {
  // With the last allowed wrong guess at second 1000 and a bar of 900 seconds, 1899 is still
  // barred, and 1900 starts a new count.
  if (wrongGuesses >= kMaxWrongGuesses) {
    if (nowUnixSeconds < lastWrongGuessUnixSeconds + kBarredSeconds) return PasswordGuess::Barred;
    wrongGuesses = 0;
  }
  if (FixedTimeEquals(Hash(password, salt, rounds), hash)) {
    wrongGuesses = 0;
    return PasswordGuess::Right;
  }
  ++wrongGuesses;
  lastWrongGuessUnixSeconds = nowUnixSeconds;
  return PasswordGuess::Wrong;
}

}  // namespace Halvenor
