#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/routine.h"

namespace Halvenor {

class RoutineTask;

/// Names a started routine without owning it. A default handle names none.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  /// False once the routine has finished or been stopped.
  bool Running() const;

  /// Stops the routine where it waits. From inside the routine, that takes effect at its next wait.
  void Stop() const;

 private:
  friend class RoutineScope;

  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

  std::weak_ptr<RoutineTask> task_;
};

/// Resumes routines when their waits are over. It outlives every `RoutineScope` made from it.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  /// Resumes, once each and earliest first, the routines that are due now. An exception that ends one comes out here.
  void RunDue();

  /// When, on the clock's `SinceStartup`, the next routine falls due; the host may sleep until then.
  std::optional<Duration> NextDue() const;

 private:
  friend class RoutineScope;

  const Clock& clock_;
  std::vector<std::shared_ptr<RoutineTask>> tasks_;
};

/// Owns routines and stops them when it ends. As a member it comes last, so that they stop before the rest goes.
class RoutineScope {
 public:
  explicit RoutineScope(Scheduler& scheduler) : scheduler_(scheduler) {}
  RoutineScope(const RoutineScope&) = delete;
  RoutineScope& operator=(const RoutineScope&) = delete;
  ~RoutineScope() { StopAll(); }

  /// Runs `routine` at once, up to its first wait.
  RoutineHandle Start(Routine<> routine);

  void StopAll();

 private:
  Scheduler& scheduler_;
  std::vector<RoutineHandle> routines_;
};

}  // namespace Halvenor
