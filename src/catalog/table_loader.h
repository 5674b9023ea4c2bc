#pragma once

#include <stdexcept>

#include "catalog/game_tables.h"
#include "platform/file_system.h"

namespace Halvenor {

/// A table cannot be used. The message names the file and, where the fault has them, the row and the field.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads realms.json, skills.json, equipment.json and sects.json from `directory` and checks every row. Throws
/// `TableError` at the first fault. Rows are counted from 0, like the `index` of a realm step or a sect.
GameTables LoadGameTables(FileSystem& files, const Path& directory);

}  // namespace Halvenor
