/*
 * Starts the service's dependency check and lets events through only once its callback has stored
 * true in the run's flag.
 */
#include "apps/analytics/firebase_events.h"

#include <atomic>
#include <memory>

#include "platform/core/services.h"
#include "platform/services/mobile_analytics.h"

namespace clamber::apps {
namespace {

/// The check shares the flag, because it may outlast the run that started it.
struct Readiness {
  // Atomic, because the check may store its answer on another thread while isInited() reads it.
  std::shared_ptr<std::atomic<bool>> flag = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace

void FirebaseEvents::Initialize() {
  Services::Get<IMobileAnalytics>().CheckDependencies(
      [flag = PerRun<Readiness>().flag](bool available) { flag->store(available); });
}

bool FirebaseEvents::isInited() { return PerRun<Readiness>().flag->load(); }

void FirebaseEvents::LogEvent(std::string_view eventName, const EventParams& parameters) {
  if (isInited()) Services::Get<IMobileAnalytics>().LogEvent(eventName, parameters);
}

void FirebaseEvents::LogEvent(std::string_view eventName, std::string parameter, float value) {
  LogEvent(eventName, {{std::move(parameter), value}});
}

}  // namespace clamber::apps
