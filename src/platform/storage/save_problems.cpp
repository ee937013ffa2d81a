/*
 * Static calls share one PerRun instance, where the reports and the unreadable paths are separate:
 * marking a path reports nothing.
 */
#include "platform/storage/save_problems.h"

#include <utility>

#include "platform/core/run.h"

namespace clamber {

void SaveProblems::Report(std::string path, SaveProblem problem) {
  PerRun<SaveProblems>()._waiting.push_back({std::move(path), problem});
}

std::vector<SaveProblemReport> SaveProblems::Take() {
  // Leaves an empty list behind, so no report is handed out twice.
  return std::exchange(PerRun<SaveProblems>()._waiting, {});
}

bool SaveProblems::AnyWaiting() { return !PerRun<SaveProblems>()._waiting.empty(); }

void SaveProblems::MarkUnreadable(std::string path) {
  PerRun<SaveProblems>()._unreadable.insert(std::move(path));
}

bool SaveProblems::IsUnreadable(std::string_view path) {
  return PerRun<SaveProblems>()._unreadable.contains(path);
}

}  // namespace clamber
