/*
 * Allocates coroutine frames and decides when the timed waits end. Each wait notes the frame and,
 * if it has a duration, its end time at construction; IsOver compares these with the current
 * values whenever it is asked.
 */
#include "platform/scene/routine.h"

#include <memory_resource>

#include "platform/core/run.h"
#include "platform/core/time.h"
#include "platform/scene/scheduler.h"

namespace clamber {
namespace {

std::pmr::memory_resource& FramePool() {
#ifdef __SANITIZE_ADDRESS__
  return *std::pmr::new_delete_resource();  // A pool would hide a use after free.
#else
  // Takes no lock, so frames must be allocated and freed on one thread at a time.
  static std::pmr::unsynchronized_pool_resource pool;
  return pool;
#endif
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return FramePool().allocate(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
  FramePool().deallocate(frame, size);
}

bool RoutineHandle::running() const { return PerRun<Scheduler>().IsRunning(_id); }
void RoutineHandle::Stop() const { PerRun<Scheduler>().Stop(_id); }

NextFrame::NextFrame() : Wait(ResumePoint::AfterUpdate), _frame(Time::frame()) {}
bool NextFrame::IsOver() { return Time::frame() > _frame; }

Seconds::Seconds(float seconds, ResumePoint point)
    : Wait(point), _end(Time::now() + seconds), _frame(Time::frame()) {}
// The frame test makes even Seconds(0) wait for a later frame.
bool Seconds::IsOver() { return Time::frame() > _frame && Time::now() >= _end; }

RealSeconds::RealSeconds(float seconds)
    : Wait(ResumePoint::AfterUpdate), _end(Time::realNow() + seconds), _frame(Time::frame()) {}
bool RealSeconds::IsOver() { return Time::frame() > _frame && Time::realNow() >= _end; }

}  // namespace clamber
