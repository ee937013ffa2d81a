/*
 * Runs the cover that hides scene changes. The fade routines raise or lower one image, while
 * OnUpdate() animates the bar and ties the logo to the cover's alpha for as long as that image is
 * active. The two ways in set _showLogo, which tells a normal fade from a flash.
 */
#include "common/ui/fade_screen.h"

#include "common/player_data.h"
#include "common/ui/image_fade.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"

namespace clamber {
namespace {

constexpr float kMaxFillPerSecond = 2;

}  // namespace

void FadeScreen::OnCreate() {
  // A later instance switches itself off and leaves the registered one in charge.
  if (PlayerData::fadeScreen) {
    gameObject().SetActive(false);
    return;
  }
  PlayerData::fadeScreen = this;
  KeepAcrossLoads(gameObject());
  config.fadeImage->config.raycastTarget = true;
  if (config.fadeOnAwake) StartRoutine(FadeIn(0, 1));
}

void FadeScreen::OnUpdate() {
  if (!config.fadeImage->gameObject().activeInHierarchy()) return;
  Image& bar = *config.progressFill;
  const bool filling = config.progress->activeInHierarchy() && bar.fillAmount() < 1;
  // The step averages half the maximum, so the bar takes about a second to fill. Once full it
  // drops back to 0 and starts again, for as long as the cover is up.
  const float growth = _showRandom.Range(0.0F, kMaxFillPerSecond * Time::realDelta());
  bar.SetFillAmount(filling ? bar.fillAmount() + growth : 0);
  SetLogoAlpha(_showLogo ? config.fadeImage->color().a : 0);
}

Routine FadeScreen::FadeIn(float fadeTime, float maxAlfa) {
  _showLogo = true;
  co_await FadeImageIn(config.fadeImage, fadeTime, maxAlfa);
  // The bar appears only after the cover has reached its full alpha.
  ShowProgress();
}

Routine FadeScreen::FadeOut(float fadeTime) {
  co_await FadeImageOut(config.fadeImage, fadeTime, 1);
  // The fade has just deactivated the image, so OnUpdate() returns early and no longer updates the
  // logo.
  SetLogoAlpha(0);
  HideProgress();
  onFadeOutCompleted.Invoke();
}

Routine FadeScreen::FadeInFlash(float fadeTime, float maxAlfa) {
  _showLogo = false;
  config.fadeImage->SetSprite({});
  co_await FadeImageIn(config.fadeImage, fadeTime, maxAlfa);
}

Routine FadeScreen::FadeOutFlash(float fadeTime, float maxAlfa) {
  config.fadeImage->SetSprite({});
  co_await FadeImageOut(config.fadeImage, fadeTime, maxAlfa);
}

void FadeScreen::SetRandomSprite(int id) {
  auto pictures = config.fadeScreenPictires;
  // Filters a copy, so the configured list stays whole.
  std::erase_if(pictures, [id](const auto& picture) { return picture.fadeScreenID != id; });
  // With no match, the cover and the remembered picture stay as they were.
  if (pictures.empty()) return;
  _lastPicture = pictures[_showRandom.Range(0, static_cast<int>(pictures.size()))];
  config.fadeImage->SetSprite(lastSprite());
}

bool FadeScreen::isCovering() const { return config.fadeImage->gameObject().activeInHierarchy(); }

void FadeScreen::ShowProgress() {
  config.progress->SetActive(true);
  config.progressFill->SetFillAmount(0);
}

void FadeScreen::HideProgress() { config.progress->SetActive(false); }

void FadeScreen::SetLogoAlpha(float alpha) {
  for (const Ref<Image>& image : config.secondaryImages) image->SetAlpha(alpha);
}

}  // namespace clamber
