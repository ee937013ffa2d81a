/*
 * Builds the two kinds of ad view from the game's own canvas, image, label and button widgets. The
 * banner reserves a strip at the bottom of the screen for as long as it is enabled. The
 * full-screen ad stops game time when it is created, so a video's countdown runs on real time, in
 * a routine that updates the label and the bar each frame. Clicks and the end of the video go to
 * the owner through the callbacks in the config.
 */
#include "platform/services/local/placeholder_ads.h"

#include <cmath>

#include <fmt/core.h>

#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widget_query.h"

namespace clamber {
namespace {

constexpr int kBannerOrder = Canvas::kBannerOrder;
/// Over the banner and over the strip with which a modal panel dims it.
constexpr int kFullScreenOrder = kBannerOrder + 10;
// Serves both as the height of the strip and as the inset that the other canvases keep free, so
// the two always agree.
constexpr float kBannerHeight = 50;

constexpr Color kNight = Color::Hex(0x232946);
constexpr Color kSlate = Color::Hex(0x3D456E);
constexpr Color kMist = Color::Hex(0xB8C1EC);
constexpr Color kGrey = Color::Hex(0x7C83A3);
constexpr Color kAmber = Color::Hex(0xFFC53D);
constexpr Color kGreen = Color::Hex(0x3ECF72);
constexpr Color kSky = Color::Hex(0x58B4FF);

Image& AddShape(GameObject& parent, const char* name, const Layout& layout, Image::Config look) {
  return AddWidget(parent, name, layout).Add<Image>(std::move(look));
}

Label& AddText(GameObject& parent, const char* name, const Layout& layout, Label::Config look) {
  return AddWidget(parent, name, layout).Add<Label>(std::move(look));
}

/// The little "Ad" tag that marks every ad as one.
void AddTag(GameObject& parent, const Layout& layout) {
  GameObject& tag = AddShape(parent, "Tag", layout, {.color = kAmber, .radius = 8}).gameObject();
  // The text takes its size from the height of the tag: 26 gives 16.9, and 36 gives 23.4.
  AddText(tag, "ad-tag", Stretched(),
          {.text = "Ad", .size = layout.size.y * 0.65F, .color = kNight});
}

}  // namespace

void PlaceholderBanner::OnCreate() {
  // The strip has to ignore the inset, or it would be pushed up out of the very space it reserves.
  gameObject().Add<Canvas>({.sortOrder = kBannerOrder, .aboveInset = false});
  // Read as one widget, the strip with its tag and caption.
  GameObject& strip = AddShape(gameObject(), "ad-banner", Band(0, kBannerHeight),
                               {.color = config.background, .raycastTarget = true})
                          .gameObject();
  strip.Add<TextPanel>();
  // The tag reaches from -125 to -87 and the caption from -79 to 131, which leaves a gap of 8 and
  // puts the pair roughly in the middle.
  AddTag(strip, Centered({38, 26}, {-106, 0}));
  AddText(strip, "caption", Centered({210, 30}, {26, 0}),
          {.text = "Placeholder banner", .size = 20, .color = kGrey});
}

void PlaceholderBanner::OnEnable() { Canvas::SetBottomInset(kBannerHeight); }

void PlaceholderBanner::OnDisable() { Canvas::SetBottomInset(0); }

void PlaceholderAd::OnCreate() {
  // Read before the scale is set to zero, as Close needs the old value to let the game go on at
  // its former speed.
  _timeScaleBefore = Time::scale();
  Time::SetScale(0);

  GameObject& root = gameObject();
  root.Add<Canvas>({.sortOrder = kFullScreenOrder, .aboveInset = false});
  AddShape(root, "Backdrop", Stretched(),
           {.color = kSlate, .bottomTint = Color::Hex(0x707090), .raycastTarget = true});
  AddTag(root, Anchored(anchor::kTopLeft, {50, -52}, {52, 36}));
  AddPoster();

  // Kept in a field because the routine turns the button green once the reward is earned.
  _closeFace = AddShape(root, "ad-close", Anchored(anchor::kTopRight, {-52, -52}, {64, 64}),
                        {.color = kNight, .radius = kRound, .border = 3, .borderColor = kMist});
  GameObject& close = _closeFace->gameObject();
  AddShape(close, "Icon", Stretched(13), {.sprite = Sprite::Of(Icon::Close)});
  close.Add<Button>().onClick.Listen(*this, [this] { Close(); });

  // An interstitial ends here: its countdown and progress fields stay empty, and onWatched is
  // never called.
  if (config.videoSeconds <= 0) return;
  // Has to come before the routine starts, which writes to the label and the bar without checking
  // that they exist.
  AddCountdown();
  StartRoutine(PlayRoutine());
}

void PlaceholderAd::AddPoster() {
  const bool isVideo = config.videoSeconds > 0;
  GameObject& root = gameObject();
  GameObject& poster =
      AddShape(root, "ad-poster", Centered({420, 300}, {0, 110}),
               {.color = kSky,
                .radius = 32,
                .bottomTint = Color::Hex(0xB090FF),
                .shadow = {.color = kBlack.WithAlpha(0.35F), .offset = {0, -12}, .blur = 24}})
          .gameObject();
  // A tap only reports the click. The ad stays open and a countdown goes on, so several taps
  // report several clicks.
  poster.Add<Button>().onClick.Listen(*this, config.onClicked);
  AddShape(poster, "Icon", Centered({170, 170}),
           {.sprite = Sprite::Of(isVideo ? Icon::Video : Icon::Sparkle)});

  AddText(root, "ad-title", Centered({480, 50}, {0, -130}),
          {.text = isVideo ? "Placeholder video" : "Placeholder ad", .size = 40});
  AddText(root, "ad-note", Centered({440, 64}, {0, -195}),
          {.text = "A real ad would be shown here.\nNothing is downloaded or sent.",
           .size = 22,
           .color = kMist});
  AddText(root, "ad-placement", Anchored(anchor::kBottom, {0, 40}, {440, 24}),
          {.text = "Placement: " + config.placement, .size = 17, .color = kGrey});
}

void PlaceholderAd::AddCountdown() {
  GameObject& root = gameObject();
  // Left without text, since the routine fills it in.
  _countdown = AddText(root, "ad-countdown", Anchored(anchor::kTop, {0, -52}, {320, 40}), {});
  GameObject& track =
      AddShape(root, "Track", Centered({420, 14}, {0, -72}), {.color = kNight, .radius = kRound})
          .gameObject();
  _progress = AddShape(track, "Progress", Stretched(), {.color = kAmber, .radius = kRound});
}

Routine PlaceholderAd::PlayRoutine() {
  // The end is fixed once, in real time. Counting down in game time would never finish, because
  // the ad has set the time scale to zero.
  const double end = Time::realNow() + config.videoSeconds;
  while (Time::realNow() < end) {
    // With a video of 5 seconds, 1.2 seconds in, 3.8 are left: the label rounds up to "Reward in
    // 4" and the bar is filled to 0.24.
    const auto left = static_cast<float>(end - Time::realNow());
    _countdown->SetText(fmt::format("Reward in {}", std::ceil(left)));
    _progress->SetFillAmount(1 - left / config.videoSeconds);
    co_await NextFrame();
  }
  _countdown->SetText("Reward earned!");
  // The last frame inside the loop leaves the bar a little short, so it is filled up here.
  _progress->SetFillAmount(1);
  _progress->SetColor(kGreen);
  _closeFace->SetColor(kGreen);
  // Reached once, when the time is up. The ad then stays on screen until the player closes it.
  config.onWatched();
}

// Runs when the close button is pressed, which works from the first moment, even during a video.
// It gives no reward itself.
void PlaceholderAd::Close() {
  // A scene that was loaded behind the ad has set the time scale it wants.
  if (Time::scale() == 0) Time::SetScale(_timeScaleBefore);
  DestroyImmediately(gameObject());
  config.onClosed();
}

}  // namespace clamber
