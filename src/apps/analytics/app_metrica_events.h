// The sink of the app-metrics service. It takes no reports: that service gets its events directly,
// through SendAppMetric, and would otherwise count them twice.
#pragma once

#include "apps/analytics/event_sink.h"

namespace clamber::apps {

class AppMetricaEvents final : public IEvent {
 public:
  void CustomEvent(std::string_view, float) override {}
  void SessionEvent(std::string_view, SessionStatue) override {}
  void ProgressEvent(ProgressionStatus, std::string_view, int) override {}
  void ErrorEvent(ErrorSeverity, std::string_view) override {}
  void IAPEvent(std::string_view, float) override {}
  void AdEvent(AdType, std::string_view) override {}
};

}  // namespace clamber::apps
