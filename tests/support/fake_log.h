/*
 * Copies each message into one of two lists by severity, so a test can read back its wording and
 * order.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/log.h"

namespace Halvenor {

/// Keeps what is logged.
struct FakeLog final : Log {
  std::vector<std::string> infos;
  std::vector<std::string> warnings;

  void Info(std::string_view message) override { infos.emplace_back(message); }
  void Warning(std::string_view message) override { warnings.emplace_back(message); }
};

}  // namespace Halvenor
