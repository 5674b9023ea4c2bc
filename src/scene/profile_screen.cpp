/*
 * Builds the profile screen from top to bottom: header, cultivator with the ascend button, stats
 * card, then a grid of entry tiles. Each section gets the same content root and places its widgets
 * at fixed offsets, so a section that grows needs the ones below it moved. Nothing is returned, so
 * later code has to reach the widgets through the scene, where their names identify them.
 */
#include "scene/profile_screen.h"

#include "base/lookup.h"
#include "base/text.h"
#include "scene/window_kit.h"
#include "shell/profile_view.h"

namespace Halvenor {
namespace {

using namespace Theme;
using namespace WindowKit;
using RuntimeUi::CreateImage;
using RuntimeUi::CreateText;

constexpr float kWidth = kCanvas.width - 2 * kMargin;

// `icon` is the art's name without its "icon_" prefix, which BuildEntry adds.
struct Entry {
  std::string_view caption;
  std::string_view icon;
};

constexpr auto kEntries = std::to_array<Entry>({
    {"人物", "character"},
    {"地图", "map"},
    {"禁地", "forbidden_land"},
    {"秘境", "secret_realm"},
    {"护卫", "guard"},
    {"仙宠", "fairy_pet"},
    {"功法", "skill"},
    {"背包", "backpack"},
    {"洞府", "cave"},
    {"坊市", "market"},
});

ImageStyle Sheet(float cornerRadius, float borderWidth) {
  return {
      .color = WithAlpha(kPaper, 0.93F), .cornerRadius = cornerRadius, .borderWidth = borderWidth, .borderColor = kInk};
}

void BuildEntry(SceneObject& content, std::string name, const Entry& entry, Color ink, const Placement& placement) {
  SceneObject& button = RuntimeUi::CreateButton(content, std::move(name), "", {Sheet(10, 3)}, placement).Object();
  CreateArt(button, "Icon", Concat("icon_", entry.icon), TopRect(-18, 96, 96), ink);
  CreateText(button, "Text", entry.caption, BoldText(42), Anchored({0.5F, 0}, {0, 12}, {150, 56}));
}

/// A seal with `caption`, and beside it the "ValueText".
void BuildInfo(SceneObject& content, std::string name, std::string_view caption, int size, const Placement& placement) {
  SceneObject& row = content.AddChild(std::move(name), placement);
  const ImageStyle seal{.color = kIndigo, .cornerRadius = 6, .catchesPointer = false};
  SceneObject& badge = CreateImage(row, "Seal", seal, Anchored({0, 0.5F}, {}, {88, 46})).Object();
  CreateText(badge, "Text", caption, BoldText(30, Alignment::MiddleCenter, kWhite));
  CreateText(row, "ValueText", "", BoldText(size, Alignment::MiddleLeft), Inset(106, 0, 0, 0));
  // `placement` must carry a real width, as TopLeft and TopRect give it. The rule runs from 104,
  // just past the seal, to the right edge, so a row of 250 gets a rule of 146.
  CreateRule(row, Anchored({1, 0}, {}, {placement.size.x - 104, 2}), WithAlpha(kIndigo, 0.4F));
}

// The two buttons at the right share a left edge and a width of 160, which ends both at the right
// margin.
void BuildHeader(SceneObject& content) {
  CreateText(content, "NameInfo", "", BoldText(72, Alignment::MiddleLeft), TopLeft(kMargin, 36, 760, 96));
  BuildInfo(content, "TitleInfo", "称号", 38, TopLeft(kMargin, 140, 250, 58));
  CreateArt(content, "CrystalIcon", "icon_crystal", TopLeft(340, 142, 54, 54), kIndigo);
  CreateText(content, "CrystalText", "", BoldText(38, Alignment::MiddleLeft), TopLeft(400, 140, 420, 58));
  RuntimeUi::CreateButton(content, "SettingsButton", "设置", {Sheet(10, 3), BoldText(40)},
                          TopLeft(kMargin + kWidth - 160, 44, 160, 88));
  BuildEntry(content, "LotteryButton", {"抽奖", "lottery"}, kCinnabar, TopLeft(kMargin + kWidth - 160, 152, 160, 184));
}

// The pieces stack closely: art 206 to 646, realm 650 to 726, text 734 to 794, button 806 to 922.
// The stats card follows at 954.
void BuildCultivation(SceneObject& content) {
  CreateArt(content, "Cultivator", "meditation", TopRect(-206, 480, 440));
  BuildInfo(content, "RealmInfo", "境界", 56, TopRect(-650, 520, 76));
  CreateText(content, "CultivationText", "", Text(40), TopRect(-734, 760, 60));
  CreateButton(content, "AscendButton", "升境", ButtonLook::Main, TopRect(-806, 520, 116), 58);
}

void BuildStats(SceneObject& content) {
  constexpr float kTop = 954;
  constexpr float kPadding = 20;
  constexpr Rect kFirstRow{kMargin + 36, kTop + kPadding, kWidth - 72, 52};
  constexpr int kCount = ProfileView::kStatCaptions.size();
  // Two stats share a line, so the height suits an even count: eight stats would take 52 * 8 / 2 =
  // 208.
  constexpr float kHeight = kFirstRow.height * kCount / 2;

  CreateImage(content, "StatsCard", Sheet(10, 3), TopLeft(kMargin, kTop, kWidth, kHeight + 2 * kPadding));
  // The upright rule between the two columns, 8 short of the rows at each end.
  CreateRule(content, TopRect(-kFirstRow.y - 8, 2, kHeight - 16));
  // The flat stats above the rule, the percents below.
  CreateRule(content, TopLeft(kFirstRow.x, kFirstRow.y + 3 * kFirstRow.height - 1, kFirstRow.width, 2));
  for (int index = 0; index < kCount; ++index) {
    const int line = index / 2;
    const Rect row{kFirstRow.x, kFirstRow.y + static_cast<float>(line) * kFirstRow.height, kFirstRow.width,
                   kFirstRow.height};
    SceneObject& stat = content.AddChild(ProfileView::StatName(index), GridCell(row, 2, index % 2, 72));
    CreateText(stat, "CaptionText", *RowAt(ProfileView::kStatCaptions, index),
               Text(34, Alignment::MiddleLeft, kSoftInk), Inset(0, 0, 260, 0));
    CreateText(stat, "ValueText", "", BoldText(36, Alignment::MiddleRight), Inset(160, 0, 0, 0));
  }
}

}  // namespace

void BuildProfilePanel(SceneObject& parent) {
  SceneObject& content = parent.AddChild("ProfilePanel").AddChild("ContentRoot");
  BuildHeader(content);
  BuildCultivation(content);
  BuildStats(content);
  int index = 0;
  for (const Entry& entry : kEntries) {
    // The object name carries the caption, so a new caption renames the tile. Ten entries in five
    // columns fill two lines: index 5 goes to column 0 at 1492 + 184 + 20 = 1696.
    BuildEntry(content, Concat("Entry_", entry.caption), entry, kIndigo,
               GridCell({kMargin, 1492, kWidth, 184}, 5, index++, 20));
  }
}

}  // namespace Halvenor
