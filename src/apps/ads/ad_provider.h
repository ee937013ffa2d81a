// What the ad facade needs from whoever really shows the ads.
#pragma once

#include <functional>
#include <string_view>

#include "apps/application.h"

namespace clamber::apps {

// The members are spelt as the analytics get them.
enum class ADSType { interstitial, rewarded };
// These names double as the analytics event names, and NameOf spells them again, so a rename has
// to be made in both places.
enum class EventADSType { video_ads_available, video_ads_started, video_ads_watch };

// Both overloads return a view of a string literal, so the result stays valid for the whole run
// and may be kept without a copy.
constexpr std::string_view NameOf(ADSType type) {
  return type == ADSType::interstitial ? "interstitial" : "rewarded";
}

constexpr std::string_view NameOf(EventADSType type) {
  if (type == EventADSType::video_ads_available) return "video_ads_available";
  // The last member is the fallback, so a new one would be reported as video_ads_watch until it
  // gets its own test.
  return type == EventADSType::video_ads_started ? "video_ads_started" : "video_ads_watch";
}

/// Which kinds of ad may be shown.
struct AdSwitches {
  bool useBanner = true;
  bool useInterstitial = true;
  bool useRewardedVideo = true;
};

class IADS : public IApplication {
 public:
  /// May be empty.
  using Action = std::function<void()>;

  // With no argument every kind of ad is on.
  explicit IADS(AdSwitches switches = {}) : _switches(switches) {}

  [[nodiscard]] bool useBanner() const { return _switches.useBanner; }
  [[nodiscard]] bool useInterstitial() const { return _switches.useInterstitial; }
  [[nodiscard]] bool useRewardedVideo() const { return _switches.useRewardedVideo; }
  // The three setters are virtual so that a provider can react to a change, as ADSSimulator does.
  // An override has to call the base setter, since the switches are private.
  virtual void SetUseBanner(bool use) { _switches.useBanner = use; }
  virtual void SetUseInterstitial(bool use) { _switches.useInterstitial = use; }
  virtual void SetUseRewardedVideo(bool use) { _switches.useRewardedVideo = use; }

  virtual void CreateBanner() = 0;
  virtual bool DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool DestroyBanner() = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialAvailable() = 0;
  virtual bool ShowInterstitial(std::string_view placementName, Action onClose) = 0;

  virtual void LoadRewardedVideo() = 0;
  virtual bool IsRewardedideoAvailable() = 0;
  // A caller can't count on `onClose`: AppLovinADS takes it and drops it, while ADSSimulator calls
  // it when the video is closed early.
  virtual bool ShowRewardedVideo(std::string_view placementName, Action onCompleted,
                                 Action onClose) = 0;

  /// Reports how an ad got on.
  virtual void EventStatue(EventADSType eventADSType, ADSType adsType, std::string_view placement,
                           std::string_view result) = 0;

 private:
  AdSwitches _switches;
};

}  // namespace clamber::apps
