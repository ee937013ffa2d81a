#include "platform/core/run.h"

#include <vector>

namespace clamber {
namespace {

struct Registry {
  std::vector<void (*)()> cleanUps;
  std::vector<std::function<void()>> resets;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void detail::AtEndOfThisRun(void (*cleanUp)()) { TheRegistry().cleanUps.push_back(cleanUp); }

void detail::AtEndOfEveryRun(std::function<void()> reset) {
  TheRegistry().resets.push_back(std::move(reset));
}

void EndRun() {
  Registry& registry = TheRegistry();
  // A destructor may bring another instance back, which then joins the end of the list.
  while (!registry.cleanUps.empty()) {
    const auto cleanUp = registry.cleanUps.back();
    registry.cleanUps.pop_back();
    cleanUp();
  }
  for (const auto& reset : registry.resets) reset();
}

}  // namespace clamber
