#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/date.h"

namespace Halvenor {

enum class PasswordGuess { Right, Wrong, Barred };

/// What the server keeps of a recovery password: a salted slow hash, and the wrong guesses at it.
struct RecoveryPassword {
  /// After this many wrong guesses in a row, no guess is looked at until `kBarredSeconds` after the last.
  static constexpr int kMaxWrongGuesses = 5;
  static constexpr std::int64_t kBarredSeconds = 15 * kSecondsPerMinute;

  std::string salt;
  int rounds = 0;
  std::string hash;
  int wrongGuesses = 0;
  std::int64_t lastWrongGuessUnixSeconds = 0;

  static void Fields(auto& self, auto&& field) {
    field("salt", self.salt);
    field("rounds", self.rounds);
    field("hash", self.hash);
    field("wrongGuesses", self.wrongGuesses);
    field("lastWrongGuessUnixSeconds", self.lastWrongGuessUnixSeconds);
  }

  static RecoveryPassword Create(std::string_view password);

  /// Checks a guess and counts it.
  PasswordGuess Guess(std::string_view password, std::int64_t nowUnixSeconds);
};

}  // namespace Halvenor
