#pragma once

#include "platform/application.h"

namespace Halvenor::GameRuntimeSettings {

inline constexpr int kTargetFrameRate = 60;

/// Called once when the program starts. An idle game goes on fighting in the background.
inline void Apply(Application& application) {
  application.SetFramePacing({.runInBackground = true, .verticalSync = false, .targetFrameRate = kTargetFrameRate});
}

}  // namespace Halvenor::GameRuntimeSettings
