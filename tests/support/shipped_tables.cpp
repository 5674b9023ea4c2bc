/*
 * Finds the tables under the source tree and loads them once, into a static that every caller
 * shares.
 */
#include "support/shipped_tables.h"

#include "catalog/table_loader.h"
#include "host/disk_file_system.h"

namespace Halvenor {

Path ShippedTablesDirectory() { return Path(HALVENOR_SOURCE_DIR) / "assets" / "tables"; }

const GameTables& ShippedTables() {
  // If loading throws, the static stays unset and the next call tries again.
  static const GameTables tables = [] {
    DiskFileSystem files;
    return LoadGameTables(files, ShippedTablesDirectory());
  }();
  return tables;
}

}  // namespace Halvenor
