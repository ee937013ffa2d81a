// What the two development providers share: their lines in the log. Neither needs the ad service;
// a developer binds one to the facade in place of the adapter.
#pragma once

#include "apps/ads/ad_provider.h"
#include "platform/core/log.h"

namespace clamber::apps {

class LoggingADS : public IADS {
 public:
  using IADS::IADS;

  void EventStatue(EventADSType eventADSType, ADSType adsType, std::string_view placement,
                   std::string_view result) final {
    Log::Info("{}ADS: {}, Placement: {}Result: {}", NameOf(eventADSType), NameOf(adsType),
              placement, result);
  }

 protected:
  static void LogInitialized() { Log::Info("The ads are initialized."); }
  static void LogLoaded(std::string_view kind) { Log::Info("The {} ad is Loaded.", kind); }
};

}  // namespace clamber::apps
