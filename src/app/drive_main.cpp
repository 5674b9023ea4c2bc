/*
 * Plays the game from text commands, and finishes the save once the command loop has returned.
 */
#include "app/driven_game.h"
#include "app/program.h"
#include "drive/command_loop.h"
#include "host/system_clock.h"
#include "platform/entropy.h"

int main(int argc, char** argv) {
  using namespace Halvenor;
  // The fresh seed is a default that `--seed` overwrites.
  GameOptions options{.seed = FreshSeed()};
  CLI::App app("Plays Halvenor without a window, one command a line from standard input.", "halvenor-drive");
  AddGameOptions(app, options);
  app.add_option("--seed", options.seed, "Makes the dice fall the same way every time")->type_name("N");

  return RunProgram(app, argc, argv, [&] {
    // The system clock supplies just the starting time.
    ManualClock clock(SystemClock().UtcNowUnixSeconds());
    DrivenGame driven(options, clock);
    RunCommands(driven.driver, std::cin, std::cout);
    driven.game.FinishSaving();
  });
}
