// Starts the social-network service and tells it that the app was opened.
#pragma once

#include <optional>

#include "apps/application.h"
#include "platform/core/run.h"

namespace clamber::apps {

class FacebookApp final : public IApplication {
 public:
  FacebookApp();

  /// Whether tracking was expressly allowed.
  static bool isTrackingEnable() { return _isTrackingEnable.value_or(false); }
  /// A choice made before the service is up is passed on when it is.
  static void SetTrackingEnable(bool enable);

 private:
  static void CallEvents();

  static inline bool _isInited = false;
  static inline std::optional<bool> _isTrackingEnable;
  static inline const ResetEachRun kReset{_isInited, _isTrackingEnable};
};

}  // namespace clamber::apps
