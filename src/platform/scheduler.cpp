/*
 * Keeps started coroutines and resumes each when its wait is over. `RoutineScope::Start` puts a
 * task into the scheduler's list and runs it to its first wait; from then on `RunDue` resumes it
 * when the due time in its cursor has come. The list holds the owning shares, handles and scopes
 * hold weak ones, and `RunDue` prunes what has ended.
 */
#include "platform/scheduler.h"

#include <algorithm>

namespace Halvenor {

/// One started routine. Whoever resumes or stops it holds a share of it meanwhile.
class RoutineTask {
 public:
  RoutineTask(Routine<> routine, const Clock& clock)
      : cursor_{.clock = &clock, .next = routine.frame_}, routine_(std::move(routine)) {
    routine_.frame_.promise().cursor = &cursor_;
  }

  bool Running() const { return running_; }
  std::optional<Duration> Due() const { return running_ ? cursor_.due : std::nullopt; }

  void Resume() {
    cursor_.due.reset();
    executing_ = true;
    cursor_.next.resume();
    executing_ = false;

    // Copied out first, because `Stop` destroys the frame and the promise with it.
    const std::exception_ptr exception = routine_.frame_.promise().exception;
    if (!running_ || routine_.frame_.done()) Stop();
    if (exception) std::rethrow_exception(exception);
  }

  void Stop() {
    running_ = false;
    // A frame cannot be destroyed under its own feet; Resume does that when the routine next waits.
    if (!executing_) routine_ = {};
  }

 private:
  // Declared before `routine_`, so that it takes the frame before the constructor moves the
  // routine away.
  RoutineCursor cursor_;
  Routine<> routine_;
  bool running_ = true;
  bool executing_ = false;
};

bool RoutineHandle::Running() const {
  const auto task = task_.lock();
  return task && task->Running();
}

void RoutineHandle::Stop() const {
  if (const auto task = task_.lock()) task->Stop();
}

void Scheduler::RunDue() {
  std::erase_if(tasks_, [](const auto& task) { return !task->Running(); });

  const Duration now = clock_.SinceStartup();
  // A list apart from `tasks_`, which grows when a resumed routine starts another. With due times
  // 5, 3 and 3 at time 4, the two 3s run in starting order and 5 stays.
  std::vector<std::shared_ptr<RoutineTask>> due;
  for (const auto& task : tasks_) {
    if (task->Due().value_or(Duration::max()) <= now) due.push_back(task);
  }
  std::ranges::stable_sort(due, {}, [](const auto& task) { return *task->Due(); });
  for (const auto& task : due) {
    // An earlier routine in this pass may have stopped this one.
    if (task->Running()) task->Resume();
  }
}

std::optional<Duration> Scheduler::NextDue() const {
  std::optional<Duration> earliest;
  for (const auto& task : tasks_) {
    const std::optional<Duration> due = task->Due();
    if (due && (!earliest || *due < *earliest)) earliest = due;
  }
  return earliest;
}

RoutineHandle RoutineScope::Start(Routine<> routine) {
  const auto task = std::make_shared<RoutineTask>(std::move(routine), scheduler_.clock_);
  RoutineHandle handle(task);
  scheduler_.tasks_.push_back(task);
  std::erase_if(routines_, [](const RoutineHandle& other) { return !other.Running(); });
  routines_.push_back(handle);
  // The routine may destroy this scope, so nothing of it is touched afterwards.
  task->Resume();
  return handle;
}

void RoutineScope::StopAll() {
  // The list is emptied first, so that code run by a dying frame cannot change the one being
  // walked.
  for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

}  // namespace Halvenor
