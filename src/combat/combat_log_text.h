#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The coloured pieces of a battle log, as rich text.
namespace Halvenor::CombatLogText {

inline constexpr std::string_view kDamageColor = "#E53935";
inline constexpr std::string_view kCultivationColor = "#FFD54A";
inline constexpr std::string_view kMaterialColor = "#26C653";
inline constexpr std::string_view kSkillNameColor = "#3D7CFF";

/// `value` in a colour tag. An empty value stays empty.
std::string Colorize(std::string_view value, std::string_view color);

std::string DamageValue(std::int64_t amount);
std::string CultivationReward(std::int64_t amount);
std::string SkillName(std::string_view value);

/// Empty when there are no materials.
std::string MaterialReward(std::span<const std::string> materialTexts);

/// Adds `line` to the end of `log` as a line of its own, unless it is blank.
void AppendLine(std::string& log, std::string_view line);

}  // namespace Halvenor::CombatLogText
