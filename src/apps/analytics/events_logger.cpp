/*
 * Keeps the registered sinks and the names of the open sessions in per-run state, and sends every
 * report through FanOut. Sessions take one step more: SessionEvent updates the list of open names
 * before it reports, and CompleteAllSessions uses that list to close whatever is left.
 */
#include "apps/analytics/events_logger.h"

#include <algorithm>
#include <string>

#include "apps/exceptions.h"
#include "platform/core/run.h"

namespace clamber::apps {
namespace {

struct LoggerState {
  std::vector<std::shared_ptr<IEvent>> eventLoggers;  // Oldest first.
  std::vector<std::string> activeStatues;
};

LoggerState& State() { return PerRun<LoggerState>(); }

// Calls one IEvent method, given as a member pointer, on each sink with the same arguments. The
// reverse iterators point into the live vector, so a push_back or clear from inside a sink could
// leave them dangling.
template <class Report, class... Args>
void FanOut(Report report, Args... args) {
  const auto& sinks = State().eventLoggers;
  std::for_each(sinks.rbegin(), sinks.rend(), [&](const auto& sink) { (*sink.*report)(args...); });
}

}  // namespace

void EventsLogger::AddEvent(std::shared_ptr<IEvent> eventLogger) {
  if (!eventLogger) throw ArgumentNullError("eventLogger");
  State().eventLoggers.push_back(std::move(eventLogger));
}

void EventsLogger::AddEvents(const std::vector<std::shared_ptr<IEvent>>& eventLoggers) {
  for (const auto& eventLogger : eventLoggers) {
    // Tested here as well as in AddEvent so that a bad list gets its own exception type.
    if (!eventLogger) throw ArrayHasObjectNullException("One of objects in array has null value.");
    AddEvent(eventLogger);
  }
}

// Open sessions stay listed; only the sinks go.
void EventsLogger::ClearEvents() { State().eventLoggers.clear(); }

int EventsLogger::totalLoggers() { return static_cast<int>(State().eventLoggers.size()); }

void EventsLogger::CustomEvent(std::string_view eventName, float value) {
  FanOut(&IEvent::CustomEvent, eventName, value);
}

void EventsLogger::ProgressEvent(ProgressionStatus status, std::string_view progression,
                                 int score) {
  FanOut(&IEvent::ProgressEvent, status, progression, score);
}

void EventsLogger::ErrorEvent(ErrorSeverity severity, std::string_view message) {
  FanOut(&IEvent::ErrorEvent, severity, message);
}

void EventsLogger::IAPEvent(std::string_view productIAPID, float value) {
  FanOut(&IEvent::IAPEvent, productIAPID, value);
}

void EventsLogger::AdEvent(AdType adType, std::string_view placementName) {
  FanOut(&IEvent::AdEvent, adType, placementName);
}

void EventsLogger::SessionEvent(std::string_view sessionName, SessionStatue statue) {
  auto& open = State().activeStatues;
  // A name started twice is stored twice, and each completion removes one entry. Completing a name
  // that is not open changes nothing here but is still reported.
  if (statue == SessionStatue::Started) {
    open.emplace_back(sessionName);
  } else if (const auto first = std::find(open.begin(), open.end(), sessionName);
             first != open.end()) {
    open.erase(first);
  }
  FanOut(&IEvent::SessionEvent, sessionName, statue);
}

void EventsLogger::CompleteAllSessions() {
  auto& open = State().activeStatues;
  for (const std::string_view name : open) {
    // Goes straight to FanOut, because SessionEvent would erase from the list while it is being
    // walked.
    FanOut(&IEvent::SessionEvent, name, SessionStatue::Completed);
  }
  // Must wait until the loop ends, since each name is a view of a string in this list.
  open.clear();
}

}  // namespace clamber::apps
