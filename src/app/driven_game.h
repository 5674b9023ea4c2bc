#pragma once

#include "app/game.h"
#include "drive/driver.h"

namespace Halvenor {

/// The whole game with real files, HTTP and fonts, but played by a driver on a simulated clock.
struct DrivenGame {
  DrivenGame(const GameOptions& options, ManualClock& clock)
      : game(options, clock),
        driver({.scene = game.Host().scene,
                .clock = clock,
                .fonts = game.Host().fonts,
                .log = game.Host().log,
                .artDirectory = game.ArtDirectory(),
                .finishRequests = [this] { game.Host().http.FinishPending(); }}) {
    game.Start();
  }

  Game game;
  Driver driver;
};

}  // namespace Halvenor
