/*
 * Builds the save code from one secure random byte a character.
 */
#include "state/save_code_generator.h"

#include "platform/entropy.h"

namespace Halvenor::SaveCodeGenerator {

std::string CreateSaveCode() {
  // With 32 characters, each one answers to exactly 8 of the 256 byte values.
  static_assert(256 % kAlphabet.size() == 0, "every character must be equally likely");
  std::string code;
  for (const std::uint8_t byte : SecureRandomBytes(kSaveCodeLength)) code += kAlphabet[byte % kAlphabet.size()];
  return code;
}

std::string CreateDeviceId() { return NewGuid(); }

}  // namespace Halvenor::SaveCodeGenerator
