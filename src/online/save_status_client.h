#pragma once

#include "online/server_connection.h"
#include "state/player_state.h"

namespace Halvenor {

/// The server's command for this installation, if it has one.
struct SaveStatusResult {
  bool clearLocalSave = false;
  bool isClientVersionUnsupported = false;
  std::string message;

  /// No command, whether the server said so or gave no usable answer.
  static SaveStatusResult None() { return {}; }
  static SaveStatusResult Clear(std::string_view message);
  static SaveStatusResult ClientVersionUnsupported(std::string_view message);
};

class SaveStatusClient {
 public:
  explicit SaveStatusClient(const ServerConnection& server) : server_(server) {}

  /// Sends nothing for a player without a name. `state` must outlive the routine.
  Routine<SaveStatusResult> Check(const PlayerState& state) const;

 private:
  const ServerConnection& server_;
};

}  // namespace Halvenor
