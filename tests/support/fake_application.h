/*
 * Stands in for the platform with plain public members: the getters return what a test has put
 * there, and the setters store what they are given for the test to read.
 */
#pragma once

#include "platform/application.h"

namespace Halvenor {

/// An application whose answers a test sets and whose effects it reads.
struct FakeApplication final : Application {
  std::string version = "1.0.6";
  Path dataDirectory = "/data/Halvenor/青岚渺境";
  bool networkReachable = true;
  // Borrowed, not owned: a test that sets it keeps the object alive. Null by default.
  ActivityPreferences* activity = nullptr;
  std::string clipboard;
  FramePacing framePacing;
  bool quitRequested = false;

  std::string ProductName() const override { return "青岚渺境"; }
  std::string Version() const override { return version; }
  Path DataDirectory() const override { return dataDirectory; }
  bool IsNetworkReachable() const override { return networkReachable; }
  ActivityPreferences* Activity() override { return activity; }
  std::string Clipboard() const override { return clipboard; }
  void SetClipboard(std::string_view text) override { clipboard = text; }
  void SetFramePacing(const FramePacing& pacing) override { framePacing = pacing; }
  // Only notes the request and returns, so the calling code runs on.
  void Quit() override { quitRequested = true; }
};

}  // namespace Halvenor
