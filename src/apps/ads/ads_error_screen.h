// The notice that blinks over the game when a rewarded video is asked for and there is none.
#pragma once

#include "platform/scene/component.h"

namespace clamber {
class Image;
}

namespace clamber::apps {

class AdsErrorScreen final : public Component {
 public:
  struct Config {
    Ref<Image> backImage;   ///< The dark backdrop.
    Ref<Image> firstImage;  ///< The message.
  } config;

  /// Plays the notice, which takes about four seconds, unless it is playing.
  void Show();

 private:
  void OnCreate() override;
  Routine ShowContentRoutine();

  RoutineHandle _showing;
};

}  // namespace clamber::apps
