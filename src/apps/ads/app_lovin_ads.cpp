/*
 * Adapts the mediation service to IADS. The constructor subscribes to the service's start and then
 * starts it; once it is up, the banner is created and the ad events are wired. Show calls store
 * the caller's callback and pass the request on, and the service's later events run that callback,
 * load the next ad and send a status metric. Loads, shows and availability checks depend on both
 * the switch of that kind and a console variable. Paid revenue takes a separate path to two
 * analytics services.
 */
#include "apps/ads/app_lovin_ads.h"

#include <algorithm>
#include <limits>

#include "apps/analytics/firebase_events.h"
#include "apps/console/console_variables.h"
#include "platform/core/log.h"
#include "platform/services/app_metrics.h"
#include "platform/services/game_analytics.h"
#include "platform/services/mobile_analytics.h"

namespace clamber::apps {
namespace {

constexpr std::string_view kCurrency = "USD";
/// A business event takes a whole number, and one ad earns a fraction of a cent.
constexpr double kAmountPerDollar = 100'000;

IAdMediation& Sdk() { return Services::Get<IAdMediation>(); }

bool Allowed(bool use) { return use && ConsoleVariables::showADS; }

/// Asks for an ad if one is wanted and there is none.
bool ReadyOrLoad(IFullScreenAd& ad, const std::string& adUnit, bool use) {
  // A refused kind is neither loaded nor asked about.
  if (!Allowed(use)) return false;
  if (!ad.IsReady(adUnit)) ad.Load(adUnit);
  // Asked again so that an ad which Load makes ready at once already counts; otherwise a later
  // call finds it.
  return ad.IsReady(adUnit);
}

}  // namespace

AppLovinADS::AppLovinADS(const std::string& key, AdUnits units, AdSwitches switches)
    : IADS(switches), _units(std::move(units)) {
  // Runs last because the start-up handler reads the switches and _units, which have to be set by
  // then.
  Intialize(key);
}

void AppLovinADS::Intialize(const std::string& key) {
  // Subscribed before Initialize, so the event is caught even if it is raised during that call.
  // The handler uses `this`, so the provider must not go away while the subscription lives.
  _initialized = Sdk().onInitialized.Subscribe([this](const AdSdkConfiguration&) {
    CreateBanner();
    SubscribeEvents();
  });
  Sdk().Initialize(key, _units);
  if (ConsoleVariables::showADSDebug) Sdk().ShowMediationDebugger();
}

void AppLovinADS::On(Event<const AdInfo&>& event, std::function<void(const AdInfo&)> handler) {
  // The subscription is kept in the vector, which owns all the ad-event handlers together.
  _adEvents.push_back(event.Subscribe(std::move(handler)));
}

void AppLovinADS::SubscribeEvents() {
  using enum ADSType;
  using enum EventADSType;
  IFullScreenAd& inter = Sdk().interstitial();
  IFullScreenAd& video = Sdk().rewarded();
  // Starts from an empty list, so a repeated start-up event doesn't pile up a second set of
  // subscriptions here.
  _adEvents.clear();

  // For an interstitial the facade has already reported "start" by now, so a failed display adds a
  // "fail" to the same event name.
  On(inter.onDisplayFailed, [this](const AdInfo& ad) {
    LoadInterstitial();
    EventStatue(video_ads_started, interstitial, ad.placement, "fail");
  });
  On(inter.onClicked, [this](const AdInfo& ad) {
    EventStatue(video_ads_watch, interstitial, ad.placement, "clicked");
  });
  On(inter.onHidden, [this](const AdInfo& ad) {
    // The caller's callback comes before the next load and the status event. It may be empty,
    // hence the test.
    if (_onClosedInterstitial) _onClosedInterstitial();
    LoadInterstitial();
    EventStatue(video_ads_watch, interstitial, ad.placement, "watched");
  });

  On(video.onDisplayFailed, [this](const AdInfo& ad) {
    LoadRewardedVideo();
    EventStatue(video_ads_started, rewarded, ad.placement, "fail");
  });
  // Hiding a video only loads the next one. The reward hangs on onRewardReceived alone, so a video
  // closed before its end pays nothing.
  On(video.onHidden, [this](const AdInfo&) { LoadRewardedVideo(); });
  On(video.onRewardReceived, [this](const AdInfo& ad) {
    if (_onCompletedRewardsVideo) _onCompletedRewardsVideo();
    EventStatue(video_ads_watch, rewarded, ad.placement, "watched");
  });
  On(video.onClicked,
     [this](const AdInfo& ad) { EventStatue(video_ads_watch, rewarded, ad.placement, "clicked"); });

  // One static handler serves all three kinds; it needs no state of the provider.
  On(video.onRevenuePaid, OnAdRevenuePaidEvent);
  On(inter.onRevenuePaid, OnAdRevenuePaidEvent);
  On(Sdk().banner().onRevenuePaid, OnAdRevenuePaidEvent);
}

void AppLovinADS::CreateBanner() {
  // Runs when the service is up and goes by the switches as they stand at that moment.
  if (!Allowed(useBanner())) return;
  IBannerAd& banner = Sdk().banner();
  banner.Create(_units.banner);
  banner.SetExtraParameter(_units.banner, "adaptive_banner", "false");
  banner.SetBackgroundColor(_units.banner, kWhite);
}

bool AppLovinADS::DisplayBanner() {
  if (!Allowed(useBanner())) return false;
  Sdk().banner().Show(_units.banner);
  return true;
}

// Hiding and destroying ignore the switches, so a banner that was shown before they were turned
// off can still be removed.
void AppLovinADS::HideBanner() { Sdk().banner().Hide(_units.banner); }

bool AppLovinADS::DestroyBanner() {
  Sdk().banner().Destroy(_units.banner);
  return true;
}

void AppLovinADS::LoadInterstitial() {
  if (Allowed(useInterstitial())) Sdk().interstitial().Load(_units.interstitial);
}

bool AppLovinADS::IsInterstitialAvailable() {
  return ReadyOrLoad(Sdk().interstitial(), _units.interstitial, useInterstitial());
}

bool AppLovinADS::ShowInterstitial(std::string_view placementName, Action onClose) {
  // The check also asks for a load, so a refusal here prepares the ad for a later try. The stored
  // callback stays as it was.
  if (!IsInterstitialAvailable()) return false;
  // Stored before Show, so it is in place for whatever event the show raises.
  _onClosedInterstitial = std::move(onClose);
  Sdk().interstitial().Show(_units.interstitial, std::string(placementName));
  return true;
}

void AppLovinADS::LoadRewardedVideo() {
  if (Allowed(useRewardedVideo())) Sdk().rewarded().Load(_units.rewarded);
}

bool AppLovinADS::IsRewardedideoAvailable() {
  return ReadyOrLoad(Sdk().rewarded(), _units.rewarded, useRewardedVideo());
}

// The last parameter is unnamed because the close callback is not used.
bool AppLovinADS::ShowRewardedVideo(std::string_view placementName, Action onCompleted, Action) {
  if (!IsRewardedideoAvailable()) return false;
  _onCompletedRewardsVideo = std::move(onCompleted);
  Sdk().rewarded().Show(_units.rewarded, std::string(placementName));
  return true;
}

void AppLovinADS::EventStatue(EventADSType eventADSType, ADSType adsType,
                              std::string_view placement, std::string_view result) {
  // The event type becomes the metric's name and the rest its parameters. The connection goes out
  // as a number, 1 for online and 0 for offline.
  SendAppMetric(NameOf(eventADSType), {{"ad_type", NameOf(adsType)},
                                       {"placement", placement},
                                       {"result", result},
                                       {"connection", Sdk().isOnline() ? 1 : 0}});
}

void AppLovinADS::OnAdRevenuePaidEvent(const AdInfo& adInfo) {
  if (!(adInfo.revenue > 0)) return;  // Put this way to leave out NaN too.
  // Here the value is the revenue in dollars, unscaled; only the business event below needs a
  // whole number.
  FirebaseEvents::LogEvent(IMobileAnalytics::kPurchaseEvent,
                           {{"adUnitIdentifier", adInfo.adUnitIdentifier},
                            {"currency", kCurrency},
                            {"networkName", adInfo.networkName},
                            {"value", adInfo.revenue},
                            {"location", Sdk().configuration().countryCode}});
  Log::Info("EventPurchase is sent, adInfo.AdUnitIdentifier: {}", adInfo.adUnitIdentifier);

  // $0.0123456 becomes 1234.56, which the cast cuts to 1234. The cap comes before the cast because
  // converting a double beyond the int range is undefined behaviour.
  const double amount =
      std::min<double>(adInfo.revenue * kAmountPerDollar, std::numeric_limits<int>::max());
  Services::Get<IGameAnalytics>().BusinessEvent({.currency = kCurrency,
                                                 .amount = static_cast<int>(amount),
                                                 .itemType = "ADS",
                                                 .itemId = adInfo.adUnitIdentifier,
                                                 .cartType = "Standard"});
}

}  // namespace clamber::apps
