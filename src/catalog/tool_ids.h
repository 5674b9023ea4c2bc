/*
 * Gives each tool's item id one shared constant, so that code which grants, spends or looks up a
 * tool need not spell the text itself. All the ids start with "tool:" and are distinct. They are
 * plain compile-time text, so a mistyped constant fails to compile, whereas a mistyped literal
 * would just match nothing.
 */
#pragma once

#include <string_view>

// The item ids of the tools. Saves and the server store them, so they never change.
namespace Halvenor {

inline constexpr std::string_view kExtremeRealmTokenItemId = "tool:ExtremeRealmToken";
inline constexpr std::string_view kBreakLimitRealmTokenItemId = "tool:BreakLimitRealmToken";
inline constexpr std::string_view kBookSpiritItemId = "tool:BookSpirit";
// This id begins with the whole of `kBookSpiritItemId`, and the equipment soul and the cave spirit
// have the same kind of pair. Ids must therefore be compared in full, since a prefix match would
// take one tool for the other.
inline constexpr std::string_view kBookSpirit100PercentItemId = "tool:BookSpirit100Percent";
inline constexpr std::string_view kEquipmentSoulItemId = "tool:EquipmentSoul";
inline constexpr std::string_view kCaveSpiritItemId = "tool:CaveSpirit";
inline constexpr std::string_view kEquipmentSoul100PercentItemId = "tool:EquipmentSoul100Percent";
inline constexpr std::string_view kCaveSpirit100PercentItemId = "tool:CaveSpirit100Percent";
inline constexpr std::string_view kFairyPetStage6TokenItemId = "tool:FairyPetStage6Token";
inline constexpr std::string_view kFairyPetStage7TokenItemId = "tool:FairyPetStage7Token";
inline constexpr std::string_view kGuardQuality7TokenItemId = "tool:GuardQuality7Token";
inline constexpr std::string_view kGuardQuality8TokenItemId = "tool:GuardQuality8Token";
inline constexpr std::string_view kGuardQuality9TokenItemId = "tool:GuardQuality9Token";
inline constexpr std::string_view kLotteryTicketItemId = "tool:LotteryTicket";
// From here to `kMassiveCultivationPackageItemId` the ids contain "Lottery" and the constants
// leave it out, so the text of an id cannot be derived from the name of its constant.
inline constexpr std::string_view kCrystalPackageItemId = "tool:LotteryCrystalPackage";
inline constexpr std::string_view kUpgradePackageItemId = "tool:LotteryUpgradePackage";
inline constexpr std::string_view kAncientPackageItemId = "tool:LotteryAncientPackage";
inline constexpr std::string_view kAdvancePackageItemId = "tool:LotteryAdvancePackage";
inline constexpr std::string_view kLowPrimordialUpgradePackageItemId = "tool:LotteryLowPrimordialUpgradePackage";
inline constexpr std::string_view kMediumPrimordialUpgradePackageItemId = "tool:LotteryMediumPrimordialUpgradePackage";
inline constexpr std::string_view kHighPrimordialUpgradePackageItemId = "tool:LotteryHighPrimordialUpgradePackage";
inline constexpr std::string_view kLowCultivationPackageItemId = "tool:LotteryLowCultivationPackage";
inline constexpr std::string_view kMediumCultivationPackageItemId = "tool:LotteryMediumCultivationPackage";
inline constexpr std::string_view kHighCultivationPackageItemId = "tool:LotteryHighCultivationPackage";
inline constexpr std::string_view kMassiveCultivationPackageItemId = "tool:LotteryMassiveCultivationPackage";
inline constexpr std::string_view kCultivationBoost10xCardItemId = "tool:CultivationBoost10xCard";
inline constexpr std::string_view kCultivationBoost30xCardItemId = "tool:CultivationBoost30xCard";
inline constexpr std::string_view kCultivationBoost50xCardItemId = "tool:CultivationBoost50xCard";
inline constexpr std::string_view kCultivationBoost100xCardItemId = "tool:CultivationBoost100xCard";

}  // namespace Halvenor
