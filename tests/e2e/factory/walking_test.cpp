#include <cmath>
#include <vector>

#include <fmt/core.h>

#include "common/game_scenes.h"
#include "common/player_data.h"
#include "content/factory/floor_plan.h"
#include "content/factory/food/food_stations.h"
#include "e2e/game_test.h"
#include "factory/food/food.h"
#include "factory/player/player_controller.h"
#include "gameplay/character/body_mover.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "playtest/factory_journeys.h"

namespace clamber::meta {
namespace {

/// A thumb held at `degrees` from east, anticlockwise as seen from above: 180 is west.
Vec2 Heading(float degrees) {
  return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

class FactoryWalkingTest : public GameTest {
 protected:
  FactoryWalkingTest() { playtest::EnterFactory(Launch()); }

  static Vec3 head() { return PlayerData::playerMover->headPosition(); }
  static Vec3 middle() { return PlayerData::playerMover->GetMeanPosition(false); }

  /// Steers straight for the spot until it is within `tolerance` of it.
  void StickTo(Vec3 spot, float tolerance) {
    ASSERT_TRUE(game->StepUntil([&] {
      const Vec3 way = (spot - head()) * Vec3(1, 0, 1);
      if (Length(way) < tolerance) return true;
      game->Stick(Vec2(way.x, way.z) / Length(way));
      return false;
    }));
  }

  /// Up to the west wall at `z`, from a lane up and down the hall that keeps clear of the
  /// generator, as a player who walks over to it, and on until it is pressed against the wall. The
  /// thumb stays on the stick: a body that stops sinks on towards its feet.
  void ComeToTheWestWall(float z) {
    constexpr float kLane = plan::kWest + 3.1F;
    ASSERT_NO_FATAL_FAILURE(StickTo({kLane, 0, head().z}, 0.3F));
    ASSERT_NO_FATAL_FAILURE(StickTo({kLane, 0, z}, 0.3F));
    ASSERT_NO_FATAL_FAILURE(StickTo({plan::kWest + 1.5F, 0, z}, 0.3F));
    game->Stick({-1, 0});
    ASSERT_TRUE(game->StepUntil([] { return head().x < plan::kWest + 0.6F; }, 2));
  }

  /// How far the creature gets, staying on its feet and upright all the while.
  Vec3 Walk(Vec2 stick, float seconds) {
    const Vec3 start = head();
    game->Stick(stick);
    for (float t = 0; t < seconds; t += 0.1F) {
      game->StepSeconds(0.1F);
      EXPECT_NEAR(head().y, 1.4F, 0.6F);
      EXPECT_GT(PlayerData::playerMover->config.bodyRBs[0]->gameObject().up().y, 0.5F);
    }
    game->StickOff();
    return head() - start;
  }
};

TEST_F(FactoryWalkingTest, TheStickSteersAcrossTheScreenOnceItIsPushedFarEnough) {
  EXPECT_TRUE(PlayerData::factoryTutorialDone());
  EXPECT_GT(head().x, plan::kSpawn.x + 3) << "It has walked in";
  game->StepSeconds(2);
  EXPECT_LT(Length(Walk({0.3F, 0}, 1)), 0.05F);

  for (const Vec2& stick : {Vec2(0, 1), Vec2(0, -1), Vec2(-1, 0), Vec2(1, 0)}) {
    const Vec3 moved = Walk(stick, 2);
    EXPECT_GT(Dot(moved, {stick.x, 0, stick.y}), 2) << stick.x << ", " << stick.y;
  }
  // At rest the head has some slack before it drags the proxy along.
  const Vec3 proxy = FindFirst<PlayerController>()->gameObject().position();
  EXPECT_LT(Distance(proxy, head() * Vec3(1, 0, 1)), 0.65F);
}

// Pressed into the wall beside the way out, straight or leaning away from the door, the creature
// stays inside: it goes along the wall only as the thumb leans, and never towards the door.
class WallPressTest : public FactoryWalkingTest, public testing::WithParamInterface<int> {};

TEST_P(WallPressTest, PressedIntoTheWallBesideTheExitItStaysInside) {
  game->SetFps(GetParam());
  constexpr float kJamb = plan::kDoorWidth / 2;
  constexpr float kPress = 4;  ///< Seconds.
  for (const float side : {1.0F, -1.0F}) {
    // South of the door, the floor by the wall ends at the first workshop's corner.
    const auto beside =
        side > 0 ? std::vector<float>{0.6F, 1, 2, 3, 4, 5} : std::vector<float>{0.6F, 1, 1.5F};
    for (const float off : beside) {
      // A slight lean pushes as good as straight. The last is a thumb that wobbles about a lean: it
      // leans away all the while. Right by the jamb, where a lean may slip the head round its
      // corner, only a straight push, which must not reach the way out past the wall's face.
      std::vector<std::pair<float, float>> thumbs{{0.0F, 0.0F}};
      if (off >= 1) thumbs.insert(thumbs.end(), {{15.0F, 0.0F}, {30.0F, 0.0F}, {40.0F, 12.0F}});
      for (const auto& thumbHeld : thumbs) {
        const float lean = thumbHeld.first;
        const float wobble = thumbHeld.second;
        const float degrees = 180 - side * lean;
        SCOPED_TRACE(fmt::format("{} from the door at heading {}, wobbling {}", side * off, degrees,
                                 wobble));
        ASSERT_NO_FATAL_FAILURE(ComeToTheWestWall(plan::kDoorZ + side * (kJamb + off)));
        // The thumb's own touch takes over from the held stick.
        if (wobble > 0) game->StickOff();
        const float start = head().z;
        float towardsDoor = 0;
        playtest::Thumb thumb(static_cast<std::uint64_t>(off * 10), wobble);
        const bool left = game->StepUntil(
            [&] {
              if (Scenes::activeName() != GameScenes::kMetaScene) return true;
              towardsDoor = std::max(towardsDoor, side * (start - head().z));
              if (wobble > 0) {
                thumb.Push(*game, Heading(degrees));
              } else {
                game->Stick(Heading(degrees));
              }
              return false;
            },
            kPress);
        thumb.Lift(*game);
        game->StickOff();
        ASSERT_FALSE(left);
        // A body that met the wall aslant squares up to it, by less than half its length.
        EXPECT_LT(towardsDoor, 0.5F) << "towards the door";
        const float away = side * (head().z - start);
        if (lean == 0) {
          EXPECT_LT(std::abs(away), 0.5F) << "pushed straight at the wall";
        } else if (lean > 20 && side > 0) {
          EXPECT_GT(away, 0.5F) << "along the wall as it leans";
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, WallPressTest, testing::Values(60, 30));

// A step along a station's front is as long as a walk on open floor, though the wobbling thumb
// pushes into the face: the body keeps to the face and goes no way round it. A thumb that comes to
// point straight at the face stops it there.
TEST_F(FactoryWalkingTest, AShortStepAlongTheTerminalTakesWhatItsLengthDoes) {
  constexpr float kFace = plan::kTerminal.z - 0.7F;
  constexpr float kPushed = 2;  ///< Seconds, at the step's end.
  struct Aim {
    float z;
    float past;  ///< Beyond the step's end, along the face; at none the thumb is held there.
  };
  // Along the line that the head keeps to by the face, and into the terminal's middle.
  const Aim aims[] = {{kFace - 0.6F, 1}, {plan::kTerminal.z, 1}, {plan::kTerminal.z, 0}};
  // Its front runs from the wall to -6.9.
  const std::pair<float, float> steps[] = {{-7.4F, -8.6F}, {-8.7F, -7.5F}, {-7.6F, -8.5F}};
  playtest::Thumb thumb(29);
  for (const Aim& aim : aims) {
    for (const auto& step : steps) {
      const float fromX = step.first;
      const float toX = step.second;
      SCOPED_TRACE(
          fmt::format("from {} to {}, aimed at {} and {} past", fromX, toX, aim.z, aim.past));
      ASSERT_NO_FATAL_FAILURE(StickTo({fromX, 0, kFace - 2}, 0.2F));
      // Up to the terminal's face.
      game->Stick({0, 1});
      ASSERT_TRUE(game->StepUntil([] { return head().z > kFace - 0.7F; }, 2));
      game->StickOff();
      const Vec3 from = head();
      const float ahead = Sign(toX - from.x);
      const Vec3 to{toX + ahead * aim.past, 0, aim.z};
      float wandered = 0;
      const double start = game->secondsPlayed();
      const bool arrived = game->StepUntil(
          [&] {
            const Vec3 way = (to - head()) * Vec3(1, 0, 1);
            wandered = std::max(wandered, std::abs(head().z - from.z));
            if (aim.past > 0 && (head().x - toX) * ahead > 0) return true;
            thumb.Push(*game, Vec2(way.x, way.z) / Length(way));
            return false;
          },
          aim.past > 0 ? 4 : kPushed);
      thumb.Lift(*game);
      if (aim.past > 0) {
        EXPECT_TRUE(arrived) << "it stopped at " << head().x << ", " << head().z;
        // At about 2 units a second, and the first step comes up to a period late.
        EXPECT_LT(game->secondsPlayed() - start, std::abs(toX - from.x) / 2 + 0.6F);
      } else {
        EXPECT_NEAR(head().x, toX, 0.5F) << "where the thumb points at the face";
      }
      // A body that faced the terminal turns on its middle: its head swings back by half its
      // length.
      EXPECT_LT(wandered, 0.9F) << "off the terminal's front";
      // Its panel opens on the pad.
      if (playtest::Driver::CanTap("close")) game->Tap("close");
    }
  }
}

TEST_F(FactoryWalkingTest, FoodIsCarriedClearOfTheHeadAndDoesNotTowTheBody) {
  playtest::WalkTo(*game, plan::kGenerator + kStationPad);
  game->StepSeconds(5);
  ASSERT_EQ(FindFirst<PlayerController>()->takenFoodCount(), 3);
  EXPECT_LT(Length(Walk({}, 3)), 0.05F);

  for (const Vec2& stick : {Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0)}) {
    EXPECT_GT(Length(Walk(stick, 1.5F)), 1.5F);
    for (const auto& food : FindAll<Food>()) {
      EXPECT_GT(Distance(food->gameObject().position(), head()), 1);
      EXPECT_GT(food->gameObject().position().y, head().y);
    }
  }
}

}  // namespace
}  // namespace clamber::meta
