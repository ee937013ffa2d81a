/*
 * Plays the part of an ad service with GUI windows. Construction builds the three windows and
 * marks the kinds that are switched on as loaded. Showing a full-screen ad stores the caller's
 * callbacks and clears its loaded flag; a click on one of its buttons hides the window, runs the
 * matching callback and loads the ad again. A rewarded video also stops game time until it ends,
 * and a displayed banner pushes up the canvas.
 */
#include "apps/ads/development/ads_simulator.h"

#include <cmath>

#include "apps/exceptions.h"
#include "platform/core/environment.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace clamber::apps {
namespace {

using adsview::GUIBox;
using adsview::GUIButton;

/// In pixels.
float BannerHeight() { return 80 * adsview::ScreenScaling().y; }

}  // namespace

ADSSimulator::ADSSimulator(std::string_view key, AdSwitches switches) : LoggingADS(switches) {
  // Refused before any window is created, so a failed construction leaves no objects in the scene.
  if (key.empty()) throw ArgumentEmptryOrNullException();
  Intialize();
}

void ADSSimulator::Intialize() {
  LogInitialized();
  // Comes first, because the show, hide and displaying methods dereference the optional windows
  // without a test.
  CreateWindows();
  CreateBanner();
  LoadInterstitial();
  LoadRewardedVideo();
}

void ADSSimulator::CreateWindows() {
  const Vec2 screen(Screen::size());
  const Vec2 scale = adsview::ScreenScaling();
  const GuiRect whole{0, 0, screen.x, screen.y};
  // The strip sits at the bottom edge: on a screen 1920 high at scale 1 it starts at 1840 and is
  // 80 high.
  const GuiRect strip{0, screen.y - BannerHeight(), screen.x, BannerHeight()};
  // On a screen 1080 wide at scale 1 the button runs from 960 to 1060, 20 pixels short of the
  // right edge.
  const GuiRect close{screen.x - 120 * scale.x, 20 * scale.y, 100 * scale.x, 100 * scale.y};
  const GuiRect completed{std::floor(screen.x / 2) - 75 * scale.x, 20 * scale.y, 250 * scale.x,
                          100 * scale.y};

  GameObject& banner = CreateObject("Banner");
  banner.Add<GUIBox>().Initialize("Banner", strip);
  _bannerWindow.emplace(banner);

  GameObject& interstitial = CreateObject("Interstitial");
  interstitial.Add<GUIBox>().Initialize("", whole);
  interstitial.Add<GUIButton>().Initialize("X", close, [this] { OnClickInterstitialClose(); });
  _interstitialWindow.emplace(interstitial);

  GameObject& video = CreateObject("RewardsVideo");
  video.Add<GUIBox>().Initialize("", whole);
  video.Add<GUIButton>().Initialize("X", close, [this] { OnClickClosedRewardsVideo(); });
  video.Add<GUIButton>().Initialize("Completed", completed, [this] { OnCompletedRewardsVideo(); });
  _rewardsVideoWindow.emplace(video);
}

void ADSSimulator::SetUseBanner(bool use) {
  IADS::SetUseBanner(use);
  // The |= only ever sets the flag. Switching a kind off leaves it loaded, and for the full-screen
  // ads the availability check tests the switch as well.
  _bannerIsLoaded |= use;
}

void ADSSimulator::SetUseInterstitial(bool use) {
  IADS::SetUseInterstitial(use);
  _interstitialIsLoaded |= use;
}

void ADSSimulator::SetUseRewardedVideo(bool use) {
  IADS::SetUseRewardedVideo(use);
  _rewardsVideoIsLoaded |= use;
}

void ADSSimulator::CreateBanner() {
  if (!useBanner()) return;
  _bannerIsLoaded = true;
  LogLoaded("Banner");
}

bool ADSSimulator::DisplayBanner() {
  if (!bannerIsLoaded()) return false;
  _bannerWindow->ShowWindow("");
  // The inset is in canvas units, so pixels are divided by the canvas scale: 80 pixels at a scale
  // of 2 give 40.
  Canvas::SetBottomInset(BannerHeight() / Canvas::screenScale());
  return true;
}

void ADSSimulator::HideBanner() {
  _bannerWindow->HideWindow();
  // Gives the canvas back the room that DisplayBanner took.
  Canvas::SetBottomInset(0);
}

void ADSSimulator::LoadInterstitial() {
  if (!useInterstitial()) return;
  _interstitialIsLoaded = true;
  LogLoaded("Interstitial");
}

bool ADSSimulator::ShowInterstitial(std::string_view placementName, Action onClose) {
  if (!IsInterstitialAvailable()) return false;
  _onClosedInterstitial = std::move(onClose);
  _interstitialWindow->ShowWindow(placementName);
  // The ad is used up, so another show is refused until it has been loaded again, normally on
  // closing.
  _interstitialIsLoaded = false;
  return true;
}

void ADSSimulator::OnClickInterstitialClose() {
  _interstitialWindow->HideWindow();
  // Runs before the reload, so a callback that asks for another interstitial straight away is
  // refused unless something has loaded one meanwhile.
  if (_onClosedInterstitial) _onClosedInterstitial();
  LoadInterstitial();
}

void ADSSimulator::LoadRewardedVideo() {
  if (!useRewardedVideo()) return;
  _rewardsVideoIsLoaded = true;
  LogLoaded("RewardsVideo");
}

bool ADSSimulator::ShowRewardedVideo(std::string_view placementName, Action onCompleted,
                                     Action onClose) {
  if (!IsRewardedideoAvailable()) return false;
  _onCompletedRewardsVideo = std::move(onCompleted);
  _onClosedRewardsVideo = std::move(onClose);
  // Stops scaled game time; EndRewardsVideo is what starts it again, whichever button is clicked.
  Time::SetScale(0);
  _rewardsVideoWindow->ShowWindow(placementName);
  _rewardsVideoIsLoaded = false;
  return true;
}

// Both ways out of the video end here and differ only in the callback. It is a reference to the
// stored member, not a copy, so that member must not be replaced while it runs; the flag that is
// still cleared makes a plain request for another video fail.
void ADSSimulator::EndRewardsVideo(const Action& callback) {
  _rewardsVideoWindow->HideWindow();
  if (callback) callback();
  LoadRewardedVideo();
  // Comes last, so the callback still runs with the game paused. The scale is set to 1, whatever
  // it was before the video or whatever the callback chose.
  Time::SetScale(1);
}

}  // namespace clamber::apps
