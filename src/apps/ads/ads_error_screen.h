// The notice that blinks over the game when a rewarded video is asked for and there is none.
#pragma once

#include "platform/scene/component.h"

namespace clamber {
class CanvasGroup;
}

namespace clamber::apps {

class AdsErrorScreen final : public Component {
 public:
  struct Config {
    Ref<CanvasGroup> backImage;   ///< The dark backdrop.
    Ref<CanvasGroup> firstImage;  ///< The message.
  } config;

  /// Plays the notice from its start.
  void Show();

 private:
  void OnCreate() override;
  Routine ShowContentRoutine();

  RoutineHandle _showing;
};

}  // namespace clamber::apps
