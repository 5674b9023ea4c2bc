#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "platform/clock.h"

namespace Halvenor {

/// The time that `NextFrame` waits at the least.
inline constexpr Duration kFrameInterval{16'667};

/// Where a started routine, with the routines that it awaits, will go on. The scheduler reads it.
struct RoutineCursor {
  const Clock* clock = nullptr;
  std::coroutine_handle<> next;
  /// Nothing while the routine runs or waits for a `Signal`.
  std::optional<Duration> due;
};

/// The part of a routine's promise that does not depend on its result.
struct RoutinePromiseBase {
  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> caller;

    std::coroutine_handle<> await_suspend(std::coroutine_handle<> /*finished*/) const noexcept { return caller; }
  };

  RoutineCursor* cursor = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr exception;

  std::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {{}, caller}; }
  void unhandled_exception() noexcept { exception = std::current_exception(); }
};

template <typename Result>
struct RoutinePromise : RoutinePromiseBase {
  std::optional<Result> result;

  void return_value(Result value) { result = std::move(value); }
  Result TakeResult() { return std::move(*result); }
};

template <>
struct RoutinePromise<void> : RoutinePromiseBase {
  void return_void() const {}
  void TakeResult() const {}
};

/// Work that waits: a coroutine that does nothing until a `RoutineScope` starts it or another routine awaits it.
/// Routines take their arguments by value. Stopping one destroys its locals, and those of the routines it awaits.
///
/// g++ 12 mishandles temporaries inside a `co_await` expression, so name the arguments first.
template <typename Result = void>
class [[nodiscard]] Routine {
 public:
  struct Promise : RoutinePromise<Result> {
    Routine get_return_object() { return Routine(std::coroutine_handle<Promise>::from_promise(*this)); }
  };
  using promise_type = Promise;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const noexcept { return false; }

  template <typename CallerPromise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<CallerPromise> caller) noexcept {
    frame_.promise().cursor = caller.promise().cursor;
    frame_.promise().caller = caller;
    return frame_;
  }

  Result await_resume() {
    if (frame_.promise().exception) std::rethrow_exception(frame_.promise().exception);
    return frame_.promise().TakeResult();
  }

 private:
  friend class RoutineTask;

  explicit Routine(std::coroutine_handle<Promise> frame) : frame_(frame) {}

  std::coroutine_handle<Promise> frame_;
};

/// `co_await Wait(1s)` goes on once that time has passed, and gives the time that really did.
class [[nodiscard]] Wait {
 public:
  explicit Wait(Duration duration) : duration_(duration) {}

  bool await_ready() const noexcept { return false; }

  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) {
    RoutineCursor& cursor = *routine.promise().cursor;
    clock_ = cursor.clock;
    start_ = clock_->SinceStartup();
    cursor.next = routine;
    cursor.due = start_ + duration_;
  }

  Duration await_resume() const { return clock_->SinceStartup() - start_; }

 private:
  Duration duration_;
  Duration start_{};
  const Clock* clock_ = nullptr;
};

/// `co_await NextFrame()` goes on in the next frame, and gives the time since this one.
inline Wait NextFrame() { return Wait(kFrameInterval); }

/// Wakes a routine from outside. It is a local of the one routine that awaits it, which goes on at the scheduler's next
/// run after `Raise`, never inside the call.
class Signal {
 public:
  void Raise() {
    raised_ = true;
    if (waiting_ != nullptr) waiting_->due = waiting_->clock->SinceStartup();
    waiting_ = nullptr;
  }

  struct Awaiter {
    Signal* signal;

    bool await_ready() const noexcept { return signal->raised_; }
    void await_resume() const noexcept {}

    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const noexcept {
      signal->waiting_ = routine.promise().cursor;
      signal->waiting_->next = routine;
    }
  };

  Awaiter operator co_await() noexcept { return {this}; }

  /// Waits for `Raise`, but no longer than `timeout`.
  struct TimedAwaiter {
    Signal* signal;
    Duration timeout;

    bool await_ready() const noexcept { return signal->raised_; }

    /// Whether the signal was raised.
    bool await_resume() const noexcept {
      // A routine that timed out must not be woken from whatever it waits for next.
      signal->waiting_ = nullptr;
      return signal->raised_;
    }

    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const noexcept {
      RoutineCursor& cursor = *routine.promise().cursor;
      signal->waiting_ = &cursor;
      cursor.next = routine;
      cursor.due = cursor.clock->SinceStartup() + timeout;
    }
  };

  /// `co_await signal.Within(5s)` goes on once the signal is raised or that time has passed, and gives whether it was
  /// raised.
  TimedAwaiter Within(Duration timeout) noexcept { return {this, timeout}; }

 private:
  RoutineCursor* waiting_ = nullptr;
  bool raised_ = false;
};

}  // namespace Halvenor
