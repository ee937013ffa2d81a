// The mobile-analytics service: named events with typed parameters, usable once it has checked
// that the device has what it needs.
#pragma once

#include <functional>
#include <string_view>

#include "platform/services/event_params.h"

namespace clamber {

class IMobileAnalytics {
 public:
  /// The service's standard name for an event that brought in money.
  static constexpr std::string_view kPurchaseEvent = "purchase";

  virtual ~IMobileAnalytics() = default;

  /// `onChecked` learns whether the service can be used. It may be called on any thread.
  virtual void CheckDependencies(std::function<void(bool available)> onChecked) = 0;
  virtual void LogEvent(std::string_view name, const EventParams& params) = 0;
};

}  // namespace clamber
