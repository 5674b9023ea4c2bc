#pragma once

#include "combat/screens/map_panel.h"
#include "combat/screens/origin_land_battle_panel.h"

// The two battle screens look alike: the enemy above, the player below, then the log and the buttons.
namespace Halvenor {

MapPanel& BuildMapPanel(SceneObject& parent, Random& random);
OriginLandBattlePanel& BuildOriginLandBattlePanel(SceneObject& parent, Random& random);

}  // namespace Halvenor
