#pragma once

#include <iostream>

#include "base/text.h"
#include "platform/log.h"

namespace Halvenor {

/// Writes each message to standard error in one piece, so threads may share it.
class StderrLog final : public Log {
 public:
  void Info(std::string_view message) override { std::cerr << Concat("info: ", message, '\n'); }
  void Warning(std::string_view message) override { std::cerr << Concat("warning: ", message, '\n'); }
};

}  // namespace Halvenor
