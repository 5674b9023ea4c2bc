#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalog/inventory_item.h"
#include "catalog/materials.h"
#include "catalog/tool_ids.h"

namespace Halvenor {

/// What a skill book's id says.
struct SkillBookInfo {
  /// One of the built-in ids, which live for ever.
  std::string_view skillId;
  /// 0 for a book that has no rate yet.
  int trainingRate = 0;
};

}  // namespace Halvenor

/// Which item ids exist and what they are called. Ids are compared exactly.
namespace Halvenor::InventoryRuleService {

inline constexpr int kMaxInventorySlots = 1000;
inline constexpr std::int64_t kMaxStackAmount = 10'000'000'000;

/// True for a known tool, skill book or material, and for any herb that is not blank.
bool IsValidItem(InventoryCategory category, std::string_view itemId);

/// The item's name, or its trimmed id when it has none.
std::string GetItemDisplayName(InventoryCategory category, std::string_view itemId);

std::string_view GetCategoryDisplayName(InventoryCategory category);

/// What an empty tab of the backpack says.
std::string GetEmptyCategoryMessage(InventoryCategory category);

bool IsDefinedCategory(int value);

/// The category with that number, or `Tool` when there is none.
InventoryCategory NormalizeCategory(int value);

std::optional<EquipmentMaterialType> TryGetMaterialType(std::string_view itemId);

/// Reads "tool:SkillBook:" followed by a built-in skill id and, optionally, a colon and a rate from 1 to 100.
std::optional<SkillBookInfo> TryGetSkillBookInfo(std::string_view itemId);

std::string GetSkillBookItemId(std::string_view skillId, int trainingRate);

}  // namespace Halvenor::InventoryRuleService
