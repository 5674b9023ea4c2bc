/*
 * Puts the game together: it finds and reads the assets, builds the host and, when no server
 * address is given, starts a server in the same process. `Start` then builds the scene with the
 * resulting address, and `FinishSaving` asks that scene's controller for the last save.
 */
#include "app/game.h"

#include "base/text.h"
#include "catalog/table_loader.h"
#include "platform/json.h"
#include "scene/game_scene.h"
#include "shell/game_runtime_settings.h"

namespace Halvenor {
namespace {

Path FindAssetDirectory() {
  // A program at /opt/game/bin/halvenor gets /opt/game/share/halvenor, whatever the working
  // directory is.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "halvenor";
}

GameTables LoadTables(const Path& directory) {
  DiskFileSystem files;
  return LoadGameTables(files, directory);
}

DeveloperContacts LoadDeveloperContacts(const Path& file) {
  try {
    return FromJson<DeveloperContacts>(ParseJson(DiskFileSystem().Read(file)), UnknownKeys::Refuse);
  } catch (const JsonError& error) {
    // Thrown again because the parser's message lacks the file's name.
    throw JsonError(Concat(file.string(), ": ", error.what()));
  }
}

}  // namespace

// Members are initialised in the order the class declares them, so the asset directory is known
// before the tables and contacts are read, and both are read before the host is built.
Game::Game(const GameOptions& options, const Clock& clock)
    : assetDirectory_(FindAssetDirectory()),
      tables_(LoadTables(assetDirectory_ / "tables")),
      developer_(LoadDeveloperContacts(assetDirectory_ / "developer.json")),
      host_(options.dataDirectory.empty() ? DefaultDataDirectory() : Path(options.dataDirectory), clock, options.seed),
      serverUrl_(options.serverUrl) {
  GameRuntimeSettings::Apply(host_.application);
  // The server's dice must not repeat the game's.
  if (serverUrl_.empty()) HostLocalServer(~options.seed);
}

void Game::Start() {
  controller_ = &BuildGameScene(host_.scene.Root(), host_.services, tables_,
                                {.saveServerBaseUrl = serverUrl_, .developer = developer_});
}

void Game::FinishSaving() {
  // Without a call to `Start` there is no scene and nothing to save.
  if (controller_ == nullptr) return;
  if (const auto failure = controller_->FinishSaving()) {
    throw UnsavedChangesError(host_.directory.Root(), failure->error, failure->cause);
  }
}

void Game::HostLocalServer(std::uint64_t seed) {
  try {
    server_.emplace(ServerOptions{.dataDirectory = host_.directory.Root(), .seed = seed}, host_.clock, host_.log);
    // Reached only when the server was built; otherwise the address stays empty and the game goes
    // on.
    serverUrl_ = server_->Url();
  } catch (const std::exception& error) {
    host_.log.Warning(Concat("Playing offline, since the local server cannot start: ", error.what()));
  }
}

}  // namespace Halvenor
