/*
 * Loads the UI toolkit in three ways: building a thousand cells, scrolling over them, and laying
 * out a long coloured log. Every iteration ends with a draw list. `BuildGrid` serves the first
 * two, inside the timing for one and before it for the other.
 */
#include <benchmark/benchmark.h>

#include "base/text.h"
#include "support/ui_fixture.h"
#include "uikit/grid_layout.h"

namespace Halvenor {
namespace {

using namespace RuntimeUi;

/// Copies a cell a thousand times into a scrolling grid.
SceneObject& BuildGrid(SceneObject& root) {
  SceneObject& window = root.AddChild("Window");
  SceneObject& cell = CreateButton(window, "Cell", "名", ButtonStyle{}, {}).Object();
  CreateText(cell, "Quantity", "", {.alignment = Alignment::LowerRight});
  // The template itself stays hidden; each copy is switched on after it is made.
  cell.SetActive(false);
  SceneObject& content = CreateScrollView(window, "Scroll", Stretched(60, 300)).Content();
  content.Add<GridLayout>(GridStyle{.columns = 4, .cellSize = {230, 140}, .spacing = {10, 10}});
  for (int i = 0; i < 1000; ++i) {
    SceneObject& copy = cell.CopyUnder(content);
    copy.SetActive(true);
    SetText(copy.Find<Label>("Text"), Concat("太虚剑意功法书", i));
    SetText(copy.Find<Label>("Quantity"), Concat(i));
  }
  return window;
}

void BuildAndDrawThousandCells(benchmark::State& state) {
  UiRig ui;
  for (auto _ : state) {
    SceneObject& window = BuildGrid(ui.root);
    benchmark::DoNotOptimize(ui.scene.Draw());
    // Without this clean-up the windows would pile up under one root, and each iteration would
    // draw more than the last.
    window.Destroy();
    ui.scene.FreeDestroyedObjects();
  }
}
BENCHMARK(BuildAndDrawThousandCells)->Unit(benchmark::kMillisecond);

void ScrollThousandCells(benchmark::State& state) {
  UiRig ui;
  BuildGrid(ui.root);
  float notches = 1;
  for (auto _ : state) {
    // The sign flips on each pass (-1, 1, -1), so the view does not run to one end and stay there.
    ui.scene.Input().Wheel(kCanvas.Center(), notches = -notches);
    benchmark::DoNotOptimize(ui.scene.Draw());
  }
}
BENCHMARK(ScrollThousandCells)->Unit(benchmark::kMillisecond);

void RewriteHundredRichLines(benchmark::State& state) {
  UiRig ui;
  const auto [view, text] = CreateScrollText(ui.root, "Log", {}, Centered(960, 700));
  std::string lines;
  for (int i = 0; i < 100; ++i) {
    Append(lines, "第", i,
           "回合，你施展<color=#3D7CFF>太虚剑意</color>，对守山弟子造成<color=#E53935>1.235亿</color>伤害。\n");
  }
  int round = 0;
  for (auto _ : state) {
    // The rising number makes each text differ from the last.
    text.SetText(Concat(lines, ++round));
    // The height follows the new text and must be set before scrolling, because the bottom depends
    // on it.
    text.Object().SetHeight(text.PreferredHeight());
    view.ScrollToBottom();
    benchmark::DoNotOptimize(ui.scene.Draw());
  }
}
BENCHMARK(RewriteHundredRichLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Halvenor
