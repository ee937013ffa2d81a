/*
 * Puts a set of static calls in front of one IADS provider, with the provider, the timer, the
 * placements and the pending reward held in one shared FacadeState. Initialize has to come first;
 * before it the queries answer false and the commands do nothing. A Show call checks the
 * placement, reports availability, stores what the callbacks will need and then hands over to the
 * provider. The provider later calls back into InterstitialAdClosed or OnRewardedVideoAdCompleted,
 * which read that stored state.
 */
#include "apps/ads/ads_facade.h"

#include <string>

#include "apps/ads/ad_provider.h"
#include "apps/ads/ads_error_screen.h"
#include "apps/analytics/events_logger.h"
#include "apps/exceptions.h"
#include "common/player_data.h"
#include "platform/core/callback.h"
#include "platform/core/time.h"

namespace clamber::apps {
namespace {

constexpr float kDefaultSpacing = 45;

struct FacadeState {
  std::shared_ptr<IADS> adsMaker;
  bool allowAutoInterstitial = false;
  float showInterstitialEvery = kDefaultSpacing;
  double lastTimerAds = 0;  // Real time of the start, then of the last automatic interstitial.
  std::string interstitialPlacement;
  std::string rewardVideoPlacement;
  // Kept next to the callback so that UnsubscribeOnRewarded can tell whose reward is pending.
  Ref<const Object> rewardOwner;
  Callback<> onCompletedReward;
};

FacadeState& State() { return PerRun<FacadeState>(); }

// Dereferences without a test, so a caller must have made sure of isInited() first, directly or
// through one of the enable or AllowShow checks.
IADS& Provider() { return *State().adsMaker; }

void RequirePlacement(std::string_view placementName) {
  if (placementName.empty()) throw ArgumentEmptryOrNullException();
}

/// Passes `available` on.
bool ReportAvailability(ADSType type, std::string_view placement, bool available) {
  // Without a provider there is nobody to report to, and the answer is no in any case.
  if (!ADSManager::isInited()) return false;
  Provider().EventStatue(EventADSType::video_ads_available, type, placement,
                         available ? "success" : "not_available");
  return available;
}

// The moment ends in a colon and the placement is glued on: "ADS:ShowInterstitial:" with "shop"
// gives "ADS:ShowInterstitial:shop".
void ReportMoment(std::string_view moment, std::string_view placement) {
  EventsLogger::CustomEvent(std::string(moment).append(placement), 1);
}

}  // namespace

void ADSManager::Initialize(std::shared_ptr<IADS> adsMaker, bool autoInterstitial,
                            float showInterstitialEvery) {
  if (isInited()) throw ReinitializedException("The Object is already intialized.");
  if (!adsMaker) throw ArgumentNullError("adsMaker");
  // Replaces the whole state, so the fields not named here go back to their defaults. A spacing of
  // zero or less turns automatic interstitials off, as otherwise each request would be due. The
  // timer starts now, so with a spacing of 45 the first automatic one can come 45 seconds after
  // this call.
  State() = {.adsMaker = std::move(adsMaker),
             .allowAutoInterstitial = autoInterstitial && showInterstitialEvery > 0,
             .showInterstitialEvery = showInterstitialEvery,
             .lastTimerAds = Time::realNow()};
}

bool ADSManager::isInited() { return State().adsMaker != nullptr; }
// Answers the default of 45 until Initialize has run.
float ADSManager::showInterstitialEvery() { return State().showInterstitialEvery; }

bool ADSManager::enableBanner() { return isInited() && Provider().useBanner(); }
bool ADSManager::enableInterstitial() { return isInited() && Provider().useInterstitial(); }
bool ADSManager::enableRewardedVideo() { return isInited() && Provider().useRewardedVideo(); }

void ADSManager::SetEnableBanner(bool enable) {
  // With no provider the choice is dropped, not remembered, so it has to be made after Initialize.
  if (isInited()) Provider().SetUseBanner(enable);
}

void ADSManager::SetEnableInterstitial(bool enable) {
  if (isInited()) Provider().SetUseInterstitial(enable);
}

void ADSManager::SetEnableRewardedVideo(bool enable) {
  if (isInited()) Provider().SetUseRewardedVideo(enable);
}

bool ADSManager::AllowShowBanner() { return enableBanner(); }

bool ADSManager::AllowShowInterstitial() {
  // The switch is tested first, so a kind that is off never prompts the provider to load.
  return enableInterstitial() && Provider().IsInterstitialAvailable();
}

bool ADSManager::AllowShowRewardedVideo() {
  return enableRewardedVideo() && Provider().IsRewardedideoAvailable();
}

bool ADSManager::DisplayBanner() {
  if (!AllowShowBanner()) return false;
  Provider().DisplayBanner();
  return true;
}

void ADSManager::HideBanner() {
  if (isInited()) Provider().HideBanner();
}

void ADSManager::DestroyBanner() {
  if (isInited()) Provider().DestroyBanner();
}

bool ADSManager::LoadInterstitial() {
  if (!AllowShowInterstitial()) return false;
  Provider().LoadInterstitial();
  return true;
}

bool ADSManager::LoadRewardedVideo() {
  if (!AllowShowRewardedVideo()) return false;
  Provider().LoadRewardedVideo();
  return true;
}

bool ADSManager::ShowInterstitial(std::string_view placementName) {
  RequirePlacement(placementName);
  constexpr ADSType kType = ADSType::interstitial;
  // The availability event goes out for a refusal too, as "not_available". A true answer also
  // proves that a provider is bound, which the calls below rely on.
  if (!ReportAvailability(kType, placementName, AllowShowInterstitial())) return false;

  // Stored before the provider is called, because the close callback gets no arguments and reads
  // the placement from here.
  State().interstitialPlacement = placementName;
  EventsLogger::AdEvent(AdType::Interstitial, placementName);
  ReportMoment("ADS:ShowInterstitial:", placementName);
  Provider().EventStatue(EventADSType::video_ads_started, kType, placementName, "start");
  return Provider().ShowInterstitial(placementName, InterstitialAdClosed);
}

bool ADSManager::AutoShowInterstitial(std::string_view placementName) {
  RequirePlacement(placementName);
  FacadeState& state = State();
  // Uses real time, so a paused game doesn't stretch the wait. With the last one at 100 and a
  // spacing of 45, the next is due from 145.
  const bool due = state.allowAutoInterstitial &&
                   Time::realNow() >= state.lastTimerAds + state.showInterstitialEvery;
  // The timer moves only when an ad was taken on, so a failed try can be repeated at once. An
  // interstitial shown directly through ShowInterstitial leaves this timer alone.
  if (!due || !ShowInterstitial(placementName)) return false;
  state.lastTimerAds = Time::realNow();
  return true;
}

bool ADSManager::ShowRewardedVideo(std::string_view placementName, const Object& owner,
                                   std::function<void()> onRewarded) {
  RequirePlacement(placementName);
  constexpr ADSType kType = ADSType::rewarded;
  if (!ReportAvailability(kType, placementName, AllowShowRewardedVideo())) {
    if (PlayerData::adsErrorScreen) PlayerData::adsErrorScreen->Show();
    return false;
  }

  FacadeState& state = State();
  // The owner, reward and placement are in place before the provider is called, so a callback
  // finds them whenever it comes. They replace those of an earlier request.
  state.rewardOwner = owner;
  state.onCompletedReward = Callback<>(owner, std::move(onRewarded));
  state.rewardVideoPlacement = placementName;
  ReportMoment("ADS:ShowRewardedVideo:", placementName);
  EventsLogger::AdEvent(AdType::RewardedVideo, placementName);
  // The empty last argument means that a video closed early reports nothing here and gives no
  // reward.
  const bool shown = Provider().ShowRewardedVideo(placementName, OnRewardedVideoAdCompleted, {});
  // Sent after the call, since the result depends on the provider's answer.
  Provider().EventStatue(EventADSType::video_ads_started, kType, placementName,
                         shown ? "start" : "fail");
  return shown;
}

void ADSManager::UnsubscribeOnRewarded(const Object& owner) {
  // Compares identity, so an owner whose request was replaced by a later one can't cancel the
  // newer owner's reward.
  if (State().rewardOwner.get() == &owner) State().onCompletedReward = {};
}

void ADSManager::InterstitialAdClosed() {
  // The exchange hands the placement over and empties the field, so one show isn't reported under
  // its name twice. The temporary string lives until the call that views it is over.
  ReportMoment("ADS:ClonedInterstitial:", std::exchange(State().interstitialPlacement, {}));
}

void ADSManager::OnRewardedVideoAdCompleted() {
  // The placement is taken before the reward runs; a video started by the reward stores a new one,
  // which must not be wiped.
  ReportMoment("ADS:ClosedRewardedVideo:", std::exchange(State().rewardVideoPlacement, {}));
  const Callback<> reward = State().onCompletedReward;  // It may start another video.
  reward();
}

}  // namespace clamber::apps
