/*
 * Wraps pieces of text in rich-text colour tags and joins finished lines into one battle log.
 */
#include "combat/combat_log_text.h"

#include "base/number_format.h"
#include "base/text.h"

namespace Halvenor::CombatLogText {

std::string Colorize(std::string_view value, std::string_view color) {
  return value.empty() ? "" : Concat("<color=", color, '>', value, "</color>");
}

std::string DamageValue(std::int64_t amount) { return Colorize(FormatNumber(amount), kDamageColor); }

std::string CultivationReward(std::int64_t amount) {
  return Colorize(Concat("获得 修为 ", FormatNumber(amount)), kCultivationColor);
}

std::string SkillName(std::string_view value) { return Colorize(value, kSkillNameColor); }

std::string MaterialReward(std::span<const std::string> materialTexts) {
  return materialTexts.empty() ? "" : Colorize(Concat("获得 ", Join(materialTexts, "、")), kMaterialColor);
}

void AppendLine(std::string& log, std::string_view line) {
  // Callers can pass a text that may be empty, such as the log of a group kill, without testing it
  // first.
  if (IsBlank(line)) return;
  // The break goes in front of a new line, so the first one starts without it.
  if (!log.empty()) log += '\n';
  log += line;
}

}  // namespace Halvenor::CombatLogText
