// The game's ad provider: an adapter over the ad-mediation service. It loads on demand, turns the
// service's events into the facade's callbacks and into status events, and reports revenue.
#pragma once

#include <string>
#include <vector>

#include "apps/ads/ad_provider.h"
#include "platform/services/ad_mediation.h"

namespace clamber::apps {

class AppLovinADS final : public IADS {
 public:
  /// Starts the service.
  AppLovinADS(const std::string& key, AdUnits units, AdSwitches switches);

  void CreateBanner() override;
  bool DisplayBanner() override;
  void HideBanner() override;
  bool DestroyBanner() override;

  void LoadInterstitial() override;
  bool IsInterstitialAvailable() override;
  bool ShowInterstitial(std::string_view placementName, Action onClose) override;

  void LoadRewardedVideo() override;
  bool IsRewardedideoAvailable() override;
  /// A video that is closed early calls nothing.
  bool ShowRewardedVideo(std::string_view placementName, Action onCompleted, Action) override;

  void EventStatue(EventADSType eventADSType, ADSType adsType, std::string_view placement,
                   std::string_view result) override;

  static void OnAdRevenuePaidEvent(const AdInfo& adInfo);

 private:
  void Intialize(const std::string& key);
  void SubscribeEvents();
  void On(Event<const AdInfo&>& event, std::function<void(const AdInfo&)> handler);

  AdUnits _units;
  Action _onCompletedRewardsVideo;
  Action _onClosedInterstitial;
  Subscription _initialized;
  std::vector<Subscription> _adEvents;
};

}  // namespace clamber::apps
