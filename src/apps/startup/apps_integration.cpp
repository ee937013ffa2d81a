/*
 * Starts the services that the settings switch on and keeps them in per-run state. Start creates a
 * service and records it; the ones that take reports are also given to EventsLogger, and the ad
 * provider to ADSManager, which then share them. The saved no-ads switch acts in two places:
 * StartAds reads it at start-up, and RemoveADS applies it to ads that are already running.
 */
#include "apps/startup/apps_integration.h"

#include <memory>
#include <vector>

#include "apps/ads/ads_facade.h"
#include "apps/ads/app_lovin_ads.h"
#include "apps/analytics/events_debug.h"
#include "apps/analytics/events_logger.h"
#include "apps/analytics/facebook_app.h"
#include "apps/analytics/firebase_events.h"
#include "apps/analytics/game_analytics_events.h"
#include "apps/startup/apps_settings.h"
#include "engine/saving/field_key.h"
#include "platform/core/log.h"

namespace clamber::apps {
namespace {

struct Integrations {
  std::vector<std::shared_ptr<IApplication>> applications;  // In the order they were started.
  bool isInited = false;
  bool hasAdService = false;
  FieldKey<bool> adsIsBaught{"noads", "SDK"};
};

Integrations& State() { return PerRun<Integrations>(); }

template <class Application, class... Args>
std::shared_ptr<Application> Start(Args&&... args) {
  auto application = std::make_shared<Application>(std::forward<Args>(args)...);
  State().applications.push_back(application);
  return application;
}

const AppsSettings::Config& Require(const AppsSettings* settings) {
  // AutoInitialize comes through here too, so a missing asset is an error even before
  // autoInitialize can be read.
  if (settings == nullptr) throw NullReferenceError("AppsSettings not found in resource folder!");
  return settings->config;
}

void StartAds(const AppsSettings::Config& config) {
  // A copy, because the settings are const: a purchase turns banners and interstitials off for
  // this start without touching the asset.
  AdSwitches switches = config.adsInfo.switches;
  if (AppsIntegration::ADSIsBaught()) switches.useBanner = switches.useInterstitial = false;
  ADSManager::Initialize(Start<AppLovinADS>(config.androidKey, config.adUnits, switches), true,
                         config.adsInfo.showInterstitialEvery);
  // Reached only if the provider was created and handed over without an exception.
  State().hasAdService = true;
}

}  // namespace

void AppsIntegration::Initialize() { Initialize(Assets::Find<AppsSettings>(AppsSettings::kName)); }

void AppsIntegration::AutoInitialize() {
  const auto* settings = Assets::Find<AppsSettings>(AppsSettings::kName);
  if (Require(settings).autoInitialize) Initialize(settings);
}

void AppsIntegration::Initialize(const AppsSettings* settings) {
  // Tested before the settings are, so a repeated call returns quietly even with a null pointer.
  if (State().isInited) return;
  const AppsSettings::Config& config = Require(settings);

  if (config.integrateFacebook) Start<FacebookApp>();
  if (config.integrateADS) StartAds(config);
  if (config.integrateGameAnalytics) EventsLogger::AddEvent(Start<GameAnalyticsEvents>());
  // Added after game analytics, and EventsLogger goes newest first, so a report is logged before
  // it is sent to that service.
  if (config.debugMode) EventsLogger::AddEvent(Start<EventsDebug>());
  // Has no switch in the settings and is not an IApplication, so it is started every time and is
  // not in the list.
  FirebaseEvents::Initialize();

  // Set last, so that a start-up cut short by an exception does not count as done.
  State().isInited = true;
  Log::Info("The apps is initialized...");
}

bool AppsIntegration::hasAdService() { return State().hasAdService; }

bool AppsIntegration::ADSIsBaught() { return State().adsIsBaught.value(); }

void AppsIntegration::SetADSIsBaught(bool bought) { State().adsIsBaught.SetValue(bought); }

bool AppsIntegration::RemoveADS() {
  if (ADSIsBaught()) return false;
  // Saved before the running ads are dealt with, so a later StartAds finds the switch on even if a
  // call below throws.
  SetADSIsBaught(true);
  ADSManager::SetEnableInterstitial(false);
  ADSManager::SetEnableBanner(false);
  ADSManager::DestroyBanner();
  return true;
}

}  // namespace clamber::apps
