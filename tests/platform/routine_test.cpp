/*
 * Runs coroutines on a manual clock and lets them write their progress into a trace string. Time
 * moves only through Pass, which advances the clock and then runs what is due, so a test can look
 * at the trace between any two steps. Start runs a routine up to its first wait at once.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "platform/manual_clock.h"
#include "platform/scheduler.h"

namespace Halvenor {
namespace {

class Routines : public testing::Test {
 protected:
  /// Notes in the trace when the routine that holds it ends.
  struct Local {
    std::string& trace;
    ~Local() { trace += '~'; }
  };

  void Pass(Duration time) {
    clock.Advance(time);
    scheduler.RunDue();
  }

  Routine<int> SlowDouble(int value) {
    // The local lives across the wait, so its mark appears both when the routine finishes and when
    // it is destroyed while suspended.
    const Local local{trace};
    co_await Wait(1s);
    if (value < 0) throw std::runtime_error("negative");
    co_return value * 2;
  }

  Routine<> Note(int value) {
    const int doubled = co_await SlowDouble(value);
    Append(trace, doubled);
  }

  Routine<> After(Duration delay, std::function<void()> action) {
    co_await Wait(delay);
    action();
    trace += '.';
    co_await NextFrame();
    trace += '!';
  }

  /// Waits two seconds at most for each signal in turn, and then five seconds.
  Routine<> AwaitBoth(Signal* first, Signal* second) {
    Append(trace, co_await first->Within(2s) ? "raised " : "timed out ");
    Append(trace, co_await second->Within(2s) ? "raised " : "timed out ");
    co_await Wait(5s);
    trace += "waited";
  }

  std::string trace;
  ManualClock clock;
  Scheduler scheduler{clock};
  // The optional lets a test end the scope early. Declared last, it is destroyed first, while the
  // scheduler and the trace that dying routines write to still exist.
  std::optional<RoutineScope> scope{std::in_place, scheduler};
};

TEST_F(Routines, AwaitsAnotherRoutineAndItsWait) {
  const RoutineHandle handle = scope->Start(Note(21));
  EXPECT_EQ(scheduler.NextDue(), 1s);
  Pass(999ms);
  EXPECT_TRUE(handle.Running());
  Pass(1ms);
  // The awaited routine's locals are gone before its caller resumes, so the mark precedes 42.
  EXPECT_EQ(trace, "~42");
  EXPECT_FALSE(handle.Running());
  EXPECT_EQ(scheduler.NextDue(), std::nullopt);
}

TEST_F(Routines, OverdueRoutinesRunEarliestFirstAndOncePerRun) {
  scope->Start(After(2s, [&] { trace += 'b'; }));
  scope->Start(After(1s, [&] { trace += 'a'; }));
  // Both routines are overdue and run by due time, not by start order. Their waits for the next
  // frame are left for the next run.
  Pass(1h);
  EXPECT_EQ(trace, "a.b.");
  Pass(kFrameInterval);
  EXPECT_EQ(trace, "a.b.!!");
}

TEST_F(Routines, StoppingDestroysTheLocalsOfAwaitedRoutinesAtOnce) {
  scope->Start(Note(1)).Stop();
  EXPECT_EQ(trace, "~");
  scope->Start(Note(2));
  scope.reset();
  Pass(5s);
  EXPECT_EQ(trace, "~~");
}

TEST_F(Routines, StoppingFromInsideTakesEffectAtTheNextWait) {
  RoutineHandle handle;
  // The handle is assigned long before the action runs. The action stops its own routine, which
  // still writes its dot and then ends at NextFrame without the exclamation mark.
  handle = scope->Start(After(1s, [&] { handle.Stop(); }));
  scope->Start(After(2s, [&] { scope.reset(); }));
  scope->Start(After(3s, [&] { trace += "stopped with its scope"; }));
  Pass(5s);
  Pass(5s);
  EXPECT_EQ(trace, "..");
}

TEST_F(Routines, ASignalWakesItsRoutineAtTheNextRun) {
  Signal* waitingFor = nullptr;
  // The coroutine reaches its captures through this lambda object, so the lambda must outlive the
  // routine and can't be a temporary.
  const auto routine = [&]() -> Routine<> {
    Signal signal;
    waitingFor = &signal;
    co_await signal;
    trace += "woken";
  };
  scope->Start(routine());
  EXPECT_EQ(scheduler.NextDue(), std::nullopt);
  // Raising only makes the routine due; it resumes in the next run, even if no time passes.
  waitingFor->Raise();
  EXPECT_EQ(trace, "");
  Pass(0s);
  EXPECT_EQ(trace, "woken");
}

TEST_F(Routines, ASignalWithATimeoutGivesWhichCameFirstAndThenLetsGo) {
  Signal first;
  Signal second;
  scope->Start(AwaitBoth(&first, &second));
  Pass(1s);
  first.Raise();
  Pass(0s);
  EXPECT_EQ(trace, "raised ");
  // NextDue is a point on the clock: the second wait began at 1s and may last 2s.
  EXPECT_EQ(scheduler.NextDue(), 3s);
  Pass(2s);
  EXPECT_EQ(trace, "raised timed out ");
  // Raised too late, it no longer reaches the routine, which now waits for something else.
  second.Raise();
  // The final wait began at 3s and ends at 8s, so at 7s nothing may have been added.
  Pass(4s);
  EXPECT_EQ(trace, "raised timed out ");
  Pass(1s);
  EXPECT_EQ(trace, "raised timed out waited");
}

TEST_F(Routines, AnExceptionEndsTheRoutineAndReachesTheHost) {
  const RoutineHandle handle = scope->Start(Note(-1));
  // The exception leaves SlowDouble, passes through the awaiting Note and comes out of the
  // scheduler's run.
  EXPECT_THROW(Pass(1s), std::runtime_error);
  EXPECT_FALSE(handle.Running());
}

}  // namespace
}  // namespace Halvenor
