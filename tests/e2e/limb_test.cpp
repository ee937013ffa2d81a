// The corners in which a limb, a coin or a payment could get lost.
#include "course_test.h"
#include "gameplay/hazards/obstacle.h"
#include "gameplay/items/item.h"
#include "gameplay/tags.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "playtest/bot/bot.h"

namespace clamber {
namespace {

class LimbTest : public CourseTest {
 protected:
  static playtest::Course Shaft() { return playtest::Course({{10, 6}, {10, 30}}); }

  static BallMover& limb(int index) { return *body().balls()[index]; }

  void PlayWithCoins(int coins) {
    // The level has to be running before the console can add coins to its balance.
    Play(Shaft());
    playtest::Driver::Console("GetHands", std::to_string(coins));
  }

  void KillBody() {
    // A bare obstacle made on the spot serves as the killer, so the level needs no hazard of its
    // own.
    body().Die(CreateObject("Hazard").Add<Obstacle>());
    game->Step();
    ASSERT_EQ(body().aliveBalls(), 0);
  }

  void ExpectWholeAgain() {
    // Leaves time for the limbs to come back one after another.
    game->StepSeconds(8);
    EXPECT_TRUE(body().alive());
    EXPECT_FALSE(body().isReviving());
    EXPECT_EQ(body().aliveBalls(), kLimbCount);
  }
};

TEST_F(LimbTest, LimbOnADestroyedWallDropsAndClimbsOn) {
  playtest::Course course = Shaft();
  // A second coat on both sides, which is what the limbs find.
  for (const float x : {8.2F, 11.8F}) course.Add("wall", {x, 11}, {0.4F, 14});
  Play(course);
  const Ref<BallMover> ball = limb(0);
  game->Stick({0, 1});
  ASSERT_TRUE(
      game->StepUntil([&ball] { return ball->gameObject().parent()->layer() == Layers::kWalls; }));
  game->StickOff();

  // A limb that holds on is a child of the wall, so destroying the wall could take the limb along.
  // The Ref checked below would then be empty.
  Destroy(*ball->gameObject().parent());
  game->Step(4);
  ASSERT_TRUE(ball);
  EXPECT_EQ(ball->currentState(), BallState::MidAir);
  EXPECT_EQ(NameOf(playtest::PlayLevel(*game).outcome), "won");
}

TEST_F(LimbTest, LimbThatWaitsForACoinIsChargedOnlyByThePaidRevive) {
  Play(Shaft());
  // The limb is lost while there are no coins, so it keeps waiting for one. The coins arrive only
  // after the whole body has died.
  limb(3).TakeDamage(true);
  game->StepSeconds(1.2F);
  // Its next look at the balance falls into the body's revive, before its own turn has come.
  KillBody();
  playtest::Driver::Console("GetHands", "10");
  body().Revive(true);
  // The second call comes while the first revive is under way and must not charge again.
  body().Revive(true);

  ExpectWholeAgain();
  EXPECT_EQ(game->state().coins, 10 - kLimbCount);
}

TEST_F(LimbTest, LimbThatHasBoughtItselfBackIsNotChargedAgain) {
  PlayWithCoins(10);
  limb(0).TakeDamage(true);
  // A balance of 9 shows that the limb has paid its one coin. The revive may then take only
  // kLimbCount - 1 more, which makes kLimbCount in all.
  ASSERT_TRUE(game->StepUntil([this] { return game->state().coins == 9; }));
  KillBody();
  body().Revive(true);

  ExpectWholeAgain();
  EXPECT_EQ(game->state().coins, 10 - kLimbCount);
}

TEST_F(LimbTest, ReviveGoesThroughWhenTheBalanceRunsShort) {
  // Two coins are fewer than the limbs to be paid for. The balance must end at zero, not below,
  // with the body whole and able to win.
  PlayWithCoins(2);
  KillBody();
  body().Revive(true);

  ExpectWholeAgain();
  EXPECT_EQ(game->state().coins, 0);
  EXPECT_EQ(NameOf(playtest::PlayLevel(*game).outcome), "won");
}

TEST_F(LimbTest, OnlyAFreeLivingHandPicksUp) {
  playtest::Course course = Shaft();
  course.Add("coin", {10, 20});
  Play(course);
  game->StepSeconds(2);
  const auto items = FindAll<Item>();
  const Ref<Item> coin = *std::find_if(items.begin(), items.end(), [](const Ref<Item>& item) {
    return item->type() == ItemType::Coin;
  });
  coin->config.trigger->SetEnabled(false);  // No hand reaches for it of its own accord.
  const auto takes = [&](const BallMover& ball) {
    // Back to its starting place first, so that each trial has the coin arrive at the limb instead
    // of already lying there.
    coin->gameObject().SetPosition({10, 20, 0});
    game->Step(3);
    coin->gameObject().SetPosition(ball.gameObject().position());
    game->Step(3);
    return !coin || coin->collected();  // A coin that has been eaten is gone.
  };

  // Limb 0 is a dead hand, limb 1 a hand that is full, and the others are feet, so all must
  // refuse. Bringing limb 0 back to life then changes the one thing that stopped it.
  limb(0).alive = false;
  limb(1).haveItem = true;
  for (int i = 0; i < kLimbCount; ++i) EXPECT_FALSE(takes(limb(i))) << i;
  limb(0).alive = true;
  EXPECT_TRUE(takes(limb(0)));
}

TEST_F(LimbTest, CoinThatAlreadyTouchesTheBodyIsDelivered) {
  playtest::Course course = Shaft();
  course.Add("coin", {10, 20});
  Play(course);
  game->StepSeconds(2);
  for (const Ref<Item>& item : FindAll<Item>()) {
    // Puts the coin straight onto the body, so it has no way left to travel when a limb takes it.
    if (item->type() == ItemType::Coin) item->gameObject().SetPosition(position());
  }

  game->StepSeconds(2);
  EXPECT_EQ(game->state().coins, 1);
  EXPECT_FALSE(body().HaveItem());
}

TEST_F(LimbTest, LooseLimbsThatAreBuriedAtASeamComeOut) {
  playtest::Course course = Shaft();
  // The walls span x from 4 to 8 and meet at y = 11, the seam at which both hands are buried.
  for (const float y : {9.0F, 13.0F}) course.Add("wall", {6, y}, {4, 4});
  Play(course);
  // The two hands come loose in different ways, and both must be freed.
  limb(0).Carry(nullptr);
  limb(1).LetGo();
  game->Step(2);
  for (const int hand : {0, 1}) limb(hand).config.rigidbody->SetPosition({6.5F, 11, 0});

  game->StepSeconds(1);
  // Beyond x = 8 is the shaft, so a hand pushed out on the far side of the walls would fail.
  for (const int hand : {0, 1}) EXPECT_GT(limb(hand).gameObject().position().x, 8) << hand;
}

}  // namespace
}  // namespace clamber
