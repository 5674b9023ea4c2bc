#include <benchmark/benchmark.h>

#include "scene/backpack_window.h"
#include "support/sample_players.h"
#include "support/shipped_tables.h"
#include "support/ui_fixture.h"

namespace Halvenor {
namespace {

/// The dearest case: a window that has no cells yet, and the one tab that is sorted, full of books.
void OpenBackpackOf1000Stacks(benchmark::State& timer) {
  PlayerState state = NewPlayer();
  FillBagWithBooks(state);
  UiRig rig;
  for (auto _ : timer) {
    timer.PauseTiming();
    rig.root.DestroyChildren();
    rig.scene.FreeDestroyedObjects();
    BackpackPanel& panel = BuildBackpackPanel(rig.root);
    timer.ResumeTiming();

    panel.Bind(state, ShippedTables().skills);
    panel.Show();
    rig.Click("ToolTabButton");
    benchmark::DoNotOptimize(rig.scene.Draw());
  }
}
BENCHMARK(OpenBackpackOf1000Stacks)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Halvenor
