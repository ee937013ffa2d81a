// The mobile-analytics service behind a guard: events are dropped until it has found itself usable.
#pragma once

#include <string>
#include <string_view>

#include "platform/services/event_params.h"

namespace clamber::apps {

class FirebaseEvents {
 public:
  /// Starts the service's dependency check, which may finish on another thread.
  static void Initialize();
  static bool isInited();

  static void LogEvent(std::string_view eventName, const EventParams& parameters = {});
  static void LogEvent(std::string_view eventName, std::string parameter, float value);
};

}  // namespace clamber::apps
