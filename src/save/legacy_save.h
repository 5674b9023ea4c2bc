#pragma once

#include "platform/application.h"
#include "platform/file_system.h"
#include "platform/log.h"
#include "save/save_store.h"

namespace Halvenor {

/// Copies into a store that has no save the one that an earlier product left in a directory beside the data directory,
/// with its guard if that is sound, unless a backup already holds that very save. The originals stay. A failure is
/// logged, and the next load tries again.
void TryMigrateLegacySave(const Application& application, FileSystem& files, SaveStore& store, Log& log);

}  // namespace Halvenor
