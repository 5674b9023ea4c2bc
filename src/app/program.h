#pragma once

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

#include "app/game.h"

// What the `main` functions share. Only they include this file.
namespace Halvenor {

inline void AddGameOptions(CLI::App& app, GameOptions& options) {
  app.add_option("--data-dir", options.dataDirectory, "Where the save is kept")->type_name("DIR");
  app.add_option("--server", options.serverUrl, "A separate server, in place of the built-in one")->type_name("URL");
}

/// Parses the command line and runs `body`. Whatever that throws becomes one line on standard error and a failure.
inline int RunProgram(CLI::App& app, int argc, char** argv, const std::function<void()>& body) {
  CLI11_PARSE(app, argc, argv);
  try {
    body();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << app.get_name() << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace Halvenor
