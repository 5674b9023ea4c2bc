#pragma once

#include <array>
#include <string>
#include <string_view>

#include "catalog/game_tables.h"
#include "state/player_state.h"
#include "uikit/button.h"

namespace Halvenor {

/// The main screen's texts and buttons, found by their paths under "ProfilePanel/ContentRoot". Any may be missing.
class ProfileView {
 public:
  /// The captions of the eighteen stats, row by row, the left one first.
  static constexpr auto kStatCaptions =
      std::to_array<std::string_view>({"生命", "圣力", "物攻", "物防", "法攻", "法防", "命中", "躲避", "穿透", "格挡",
                                       "减伤", "增伤", "反伤", "破防", "暴击率", "暴击伤害", "攻速", "最终伤害"});

  /// The name of the object that holds a stat's "ValueText": "LeftStat_01", "RightStat_01", "LeftStat_02", ...
  static std::string StatName(int index);

  explicit ProfileView(SceneObject* profilePanel = nullptr) : panel_(profilePanel) {}

  Button* FindButton(std::string_view name) const;

  /// Makes an entry that the scene shows as locked usable.
  void UnlockEntryButton(std::string_view name) const;

  void SetVisible(bool visible) const;
  void Refresh(const PlayerState& state, const GameTables& tables) const;

 private:
  SceneObject* Find(std::string_view path) const;
  void SetText(std::string_view path, std::string_view text) const;

  SceneObject* panel_;
};

}  // namespace Halvenor
