// Runs the started routines. Private to the platform: the game starts them through Component.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/routine.h"

namespace clamber {

class Scheduler {
 public:
  enum class Kind {
    Routine,      ///< Ends when its owner is deactivated or destroyed.
    DelayedCall,  ///< Ends when its owner is destroyed.
    Task,         ///< Is cancelled by its token, or when its owner is destroyed.
  };

  /// Runs `routine` up to its first wait.
  RoutineHandle Start(const Object& owner, Routine routine, Kind kind,
                      CancellationToken token = {});

  /// Resumes, in the order they were started, the routines whose wait ends at `point`.
  void Resume(ResumePoint point);

  [[nodiscard]] bool IsRunning(std::uint64_t id) const;
  void Stop(std::uint64_t id);
  void StopAll(const Object& owner, Kind kind);

  /// Ends all that `owner` started. Its tasks first get the chance to catch their cancellation.
  void Release(const Object& owner);

 private:
  struct Entry {
    std::uint64_t id;
    Routine routine;
    Ref<const Object> owner;
    Kind kind;
    CancellationToken token;
    bool executing = false;
    bool ended = false;
  };

  /// The innermost awaited routine, or none if an object that one of them runs on is gone.
  static Routine::Coroutine Innermost(const Entry& entry);

  // Entries go by index, because running one may add others.
  [[nodiscard]] std::size_t IndexOf(std::uint64_t id) const;
  void ResumeIfDue(std::size_t index, ResumePoint point);
  void Cancel(std::size_t index);
  void Run(std::size_t index);
  void End(std::size_t index);

  std::vector<Entry> _entries;  ///< In order of id.
  std::uint64_t _lastId = 0;
};

}  // namespace clamber
