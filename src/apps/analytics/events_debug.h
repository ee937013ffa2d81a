// The sink that writes one line to the log for each report.
#pragma once

#include "apps/analytics/event_sink.h"

namespace clamber::apps {

class EventsDebug final : public IEvent {
 public:
  EventsDebug() { Initialize(); }

  static void Initialize();

  void CustomEvent(std::string_view eventName, float value) override;
  void SessionEvent(std::string_view sessionName, SessionStatue statue) override;
  void ProgressEvent(ProgressionStatus status, std::string_view progression, int score) override;
  void ErrorEvent(ErrorSeverity severity, std::string_view message) override;
  void IAPEvent(std::string_view productIAPID, float price) override;
  void AdEvent(AdType adType, std::string_view placementName) override;
};

}  // namespace clamber::apps
