// The app-metrics service: named events with parameters, held in a buffer until it is sent.
#pragma once

#include <string_view>

#include "platform/core/services.h"
#include "platform/services/event_params.h"

namespace clamber {

class IAppMetrics {
 public:
  virtual ~IAppMetrics() = default;

  virtual void ReportEvent(std::string_view name, const EventParams& params) = 0;
  virtual void SendEventsBuffer() = 0;
};

/// Reports an event and sends it at once, so that it is not lost if the player quits.
inline void SendAppMetric(std::string_view name, const EventParams& params) {
  auto& metrics = Services::Get<IAppMetrics>();
  metrics.ReportEvent(name, params);
  metrics.SendEventsBuffer();
}

}  // namespace clamber
