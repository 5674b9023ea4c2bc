#pragma once

#include "panels/confirm_sell_dialog.h"
#include "panels/sell_item_dialog.h"
#include "panels/use_item_dialog.h"

// Each builds its dialog, hidden, over all of the backpack.
namespace Halvenor {

SellItemDialog& BuildSellItemDialog(SceneObject& backpack);
UseItemDialog& BuildUseItemDialog(SceneObject& backpack);
ConfirmSellDialog& BuildConfirmSellDialog(SceneObject& backpack);

}  // namespace Halvenor
