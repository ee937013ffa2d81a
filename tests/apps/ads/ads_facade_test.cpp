/*
 * Tests the advertising facade against a fake provider that lists what it has shown and pays a
 * reward when told to. ShowVideo asks on behalf of the fixture's `owner` and counts in `rewards`,
 * so a test can see whether a reward came through. AddNotice builds the screen that appears when
 * there is no video, and RunFrames lets time pass.
 */
#include "apps/ads/ads_facade.h"

#include "apps/ads/ads_error_screen.h"
#include "apps/exceptions.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "support/app_test.h"
#include "support/fake_ads.h"

namespace clamber::apps {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

class AdsFacadeTest : public AppTest {
 protected:
  bool ShowVideo() {
    return ADSManager::ShowRewardedVideo(RewardType::Revive, *owner, [this] { ++rewards; });
  }

  static AdsErrorScreen& AddNotice() {
    GameObject& root = CreateObject("Notice");
    // Both images start clear, so an alpha above 0 shows that the notice is at work.
    auto& back = root.AddChild("Back").Add<Image>({.color = kClear});
    auto& message = root.AddChild("Message").Add<Image>({.color = kClear});
    return root.Add<AdsErrorScreen>({.backImage = back, .firstImage = message});
  }

  Ref<GameObject> owner = CreateObject("Owner");
  int rewards = 0;
};

TEST_F(AdsFacadeTest, RefusesMisuse) {
  EXPECT_THROW(ADSManager::Initialize(nullptr, true, 1), ArgumentNullError);
  // This Bind must succeed, so the refused Initialize may leave nothing bound; only the second
  // Bind throws.
  const FakeAds& ads = FakeAds::Bind();
  EXPECT_THAT(FakeAds::Bind,
              ThrowsMessage<ReinitializedException>(StrEq("The Object is already intialized.")));

  const auto refused =
      ThrowsMessage<ArgumentEmptryOrNullException>(StrEq("The argument is Emptry Or Null."));
  EXPECT_THAT([] { ADSManager::ShowInterstitial(""); }, refused);
  EXPECT_THAT([] { ADSManager::AutoShowInterstitial(""); }, refused);
  EXPECT_THAT([this] { ADSManager::ShowRewardedVideo("", *owner, {}); }, refused);
  EXPECT_THAT(ads.shown, testing::IsEmpty());
}

// Binds no fake, so the calls have to cope without a provider: the requests answer false, and the
// notice begins to appear.
TEST_F(AdsFacadeTest, WithNoProviderThereAreNoAds) {
  const AdsErrorScreen& notice = AddNotice();
  ADSManager::SetEnableBanner(true);
  ADSManager::HideBanner();
  ADSManager::DestroyBanner();
  EXPECT_FALSE(ADSManager::DisplayBanner());
  EXPECT_FALSE(ADSManager::LoadRewardedVideo());
  EXPECT_FALSE(ADSManager::ShowInterstitial("AfterWin"));
  EXPECT_FALSE(ADSManager::AutoShowInterstitial("AfterWin"));
  EXPECT_FALSE(ShowVideo());
  RunFrames(5);
  EXPECT_GT(notice.config.backImage->color().a, 0);
}

TEST_F(AdsFacadeTest, AnswersWhatTheProviderDid) {
  FakeAds& ads = FakeAds::Bind();
  for (const bool refuses : {true, false}) {
    ads.refuses = refuses;
    EXPECT_EQ(ADSManager::ShowInterstitial("AfterWin"), !refuses);
    EXPECT_EQ(ShowVideo(), !refuses);
  }
}

TEST_F(AdsFacadeTest, SpacesAutomaticInterstitials) {
  const FakeAds& ads = FakeAds::Bind();
  for (const char* placement : {"at 30 s", "at 60 s", "at 90 s", "at 120 s"}) {
    // 300 frames of 0.1 s make 30 s. After the ad at 60 s, the call at 90 s comes only 30 s later
    // and is refused, while the one at 120 s is far enough away.
    RunFrames(300, 0.1F);
    ADSManager::AutoShowInterstitial(placement);
  }
  EXPECT_THAT(ads.shown, ElementsAre("at 60 s", "at 120 s"));
}

TEST_F(AdsFacadeTest, NoSpacingMeansNoAutomaticInterstitials) {
  ADSManager::Initialize(std::make_shared<FakeAds>(), true, 0);
  // Time passes first, so the refusal comes from the spacing of 0 and not from too short a wait.
  RunFrames();
  EXPECT_FALSE(ADSManager::AutoShowInterstitial("MakeWin"));
}

TEST_F(AdsFacadeTest, ARewardIsDroppedWhenItsOwnerIsGoneOrGivesItUp) {
  FakeAds& ads = FakeAds::Bind();
  ShowVideo();
  // An object that asked for no video cannot cancel the owner's reward.
  ADSManager::UnsubscribeOnRewarded(CreateObject("Somebody else"));
  ads.Reward();
  EXPECT_EQ(rewards, 1);

  ShowVideo();
  ADSManager::UnsubscribeOnRewarded(*owner);
  ads.Reward();

  ShowVideo();
  DestroyImmediately(*owner);
  ads.Reward();
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdsFacadeTest, TheNoticeBlinksThreeTimesHoweverOftenItIsAskedFor) {
  FakeAds::Bind().available = false;
  const AdsErrorScreen& notice = AddNotice();
  // A second notice in the scene must end up inactive.
  EXPECT_FALSE(AddNotice().gameObject().activeSelf());

  int blinks = 0;
  float lastAlpha = 0;
  for (int frame = 0; frame < 250; ++frame) {
    // Asking again on each of the first 100 frames must add no blinks.
    if (frame < 100) ShowVideo();
    RunFrames();
    const float alpha = notice.config.firstImage->color().a;
    // Counts arrivals at full alpha, so a run of frames that stay there counts once.
    if (alpha == 1 && lastAlpha < 1) ++blinks;
    lastAlpha = alpha;
  }
  EXPECT_EQ(blinks, 3);
  EXPECT_FALSE(notice.config.backImage->gameObject().activeSelf());
}

}  // namespace
}  // namespace clamber::apps
