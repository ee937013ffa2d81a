// The one place the game reports to. It hands every report to each registered sink, the newest
// first. An exception from a sink ends the report and reaches the caller.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "apps/analytics/event_sink.h"

namespace clamber::apps {

class EventsLogger {
 public:
  /// No sink may be added or removed from inside a report.
  static void AddEvent(std::shared_ptr<IEvent> eventLogger);
  /// Stops with an error at a null entry; the ones before it stay registered.
  static void AddEvents(const std::vector<std::shared_ptr<IEvent>>& eventLoggers);
  static void ClearEvents();

  static bool isHasLoggers() { return totalLoggers() > 0; }
  static int totalLoggers();

  static void CustomEvent(std::string_view eventName, float value);
  static void ProgressEvent(ProgressionStatus status, std::string_view progression, int score);
  static void ErrorEvent(ErrorSeverity severity, std::string_view message);
  static void IAPEvent(std::string_view productIAPID, float value);
  static void AdEvent(AdType adType, std::string_view placementName);

  static void SessionEvent(std::string_view sessionName, SessionStatue statue);
  /// Reports every session that is still open as completed, in the order they were started.
  static void CompleteAllSessions();
};

}  // namespace clamber::apps
