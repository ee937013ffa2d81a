/*
 * Keeps started routines in a list sorted by id and resumes each when its wait is over. Start and
 * ResumeIfDue lead to Run, which drives the innermost awaited routine until one waits or the
 * outermost is done. A routine may start or stop others while it runs, so entries are reached by
 * index, an executing one is only marked as ended, and ended ones leave the list at the next
 * Resume.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/core/guarded.h"

namespace clamber {
namespace {

void ReportUnlessCancelled(const Object* owner, const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const OperationCancelled&) {
    // Cancellation is an ordinary way for a task to end.
  } catch (const std::exception& other) {
    ReportException(owner, other);
  }
}

}  // namespace

RoutineHandle Scheduler::Start(const Object& owner, Routine routine, Kind kind,
                               CancellationToken token) {
  const std::uint64_t id = ++_lastId;
  _entries.push_back({id, std::move(routine), owner, kind, std::move(token)});
  Run(_entries.size() - 1);
  return RoutineHandle(id);
}

void Scheduler::Resume(ResumePoint point) {
  std::erase_if(_entries, [](const Entry& entry) { return entry.ended; });
  // Those started on the way have just had their turn.
  const std::size_t count = _entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!_entries[i].ended) ResumeIfDue(i, point);
  }
}

bool Scheduler::IsRunning(std::uint64_t id) const {
  const std::size_t index = IndexOf(id);
  return index < _entries.size() && !_entries[index].ended;
}

void Scheduler::Stop(std::uint64_t id) {
  if (IsRunning(id)) End(IndexOf(id));
}

void Scheduler::StopAll(const Object& owner, Kind kind) {
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    if (_entries[i].kind == kind && _entries[i].owner.get() == &owner) End(i);
  }
}

void Scheduler::Release(const Object& owner) {
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    const Entry& entry = _entries[i];
    if (entry.ended || entry.owner.get() != &owner) continue;
    // A task that is executing, such as one that destroys its own owner, cannot be resumed again
    // and is only marked. Cancel may run code that adds entries and so moves them, which is why
    // `entry` is not used after it.
    if (entry.kind == Kind::Task && !entry.executing) Cancel(i);
    End(i);
  }
}

Routine::Coroutine Scheduler::Innermost(const Entry& entry) {
  for (Routine::Coroutine routine = entry.routine._coroutine;;) {
    const Routine::promise_type& promise = routine.promise();
    if (promise.self != Lifetime() && !promise.self.alive()) return {};
    // If A awaits B and B awaits C, this gives C; once C is done it gives B, which can then go on.
    if (!promise.awaited || promise.awaited.done()) return routine;
    routine = promise.awaited;
  }
}

std::size_t Scheduler::IndexOf(std::uint64_t id) const {
  // Ids only grow, so a binary search works. Among ids 2, 5 and 9, looking for 5 gives index 1,
  // and looking for 6 gives 3, the size, for none.
  const auto found = std::partition_point(_entries.begin(), _entries.end(),
                                          [id](const Entry& entry) { return entry.id < id; });
  return found != _entries.end() && found->id == id ? found - _entries.begin() : _entries.size();
}

void Scheduler::ResumeIfDue(std::size_t index, ResumePoint point) {
  const Routine::Coroutine routine = Innermost(_entries[index]);
  if (!routine || !_entries[index].owner) return End(index);
  Wait& wait = *routine.promise().wait;
  if (wait._point != point) return;
  if (_entries[index].token.cancelled()) return Cancel(index);
  try {
    if (!wait.IsOver()) return;
  } catch (const std::exception& error) {
    ReportException(_entries[index].owner.get(), error);
    return End(index);
  }
  Run(index);
}

void Scheduler::Cancel(std::size_t index) {
  if (const Routine::Coroutine routine = Innermost(_entries[index])) {
    // Marked on the wait itself, since Run clears the promise's pointer to it before resuming.
    routine.promise().wait->_cancelled = true;
    Run(index);
  }
}

void Scheduler::Run(std::size_t index) {
  const Routine::Coroutine outermost = _entries[index].routine._coroutine;
  const Object* owner = _entries[index].owner.get();
  bool waiting = false;
  _entries[index].executing = true;
  // Every await comes back here, so that a stop takes effect between nested routines too.
  while (!waiting && !_entries[index].ended && !outermost.done()) {
    const Routine::Coroutine routine = Innermost(_entries[index]);
    if (!routine) break;
    routine.promise().awaited = {};
    routine.promise().wait = nullptr;
    routine.resume();
    // No wait means that the routine has finished or now awaits another; the next round then picks
    // the awaiting or the awaited one.
    waiting = routine.promise().wait != nullptr;
  }
  _entries[index].executing = false;
  // Must come before End, which destroys the coroutine and with it the error in its promise.
  if (outermost.promise().error) ReportUnlessCancelled(owner, outermost.promise().error);
  if (!waiting || _entries[index].ended) End(index);
}

void Scheduler::End(std::size_t index) {
  Entry& entry = _entries[index];
  entry.ended = true;
  if (entry.executing) return;  // Run destroys it when it comes back.
  const Routine destroyed = std::move(entry.routine);
}

}  // namespace clamber
