#include "save/legacy_save.h"

#include <array>

#include "base/text.h"
#include "save/local_save_integrity_service.h"

namespace Halvenor {
namespace {

constexpr std::array<std::string_view, 2> kLegacyProductNames{"赤霄归墟3", "赤霄归墟"};

std::optional<Path> FindLegacyDirectory(const Application& application, FileSystem& files) {
  Path directory = application.DataDirectory().lexically_normal();
  if (!directory.has_filename()) directory = directory.parent_path();
  if (directory.filename() != application.ProductName()) return std::nullopt;

  for (const std::string_view name : kLegacyProductNames) {
    Path sibling = directory.parent_path() / name;
    if (files.Exists(sibling / kSaveFileName)) return sibling;
  }
  return std::nullopt;
}

std::optional<StoredGuard> ReadLegacyGuard(FileSystem& files, const Path& file, Log& log) {
  if (!files.Exists(file)) return std::nullopt;
  const auto [guard, error] = LocalSaveIntegrityService::TryImportLegacyGuard(files.Read(file));
  if (!guard) log.Warning(Concat("Failed to migrate legacy local save guard: ", error));
  return guard;
}

}  // namespace

void TryMigrateLegacySave(const Application& application, FileSystem& files, SaveStore& store, Log& log) {
  try {
    const auto directory = FindLegacyDirectory(application, files);
    if (!directory) return;
    const Path source = *directory / kSaveFileName;
    const std::string save = files.Read(source);
    // Taken before, and found untrusted: taking it again would only set it aside again.
    if (store.IsKeptInBackup(save)) return;
    const auto guard = ReadLegacyGuard(files, *directory / kGuardFileName, log);

    // A guard that is still here belongs to a save that is gone, and would condemn the one that arrives.
    if (store.GuardOrMirrorExists()) store.ClearLocalGuard();
    store.Commit(save, guard);
    log.Info(Concat("Migrated legacy local save from ", source.string(), " to ", store.SavePath().string(), '.'));
  } catch (const StorageError& error) {
    log.Warning(Concat("Failed to migrate legacy local save: ", error.what()));
  }
}

}  // namespace Halvenor
