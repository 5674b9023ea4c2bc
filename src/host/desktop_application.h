#pragma once

#include <string>
#include <utility>

#include "platform/application.h"

namespace Halvenor {

class DesktopApplication final : public Application {
 public:
  explicit DesktopApplication(Path dataDirectory) : dataDirectory_(std::move(dataDirectory)) {}

  std::string ProductName() const override;
  std::string Version() const override;
  Path DataDirectory() const override { return dataDirectory_; }
  /// Always, since the server may be on this very machine; a request finds out for itself.
  bool IsNetworkReachable() const override { return true; }
  ActivityPreferences* Activity() override { return nullptr; }

  /// The system's clipboard while a window is open, and otherwise one of its own.
  std::string Clipboard() const override;
  void SetClipboard(std::string_view text) override;

  void SetFramePacing(const FramePacing& pacing) override { pacing_ = pacing; }
  const FramePacing& Pacing() const { return pacing_; }

  void Quit() override { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

 private:
  Path dataDirectory_;
  std::string clipboard_;
  FramePacing pacing_;
  bool quitRequested_ = false;
};

}  // namespace Halvenor
