// The one full-screen cover, behind which scenes change. The first instance registers itself in
// PlayerData and outlasts scene loads, so it belongs on a root object. While it is up it takes
// every touch, and shows a logo and a progress bar that only pretends to know.
//
// Fades run in real time, as routines of whoever asks for them.
#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/core/random.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace clamber {

class Image;

class FadeScreen final : public Component {
 public:
  struct FadeScreenVariant {
    Sprite fadeScreenSprite;
    int fadeScreenID = 0;
  };

  struct Config {
    Ref<Image> fadeImage;  ///< On a child, which is active while the cover is up.
    std::vector<FadeScreenVariant> fadeScreenPictires;
    Ref<GameObject> progress;
    Ref<Image> progressFill;
    std::vector<Ref<Image>> secondaryImages;  ///< The logo, which follows the cover's opacity.
    bool fadeOnAwake = false;
  } config;

  Event<> onFadeOutCompleted;

  /// Raises the cover; at once if `fadeTime` is 0.
  Routine FadeIn(float fadeTime, float maxAlfa);
  /// Lowers it from full opacity.
  Routine FadeOut(float fadeTime);

  /// The same without picture, logo, progress bar and event.
  Routine FadeInFlash(float fadeTime, float maxAlfa);
  Routine FadeOutFlash(float fadeTime, float maxAlfa);

  /// Puts one of the pictures with that id on the cover, if there is any.
  void SetRandomSprite(int id);
  [[nodiscard]] const Sprite& lastSprite() const { return _lastPicture.fadeScreenSprite; }
  [[nodiscard]] int lastID() const { return _lastPicture.fadeScreenID; }

  /// The cover is up, or on its way up or down.
  [[nodiscard]] bool isCovering() const;

  void ShowProgress();
  void HideProgress();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void SetLogoAlpha(float alpha);

  bool _showLogo = false;
  FadeScreenVariant _lastPicture;
  RandomGenerator _showRandom;
};

}  // namespace clamber
