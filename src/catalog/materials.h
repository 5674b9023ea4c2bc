#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/enum_array.h"

namespace Halvenor {

/// The materials of Desolate equipment: twelve for stars, then four for advancing.
enum class EquipmentMaterialType {
  FusionStone,
  AscensionCrystal,
  AmplificationOre,
  MortalDustStone,
  MortalJade,
  FieldSoilEssence,
  AncientVineHeart,
  RidgeStoneMarrow,
  ForestWoodSpirit,
  DesolateRockCore,
  SinkingWoodEssence,
  AncientJade,
  DivineStone,
  BreakthroughElixir,
  ResonancePearl,
  AncientFireSource,
};

/// The materials of Primordial equipment, the fairy pet and the guard, and the other battle drops.
enum class DropMaterialType {
  ImperialRockHeart,
  FireSpiritJade,
  DarkDemonCrystal,
  BlackIronEssence,
  SwordHeartJade,
  FlowingCloudJade,
  HardStoneCore,
  GrassWoodEssence,
  GrayRockMarrow,
  PrimordialDivineCrystal,
  ChaosOriginStone,
  GreatVoidSpiritCore,
  ImperialOriginEmbryo,
  DivineHeartCore,
  EmperorNetherCrystal,
  MainStarCore,
  SunMoonEssence,
  DaoRhymeStone,
  AncientTrueFire,
  MyriadWorldHolyFire,
  BeastSoulGrass,
  EssenceSoul,
  StarSoulStone,
  DemonCoreCrystal,
  AncientBeastBlood,
  HongmengSoul,
  BodyTemperingSpiritLiquid,
  SpiritGatheringHolyLiquid,
  QiNurturingDaoLiquid,
  OriginStabilizingImmortalLiquid,
  MarrowCleansingDivineLiquid,
  HolySoulEmperorLiquid,
};

inline constexpr auto kEquipmentMaterialTypes = Enumerators<EquipmentMaterialType, 16>();
inline constexpr auto kDropMaterialTypes = Enumerators<DropMaterialType, 32>();

/// A material of either kind, so that one table can list both.
class Material {
 public:
  constexpr Material(EquipmentMaterialType type = {}) : row_(IndexOf(type)) {}
  constexpr Material(DropMaterialType type) : row_(kEquipmentMaterialTypes.size() + IndexOf(type)) {}

  std::string_view ItemId() const;
  std::string_view DisplayName() const;

  bool operator==(const Material&) const = default;

 private:
  std::size_t row_;
};

/// One line of a cost or a reward.
struct MaterialAmount {
  Material material;
  std::int64_t amount = 0;

  bool operator==(const MaterialAmount&) const = default;
};

/// The nine materials of Primordial stars, in the order that the cave, the packages and the last sects draw them.
inline constexpr auto kPrimordialUpgradeMaterials = std::to_array<Material>({
    DropMaterialType::HardStoneCore,
    DropMaterialType::GrassWoodEssence,
    DropMaterialType::GrayRockMarrow,
    DropMaterialType::BlackIronEssence,
    DropMaterialType::SwordHeartJade,
    DropMaterialType::FlowingCloudJade,
    DropMaterialType::ImperialRockHeart,
    DropMaterialType::FireSpiritJade,
    DropMaterialType::DarkDemonCrystal,
});

}  // namespace Halvenor
