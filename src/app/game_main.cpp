#include "app/program.h"
#include "host/desktop_window.h"
#include "host/startup_error.h"
#include "host/system_clock.h"
#include "platform/entropy.h"

int main(int argc, char** argv) {
  using namespace Halvenor;
  GameOptions options{.seed = FreshSeed()};
  CLI::App app("青岚渺境, an idle cultivation game.", "halvenor");
  AddGameOptions(app, options);

  return RunProgram(app, argc, argv, [&] {
    const SystemClock clock;
    std::optional<Game> game;
    try {
      game.emplace(options, clock);
    } catch (const std::exception& error) {
      ShowStartupError(error);
      throw;
    }
    {
      DesktopWindow window(game->Host(), game->ArtDirectory());
      game->Start();
      window.Run();
    }
    // The window is closed by now, and the box that tells of a failure opens on its own.
    try {
      game->FinishSaving();
    } catch (const HostError& error) {
      ShowStartupError(error);
      throw;
    }
  });
}
