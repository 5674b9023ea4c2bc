#pragma once

#include <optional>
#include <string>

#include "catalog/game_tables.h"
#include "host/desktop_host.h"
#include "server/local_server.h"
#include "shell/privacy_policy.h"

namespace Halvenor {

class MainGameLayoutController;

struct GameOptions {
  /// Empty for the player's own directory.
  std::string dataDirectory;
  /// Empty to host the local server inside the game.
  std::string serverUrl;
  std::uint64_t seed = 0;
};

/// The whole game on the desktop's services, ready for a window or a driver.
class Game {
 public:
  /// Throws, with one clear line and before the save is touched, when the assets, the font or the data directory
  /// cannot be used.
  Game(const GameOptions& options, const Clock& clock);

  DesktopHost& Host() { return host_; }
  Path ArtDirectory() const { return assetDirectory_ / "art"; }

  /// Builds the scene, which loads the save and shows the first screen.
  void Start();

  /// The player has quit: a save that failed is tried once more. Throws `HostError`, which tells the player where and
  /// why, when the last changes still cannot be saved.
  void FinishSaving();

 private:
  void HostLocalServer(std::uint64_t seed);

  Path assetDirectory_;
  GameTables tables_;
  DeveloperContacts developer_;
  DesktopHost host_;
  std::optional<LocalServer> server_;
  std::string serverUrl_;
  MainGameLayoutController* controller_ = nullptr;
};

}  // namespace Halvenor
