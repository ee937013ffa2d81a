/*
 * Turns game moments into interstitials. OnCreate restores the saved count of each rule, OnStart
 * picks the spacing from the player's level, and AdsEventDone then counts a moment and tries to
 * show an ad through ADSManager. The time of the last shown ad lives in PlayerData and is shared
 * by all the rules, so one rule's ad holds back the others. An optional routine polls until both
 * kinds of ad are ready.
 */
#include "apps/ads/ads_manager.h"

#include <string>

#include "apps/ads/ads_facade.h"
#include "common/levels/levels_data.h"
#include "common/player_data.h"
#include "engine/injection/di_container.h"
#include "engine/utilities/saturating_add.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/storage/preferences.h"

namespace clamber::apps {
namespace {

// A newcomer is left in peace.
constexpr int kFirstLevelWithAds = 2;
constexpr float kNewcomerInterval = 3600;
constexpr float kUsualInterval = 25;

constexpr float kCheckPeriod = 1;

// The key is the rule's position: the first rule is saved under "interAds0".
std::string CountKey(std::size_t rule) { return "interAds" + std::to_string(rule); }

}  // namespace

bool InterAds::Show() const {
  // The spacing is tested first, so a request that comes too soon never reaches the facade and
  // sends no availability event. With the last ad at 100 and an interval of 25, the rule is
  // refused until 125.
  if (Time::realNow() < PlayerData::lastTimeShowAds + AdsManager::showInterval) return false;
  if (!ADSManager::ShowInterstitial(NameOf(adsEvent))) return false;
  PlayerData::lastTimeShowAds = Time::realNow();
  return true;
}

void AdsManager::OnCreate() {
  PlayerData::adsManager = this;
  _startTime = Time::realNow();
  for (std::size_t i = 0; i < config.interAds.size(); ++i) {
    // The saved count replaces whatever the configuration holds.
    config.interAds[i].eventsDone = Preferences::GetInt(CountKey(i));
  }
}

void AdsManager::OnStart() {
  const int playerLevel = DIContainer::GetAsSingle<ILevelsData>()->playerLevel();
  // Level 1 gets 3600 seconds and level 2 gets 25. The level is read once, here.
  showInterval = playerLevel < kFirstLevelWithAds ? kNewcomerInterval : kUsualInterval;
  if (config.forceLoadAds) StartRoutine(CheckADSReadyRoutine());
}

// Several rules may wait for the same moment, and each of them counts it.
void AdsManager::AdsEventDone(AdsEvent adsEvent) {
  for (std::size_t i = 0; i < config.interAds.size(); ++i) {
    InterAds& rule = config.interAds[i];
    if (rule.adsEvent != adsEvent) continue;
    const auto setCount = [&rule, i](int count) {
      rule.eventsDone = count;
      Preferences::SetInt(CountKey(i), count);
    };
    // Saved before the ad, so that the moment counts even if showing it goes wrong.
    setCount(SaturatingAdd(rule.eventsDone, 1));
    // Tested with >= because a refused ad leaves the count standing: a rule that needs 3 and is
    // refused at 3 tries again at 4. Only a shown ad sets it back to 0.
    if (rule.eventsDone >= rule.eventsNeed && rule.Show()) setCount(0);
  }
}

// Asking whether an ad is ready is what makes the provider load one.
Routine AdsManager::CheckADSReadyRoutine() {
  while (!ADSManager::isInited()) co_await RealSeconds(kCheckPeriod);
  LogReadiness("SDK Itined");

  bool interReady = false;
  bool rewardReady = false;
  // Each pass checks the two kinds a period apart. Once a kind was ready it isn't asked about
  // again.
  while (!interReady || !rewardReady) {
    co_await RealSeconds(kCheckPeriod);
    if (!interReady && ADSManager::AllowShowInterstitial()) {
      interReady = true;
      LogReadiness("Inter ready");
    }
    co_await RealSeconds(kCheckPeriod);
    if (!rewardReady && ADSManager::AllowShowRewardedVideo()) {
      rewardReady = true;
      LogReadiness("Reward ready");
    }
  }
  LogReadiness("All ADS ready");
}

void AdsManager::LogReadiness(std::string_view what) const {
  if (!config.debugMode) return;
  // The time runs from OnCreate and is cut to whole seconds, so 3.9 is logged as 3.
  Log::Info("{} after {} sec", what, static_cast<int>(Time::realNow() - _startTime));
}

}  // namespace clamber::apps
