/*
 * Runs a dropped coin from its flight to the credited pop-up, and the money counter through gains
 * and a loss. Coins and counters are built by the container, so what they depend on has to be
 * bound by the fixture first. Both tests change or read the same Money record and then let frames
 * pass until the display has caught up.
 */
#include "factory/money/dropped_money.h"
#include "factory/money/money_display.h"
#include "factory/money/screen_particles.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "support/app_test.h"

namespace clamber::meta {
namespace {

void BuildPopup(GameObject& root) {
  root.Add<RectTransform>();
  root.Add<Popup>({root.Add<CanvasGroup>(), root.Add<Label>(), root.Add<Image>()});
}

void BuildCoin(GameObject& root) {
  auto& trigger = root.Add<SphereCollider>({.isTrigger = true});
  // The trigger starts disabled; the coin has to enable it itself once its flight is over.
  trigger.SetEnabled(false);
  root.Add<DroppedMoney>({.flipYCurve = {{0, -3}, {1, 4}},
                          .popup = BuildPopup,
                          .pickUpParticle = root.AddChild("Burst").Add<ParticleSystem>(),
                          .triggers = {trigger}});
}

class MoneyTest : public AppTest {
 protected:
  MoneyTest() {
    CreateObject("Camera", {0, 0, -20}).Add<Camera>();
    // Two records of the same type are bound, with Doll first, so whoever needs money has to
    // choose by currency and not take the first one.
    container.Bind<CurrencyCoinsData>(CurrencyCoinsData::Add({CurrencyType::Doll}, {2, 7}));
    container.Bind<CurrencyCoinsData>(money);
    container.Bind<RectTransform>(CreateObject("Canvas").Add<RectTransform>());
    container.BindFactory<Popup>();
  }

  // Members are initialised before the constructor body runs, so this record already exists when
  // the body binds it.
  CurrencyCoinsData& money = CurrencyCoinsData::Add({CurrencyType::Money}, {1, 0});
  Container container;
};

TEST_F(MoneyTest, ACoinLandsOnItsRingAndIsCreditedWithAPopUp) {
  const Ref<GameObject> coin = container.Instantiate(BuildCoin, {0, 3, 0});
  coin->Get<DroppedMoney>().Init(CreateObject("Drop point", {5, 1, 5}), 2, 2, 95);
  for (int frame = 0; frame < 29; ++frame) {
    RunFrames();
    // The curve runs from -3 to 4, yet the height must stay between the start at 3 and the landing
    // at 1.
    EXPECT_THAT(coin->position().y, testing::AllOf(testing::Ge(1), testing::Le(3)));
    EXPECT_TRUE(frame > 25 || !coin->Get<Collider>().enabled());
  }
  RunFrames(5);
  EXPECT_TRUE(coin->Get<Collider>().enabled());
  // The coin comes to rest at a distance of 2 from the drop point, not on the point itself.
  EXPECT_NEAR(Distance(coin->position(), Vec3(5, 1, 5)), 2, 0.001F);

  coin->Get<DroppedMoney>().PickUp();
  RunSeconds(2.3F);
  EXPECT_EQ(money.totalCoins(), 95);
  EXPECT_FALSE(coin);
  EXPECT_EQ(FindFirst<Popup>()->config.text->text(), "95");
  RunSeconds(0.4F);
  EXPECT_EQ(FindFirst<Popup>(), nullptr);
}

TEST_F(MoneyTest, TheCounterCountsOnFromWhatItShowsAndShowersOnlyTheLastGain) {
  GameObject& counter = container.Instantiate([](GameObject& root) {
    // The long lifetime keeps the particles alive through the test, so that they can be counted as
    // children.
    root.Add<MoneyDisplay>({root.Add<Label>(), root.Add<Image>()}).shower = {
        root.Add<ScreenParticles>({.lifetime = 100})};
  });
  const auto shown = [&] { return std::stoi(counter.Get<Label>().text()); };
  RunFrames();

  money.AddCoins(1000);
  RunSeconds(0.5F);
  EXPECT_NEAR(shown(), 500, 40);
  const std::size_t particles = counter.children().size();
  money.AddCoins(95);
  // Counting goes on from the roughly 500 on show, neither jumping to 1000 nor starting again at
  // 0.
  EXPECT_NEAR(shown(), 520, 40);
  RunSeconds(1.1F);
  EXPECT_EQ(shown(), 1095);

  money.RemoveCoins(1000);
  RunSeconds(1.1F);
  EXPECT_EQ(shown(), 95);
  // The second gain and the loss together add nine children.
  EXPECT_EQ(counter.children().size(), particles + 9);
}

}  // namespace
}  // namespace clamber::meta
