/*
 * Builds the two battle screens from one shared body. BuildCommonParts makes the cards, health
 * bars, log, status line and the first two buttons, and each public function adds what only its
 * own screen has. Both start from a frame with an empty title and rename that label, so the panel
 * component can write the sect or the layer into it. The component is added last, with the
 * finished parts and the caller's random source.
 */
#include "scene/battle_window.h"

#include "base/text.h"
#include "scene/window_kit.h"

namespace Halvenor {
namespace {

using namespace Theme;
using namespace WindowKit;
using RuntimeUi::CreateImage;
using RuntimeUi::CreateText;

// Wider than other panels, since the boost line has its place in one of 1000 pixels.
constexpr Vec2 kPanelSize{1000, 1800};
constexpr float kWidth = kPanelSize.x - 2 * kMargin;
constexpr Rect kButtonRow{kMargin, 1652, kWidth, kButtonHeight};
// TopRect counts upwards, so a distance down from the top is negative, while TopLeft takes it as
// positive. This heading thus begins 12 pixels below the top of the enemy's card.
constexpr Placement kEnemyHeading = TopRect(-kContentTop - 12, kWidth - 40, 64);

// The side is a prefix for the object names, so "Enemy" gives "EnemyHealthBar" and
// "EnemyLifeText". The distance y is given downwards and negated for TopRect.
HealthBar BuildHealthBar(SceneObject& panel, std::string_view side, float y) {
  const ImageStyle groove{.color = Mix(kInk, kWhite, 0.2F), .cornerRadius = 8};
  SceneObject& track = CreateImage(panel, Concat(side, "HealthBar"), groove, TopRect(-y, kWidth - 48, 60)).Object();
  // The fill starts with no width, so the bar looks empty until its width is set. Being 52 high in
  // a groove of 60, it leaves a rim of 4 pixels above and below, the same as its offset from the
  // left.
  Image& fill = CreateImage(track, "Fill", {.cornerRadius = 5}, Anchored({0, 0.5F}, {4, 0}, {0, 52}));
  // Made after the fill, so that the figures stay readable on top of it.
  return {.lifeText = &CreateText(track, Concat(side, "LifeText"), "", BoldText(36, Alignment::MiddleCenter, kWhite)),
          .fillImage = &fill};
}

/// The frame's own title is left for the name of the sect or the layer.
BattlePanel::CommonParts BuildCommonParts(const Frame& frame, int buttonCount) {
  // The texts and bars are children of the panel, not of the cards, so the cards must be made
  // first or they would cover them. For the same reason, moving a card does not move what appears
  // to be in it: the player's card spans 604 to 768, and its bar, placed separately, 686 to 746.
  SceneObject& panel = frame.panel;
  CreateCard(panel, "EnemyCard", TopLeft(kMargin, kContentTop, kWidth, 220));
  CreateArt(panel, "Duel", "duel", TopLeft(kMargin, 392, kWidth, 208), kIndigo);
  CreateCard(panel, "PlayerCard", TopLeft(kMargin, 604, kWidth, 164));

  ScrollView& log = RuntimeUi::CreateScrollView(panel, "LogScroll", TopLeft(kMargin, 892, kWidth, 736), 20);
  log.Object().Add<Image>(ImageStyle{.color = kInk, .cornerRadius = 8});
  // Truncation is off because the log may grow taller than its view and is then scrolled.
  constexpr TextStyle kLogText{.size = 32, .alignment = Alignment::UpperLeft, .color = kShadedPaper, .truncate = false};

  return {
      .closeButton = &CreateCloseButton(frame),
      .challengeButton =
          &CreateButton(panel, "ChallengeButton", "挑战", ButtonLook::Main, GridCell(kButtonRow, buttonCount, 0)),
      .autoChallengeButton = &CreateButton(panel, "AutoChallengeButton", "自动挑战", ButtonLook::Ink,
                                           GridCell(kButtonRow, buttonCount, 1)),
      .enemyRealmText = &CreateText(panel, "EnemyRealmText", "", Text(32, Alignment::MiddleCenter, kSoftInk),
                                    TopRect(-246, kWidth - 40, 50)),
      .enemyHealth = BuildHealthBar(panel, "Enemy", 306),
      .playerHealth = BuildHealthBar(panel, "Player", 686),
      .playerNameText = &CreateText(panel, "PlayerNameText", "", BoldText(42), TopRect(-614, kWidth - 40, 64)),
      .logScrollRect = &log,
      .logText = &CreateText(log.Content(), "LogText", "", kLogText, TopBand(0, 8)),
      .statusText = &CreateText(panel, "StatusText", "", kStatus, TopRect(-778, kWidth, 62)),
  };
}

}  // namespace

MapPanel& BuildMapPanel(SceneObject& parent, Random& random) {
  const Frame frame = CreateFrame(parent, "MapPanel", "", kPanelSize);
  frame.title.Object().SetName("SectNameText");
  // The shared parts take cells 0 and 1 of the button row. A count of 3 leaves cell 2 for the next
  // sect's button, and the count here must match the one in that button's own GridCell.
  const MapPanel::Parts parts{
      .common = BuildCommonParts(frame, 3),
      .nextSectButton =
          &CreateButton(frame.panel, "NextSectButton", "下一宗门", ButtonLook::Plain, GridCell(kButtonRow, 3, 2)),
      .sectNameText = &frame.title,
      .countsText = &CreateText(frame.panel, "CountsText", "", BoldText(40), kEnemyHeading),
  };
  return frame.root.Add<MapPanel>(parts, random);
}

OriginLandBattlePanel& BuildOriginLandBattlePanel(SceneObject& parent, Random& random) {
  const Frame frame = CreateFrame(parent, "OriginLandBattlePanel", "", kPanelSize);
  // The realm's name, which two of the realms have, heads the title bar above the layer.
  frame.title.Object().SetName("LayerText");
  // The frame's title moves down to make room: the realm's name takes 10 to 54 pixels from the
  // top, and the layer follows from 54 to 134.
  frame.title.Object().Place(TopRect(-54, kPanelSize.x - 400, 80));
  OriginLandBattlePanel::Parts parts{
      .common = BuildCommonParts(frame, 2),
      .enemyNameText = &CreateText(frame.panel, "EnemyNameText", "", BoldText(42), kEnemyHeading),
      .layerText = &frame.title,
  };
  // Set separately because BuildCommonParts leaves titleText out; the map screen has no such
  // label.
  parts.common.titleText =
      &CreateText(frame.panel, "TitleText", "", BoldText(34, Alignment::MiddleCenter, kIndigo), TopRect(-10, 400, 44));
  return frame.root.Add<OriginLandBattlePanel>(parts, random);
}

}  // namespace Halvenor
