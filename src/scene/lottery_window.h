#pragma once

#include "panels/lottery_panel.h"

namespace Halvenor {

/// Builds "LotteryPanel", hidden, over all of `parent`.
LotteryPanel& BuildLotteryPanel(SceneObject& parent);

}  // namespace Halvenor
