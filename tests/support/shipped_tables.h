#pragma once

#include "catalog/game_tables.h"
#include "platform/file_system.h"

namespace Halvenor {

Path ShippedTablesDirectory();

/// The tables that the game ships with, loaded on first use.
const GameTables& ShippedTables();

}  // namespace Halvenor
