/*
 * Writes each analytics report to the log as one info line, with enum values spelled out through
 * NameOf. Event, session, progression and product names pass through WithSlashes first, while
 * error messages and ad placements are logged as they come.
 */
#include "apps/analytics/events_debug.h"

#include <algorithm>

#include "platform/core/log.h"

namespace clamber::apps {
namespace {

// Works on a copy, since a string_view cannot be written through. "Shop:Skins:Open" becomes
// "Shop/Skins/Open".
std::string WithSlashes(std::string_view name) {
  std::string path(name);
  std::replace(path.begin(), path.end(), ':', '/');
  return path;
}

}  // namespace

// The constructor calls this, so the line appears once for each sink created. It sets up nothing
// that the report methods rely on.
void EventsDebug::Initialize() { Log::Info("Events is initialized"); }

void EventsDebug::CustomEvent(std::string_view eventName, float value) {
  Log::Info("Design-Event, Event name: {}, value: {}", WithSlashes(eventName), value);
}

void EventsDebug::SessionEvent(std::string_view sessionName, SessionStatue statue) {
  Log::Info("Session-Event, session name: {}, statue: {}", WithSlashes(sessionName),
            NameOf(statue));
}

void EventsDebug::ProgressEvent(ProgressionStatus status, std::string_view progression, int score) {
  Log::Info("Progress-Event, ProgressionStatus: {}, progression: {}, score: {}", NameOf(status),
            WithSlashes(progression), score);
}

void EventsDebug::ErrorEvent(ErrorSeverity severity, std::string_view message) {
  Log::Info("Error-Event, Severity: {}, message: {}", NameOf(severity), message);
}

void EventsDebug::IAPEvent(std::string_view productIAPID, float price) {
  Log::Info("IAP-Event, productIAPID: {}, price: {}", WithSlashes(productIAPID), price);
}

void EventsDebug::AdEvent(AdType adType, std::string_view placementName) {
  Log::Info("Ads-Event, Type: {}, Placement: {}", NameOf(adType), placementName);
}

}  // namespace clamber::apps
