// Timed behaviour, written top to bottom. A function that returns Routine is a coroutine: start it
// with Component::StartRoutine, or `co_await` it from another routine to run it as part of that
// one.
//
//     Routine Door::OpenRoutine() {
//       co_await Seconds(kDelay);
//       co_await SlideRoutine();
//     }
//
// Take parameters by value, hold other objects by Ref across a wait, and never write a routine as a
// capturing lambda: references and captures are gone by the time it resumes. `this` is safe, since
// a routine is dropped as soon as the object that it is a member of is destroyed.
#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/object.h"

namespace clamber {

class Wait;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  // The lower-case names are fixed by the language.
  struct promise_type {
    promise_type() = default;

    /// A member routine's first argument is its object.
    template <class Self, class... Args>
    requires std::convertible_to < std::remove_reference_t<Self>
    *, const Object* > explicit promise_type(Self& object, Args&...) : self(object.lifetime()) {}

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    /// Frames are pooled, so that starting a routine in play does not reach the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size);

    Lifetime self;
    Coroutine awaited;     ///< The routine that this one is running, or
    Wait* wait = nullptr;  ///< what it is waiting for.
    std::exception_ptr error;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(_coroutine, other._coroutine);
    return *this;
  }
  ~Routine() {
    if (_coroutine) _coroutine.destroy();
  }

  [[nodiscard]] bool await_ready() const { return false; }
  void await_suspend(Coroutine caller) const { caller.promise().awaited = _coroutine; }
  void await_resume() const {
    if (_coroutine.promise().error) std::rethrow_exception(_coroutine.promise().error);
  }

 private:
  friend class Scheduler;
  explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

  Coroutine _coroutine;
};

/// Names a started routine, task or delayed call. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  [[nodiscard]] bool running() const;

  /// Does nothing if it has ended. A routine that stops itself goes on to its next wait.
  void Stop() const;

 private:
  friend class Scheduler;
  explicit RoutineHandle(std::uint64_t id) : _id(id) {}

  std::uint64_t _id = 0;
};

/// Thrown out of a task's wait when the task is cancelled. Left uncaught, it ends the task quietly.
class OperationCancelled : public std::exception {
 public:
  [[nodiscard]] const char* what() const noexcept override { return "The operation was cancelled"; }
};

class CancellationToken {
 public:
  CancellationToken() = default;
  [[nodiscard]] bool cancelled() const { return _cancelled && *_cancelled; }

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<bool> cancelled) : _cancelled(std::move(cancelled)) {}

  std::shared_ptr<bool> _cancelled;
};

class CancellationSource {
 public:
  [[nodiscard]] CancellationToken token() const { return CancellationToken(_cancelled); }
  void Cancel() { *_cancelled = true; }

 private:
  std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};

/// The points of a frame at which routines resume, in the order they come.
enum class ResumePoint { AfterStep, DelayedCalls, AfterUpdate, EndOfFrame };

/// The base of everything a routine can wait for.
class Wait {
 public:
  [[nodiscard]] bool await_ready() const { return false; }
  void await_suspend(Routine::Coroutine routine) { routine.promise().wait = this; }
  void await_resume() const {
    if (_cancelled) throw OperationCancelled();
  }

 protected:
  explicit Wait(ResumePoint point) : _point(point) {}
  ~Wait() = default;

 private:
  friend class Scheduler;

  /// Asked each time the frame passes the wait's resume point.
  [[nodiscard]] virtual bool IsOver() { return true; }

  ResumePoint _point;
  bool _cancelled = false;
};

/// Resumes after the next frame's updates.
class NextFrame final : public Wait {
 public:
  NextFrame();

 private:
  bool IsOver() override;
  std::int64_t _frame;
};

/// Resumes after the next physics step and its contacts.
class NextStep final : public Wait {
 public:
  NextStep() : Wait(ResumePoint::AfterStep) {}
};

/// Resumes after drawing: in this frame, unless the frame has got that far already.
class EndOfFrame final : public Wait {
 public:
  EndOfFrame() : Wait(ResumePoint::EndOfFrame) {}
};

/// Waits in game time, for at least one frame.
class Seconds final : public Wait {
 public:
  explicit Seconds(float seconds, ResumePoint point = ResumePoint::AfterUpdate);

 private:
  bool IsOver() override;
  double _end;
  std::int64_t _frame;
};

/// Waits in real time, for at least one frame.
class RealSeconds final : public Wait {
 public:
  explicit RealSeconds(float seconds);

 private:
  bool IsOver() override;
  double _end;
  std::int64_t _frame;
};

/// Waits until `condition` holds, asking at once and then every frame. The condition should capture
/// only `this` and references to the routine's own variables.
template <class Condition>
class Until final : public Wait {
 public:
  explicit Until(Condition condition)
      : Wait(ResumePoint::AfterUpdate), _condition(std::move(condition)) {}

  [[nodiscard]] bool await_ready() { return IsOver(); }

 private:
  bool IsOver() override { return static_cast<bool>(_condition()); }
  Condition _condition;
};

}  // namespace clamber
