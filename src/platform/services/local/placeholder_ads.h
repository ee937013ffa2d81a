// What the local ad back end shows in place of real ads. They lie over the whole game, as a phone's
// ad views do, and have a plain look of their own so that nobody takes them for part of it.
#pragma once

#include <functional>
#include <string>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace clamber {

class Image;
class Label;

/// The banner. While it is active the canvases end above it, so that it covers nothing.
class PlaceholderBanner final : public Component {
 public:
  struct Config {
    Color background;
  } config;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

/// An interstitial or a rewarded video. It takes every touch, and game time stands still behind it,
/// as it does when a phone's ad takes the screen.
class PlaceholderAd final : public Component {
 public:
  struct Config {
    std::string placement;
    float videoSeconds = 0;  ///< Zero for an interstitial.
    std::function<void()> onClicked;
    std::function<void()> onWatched;  ///< The video has run to its end.
    std::function<void()> onClosed;   ///< The ad has destroyed its own object.
  } config;

 private:
  void OnCreate() override;
  void AddPoster();
  void AddCountdown();
  Routine PlayRoutine();
  void Close();

  float _timeScaleBefore = 1;
  Ref<Label> _countdown;
  Ref<Image> _progress;
  Ref<Image> _closeFace;
};

}  // namespace clamber
