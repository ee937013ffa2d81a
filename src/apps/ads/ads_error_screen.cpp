/*
 * Lets one notice screen register itself in PlayerData and plays its blinking animation on
 * request. A routine handle keeps a second request from starting while the first still plays.
 */
#include "apps/ads/ads_error_screen.h"

#include "common/player_data.h"
#include "common/ui/image_fade.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"

namespace clamber::apps {
namespace {

constexpr float kFadeSeconds = 0.5F;
constexpr float kBackdropAlpha = 0.9F;
constexpr int kBlinks = 3;

}  // namespace

void AdsErrorScreen::OnCreate() {
  // The first screen created wins; a later one switches its own object off and leaves the
  // registered one alone.
  if (PlayerData::adsErrorScreen) {
    gameObject().SetActive(false);
  } else {
    PlayerData::adsErrorScreen = this;
  }
}

void AdsErrorScreen::Show() {
  // Two notices at once would fight over the same images.
  if (!_showing.running()) _showing = StartRoutine(ShowContentRoutine());
}

Routine AdsErrorScreen::ShowContentRoutine() {
  // Backdrop in 0.5 s, three blinks of 0.5 s in and 0.5 s out, backdrop out 0.5 s: 4 s together.
  co_await FadeImageIn(config.backImage, kFadeSeconds, kBackdropAlpha);
  for (int i = 0; i < kBlinks; ++i) {
    co_await FadeImageIn(config.firstImage, kFadeSeconds, 1);
    co_await FadeImageOut(config.firstImage, kFadeSeconds, 1);
  }
  co_await FadeImageOut(config.backImage, kFadeSeconds, kBackdropAlpha);
}

}  // namespace clamber::apps
