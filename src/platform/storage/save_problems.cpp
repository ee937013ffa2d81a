#include "platform/storage/save_problems.h"

#include <utility>

#include "platform/core/run.h"

namespace clamber {

void SaveProblems::Report(std::string path, SaveProblem problem) {
  PerRun<SaveProblems>()._waiting.push_back({std::move(path), problem});
}

std::vector<SaveProblemReport> SaveProblems::Take() {
  return std::exchange(PerRun<SaveProblems>()._waiting, {});
}

bool SaveProblems::AnyWaiting() { return !PerRun<SaveProblems>()._waiting.empty(); }

void SaveProblems::MarkUnreadable(std::string path) {
  PerRun<SaveProblems>()._unreadable.insert(std::move(path));
}

bool SaveProblems::IsUnreadable(std::string_view path) {
  return PerRun<SaveProblems>()._unreadable.contains(path);
}

bool SaveProblems::MarkBlocked(std::string path) {
  return PerRun<SaveProblems>()._blocked.insert(std::move(path)).second;
}

void SaveProblems::MarkSaved(std::string_view path) {
  std::set<std::string, std::less<>>& blocked = PerRun<SaveProblems>()._blocked;
  if (const auto found = blocked.find(path); found != blocked.end()) blocked.erase(found);
}

}  // namespace clamber
