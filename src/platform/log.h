#pragma once

#include <string_view>

namespace Halvenor {

/// Diagnostics for developers, in English. Never a password.
class Log {
 public:
  virtual ~Log() = default;

  virtual void Info(std::string_view message) = 0;
  virtual void Warning(std::string_view message) = 0;
};

}  // namespace Halvenor
