#pragma once

#include <string>
#include <string_view>

/// The two identifiers that tie a save to a player and to a device.
namespace Halvenor::SaveCodeGenerator {

/// No I, O, 0 or 1, since players copy the code by hand.
inline constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
inline constexpr std::size_t kSaveCodeLength = 16;

std::string CreateSaveCode();

/// 32 lowercase hexadecimal digits.
std::string CreateDeviceId();

}  // namespace Halvenor::SaveCodeGenerator
