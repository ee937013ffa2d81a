/*
 * Drives a fade screen built from bare widgets through covering, uncovering, flashes and a scene
 * change. The fixture stops scaled time, so the fades must run on real time, and it counts
 * completed uncoverings through the screen's event. Tests read the cover's alpha directly and
 * probe for touches at one screen point.
 */
#include "common/ui/fade_screen.h"

#include "common/player_data.h"
#include "common/ui/image_fade.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raycast.h"
#include "platform/ui/rect_transform.h"
#include "support/app_test.h"

namespace clamber {
namespace {

void BuildFadeScreen(GameObject& root) {
  root.Add<Canvas>();
  GameObject& cover = AddWidget(root, "cover");
  GameObject& bar = AddWidget(cover, "bar");
  root.Add<FadeScreen>({.fadeImage = cover.Add<Image>(),
                        .fadeScreenPictires = {{Sprite::Of(Icon::Star), 4}},
                        .progress = bar,
                        .progressFill = bar.Add<Image>(),
                        .secondaryImages = {AddWidget(cover, "logo").Add<Image>()}});
  // Inactive at first, so the fade itself has to switch the cover on before it can take touches.
  cover.SetActive(false);
  bar.SetActive(false);
}

class FadeScreenTest : public AppTest {
 protected:
  FadeScreenTest() {
    Time::SetScale(0);
    fade.onFadeOutCompleted.Listen(fade, [this] { ++uncoverings; });
  }

  [[nodiscard]] float logoAlpha() const { return fade.config.secondaryImages[0]->color().a; }
  static bool takesTouches() { return FrontWidgetAt({5, 5}) != nullptr; }

  // Declared before cover, which is bound through its config; both exist before the constructor's
  // body listens to the event.
  FadeScreen& fade = Instantiate(BuildFadeScreen).Get<FadeScreen>();
  Image& cover = *fade.config.fadeImage;
  int uncoverings = 0;
};

TEST_F(FadeScreenTest, CoversInRealTimeAndTakesTouchesUntilItIsDown) {
  RunFrames();
  fade.StartRoutine(fade.FadeIn(0.25F, 1));
  EXPECT_TRUE(takesTouches());
  RunFrames(7);
  EXPECT_NEAR(cover.color().a, 0.5F, 0.1F);
  EXPECT_NEAR(logoAlpha(), 0.5F, 0.1F);
  EXPECT_FALSE(fade.config.progress->activeSelf());
  RunFrames(20);
  EXPECT_EQ(cover.color().a, 1);
  EXPECT_GT(fade.config.progressFill->fillAmount(), 0);

  // FadeOut must begin from full cover whatever the alpha was, so 0.2 has to jump above 0.9 at
  // once.
  cover.SetAlpha(0.2F);
  fade.StartRoutine(fade.FadeOut(0.25F));
  EXPECT_GT(cover.color().a, 0.9F);
  RunFrames(17);
  EXPECT_FALSE(takesTouches());
  EXPECT_FALSE(fade.config.progress->activeSelf());
  EXPECT_EQ(uncoverings, 1);
}

TEST_F(FadeScreenTest, AFlashHasNoPictureLogoOrEvent) {
  // The one picture is listed with 4, so 3 finds none. The flash below must then take the picture
  // away again.
  fade.SetRandomSprite(3);
  EXPECT_FALSE(cover.sprite());
  fade.SetRandomSprite(4);
  EXPECT_TRUE(cover.sprite());

  fade.StartRoutine(fade.FadeInFlash(0, 0.8F));
  RunFrames();
  EXPECT_EQ(cover.color().a, 0.8F);
  EXPECT_EQ(logoAlpha(), 0);
  EXPECT_FALSE(cover.sprite());
  fade.StartRoutine(fade.FadeOutFlash(0.1F, 0.8F));
  RunFrames(8);
  EXPECT_FALSE(takesTouches());
  EXPECT_EQ(uncoverings, 0);
}

TEST_F(FadeScreenTest, AFadeToPartialOpacityEndsSooner) {
  RunFrames();
  // The half second is the time to full opacity, so 0.8 is reached after 0.5 x 0.8 = 0.4 seconds,
  // between the checks at 0.35 and 0.45.
  const RoutineHandle fading = fade.StartRoutine(FadeImageIn(cover, 0.5F, 0.8F));
  RunSeconds(0.35F);
  EXPECT_TRUE(fading.running());
  RunSeconds(0.1F);
  EXPECT_FALSE(fading.running());
  EXPECT_EQ(cover.color().a, 0.8F);
}

TEST_F(FadeScreenTest, OutlastsItsSceneAndALaterCopyStandsDown) {
  Ref<GameObject> copy;
  // The copy is made when the first screen already holds PlayerData::fadeScreen, so it has to
  // switch itself off and leave that reference alone.
  Scenes::Register("next", [&] { copy = Instantiate(BuildFadeScreen); });
  Scenes::Load("next");
  RunFrames();
  EXPECT_EQ(PlayerData::fadeScreen.get(), &fade);
  EXPECT_FALSE(copy->activeSelf());
}

}  // namespace
}  // namespace clamber
