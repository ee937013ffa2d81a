// Which outside services a build starts, and the keys and addresses that go with them.
#pragma once

#include <string>
#include <string_view>

#include "apps/ads/ad_provider.h"
#include "platform/assets/assets.h"
#include "platform/services/ad_mediation.h"

namespace clamber::apps {

struct ADSInfo {
  AdSwitches switches;
  float showInterstitialEvery = 45;  ///< Seconds between automatic interstitials.
};

class AppsSettings final : public DataAsset {
 public:
  static constexpr std::string_view kName = "AppsSettings";

  struct Config {
    bool autoInitialize = true;  ///< Start the services after the first scene, even if unasked.
    bool integrateFacebook = true;
    bool integrateADS = false;
    ADSInfo adsInfo;
    std::string androidKey = "Entry Android Key";  ///< Of the ad service. Never log it.
    AdUnits adUnits;
    bool integrateGameAnalytics = true;
    bool debugMode = true;  ///< Write every analytics report to the log.
    std::string privacyPolicyUrl;
    std::string storePageUrl;
  } config;

  /// The run's settings, which have to be there.
  static const Config& Get() { return Assets::Get<AppsSettings>(kName).config; }
};

}  // namespace clamber::apps
