#pragma once

#include "panels/market_panel.h"

namespace Halvenor {

/// Builds "MarketPanel", hidden, over all of `parent`.
MarketPanel& BuildMarketPanel(SceneObject& parent);

}  // namespace Halvenor
