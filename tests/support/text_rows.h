#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/ui_fixture.h"

namespace Halvenor {

/// A fixed text where the player reads it. A tagged row compares the text with its colour and size tags.
struct TextRow {
  std::string_view path;
  std::string text;
  bool tagged = false;
};

/// A state of a window, how the player gets there from the state before, and what it then says.
struct WindowState {
  std::string_view name;
  std::function<void()> reach;
  std::vector<TextRow> rows;
};

/// What the first label at or under `path` holds, tags included.
inline std::string TaggedTextAt(UiRig& rig, std::string_view path) {
  const auto* label = rig.driver.Find(path).GetInChildren<Label>();
  if (label == nullptr) throw DriveError(std::string(path) + " has no label");
  return label->Text();
}

/// Reaches each state in turn and checks all of its rows, naming the state and path of any that differs.
inline void ExpectTexts(UiRig& rig, std::span<const WindowState> states) {
  for (const WindowState& state : states) {
    if (state.reach) state.reach();
    for (const TextRow& row : state.rows) {
      EXPECT_EQ(row.tagged ? TaggedTextAt(rig, row.path) : rig.TextAt(row.path), row.text)
          << state.name << ": " << row.path;
    }
  }
}

}  // namespace Halvenor
