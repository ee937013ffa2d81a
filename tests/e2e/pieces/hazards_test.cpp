/*
 * Lays hazards in a shaft, drives the real creature into or past them, and checks the deaths, lost
 * limbs, timing and shading that follow. Pieces go into `course` first, `Play` then starts it, and
 * the lookups by `Find` come after that because they search the running scene. The table
 * `kHazards` feeds the parameterised kill test, while the other tests build their own layout.
 * Results come from the logged game events, the driver's state and the live body.
 */
#include "gameplay/hazards/area_damage.h"
#include "piece_test.h"
#include "platform/render/mesh_renderer.h"

namespace clamber {
namespace {

using namespace std::string_literals;
using playtest::Course;
using playtest::Driver;

struct Hazard {
  // The `obstacle` value expected in the `player_die` event. Types may share one: `spikes` and
  // `moving-spikes` both report "MovingSpikes".
  const char* reportedAs;
  const char* type;
  Vec2 size;
  std::vector<TiledProperty> properties;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Hazard`.
void PrintTo(const Hazard& hazard, std::ostream* out) { *out << hazard.type; }

const TiledProperty kWide{"radius", 1.8};
const TiledProperty kSideways{"moveX", 0.5};
const Hazard kHazards[] = {
    {"SawWithBase", "saw", {}, {kWide}},
    {"MovingSaw", "moving-saw", {}, {kWide, kSideways}},
    {"CircularSaw", "circular-saw", {}, {kWide}},
    {"MovingCircular", "moving-circular-saw", {}, {kWide, kSideways}},
    {"MovingSpikes", "moving-spikes", {4, 1}},
    {"MovingSpikes", "spikes", {4, 1}},
    {"Lava", "lava", {4, 2}},
    {"LavaGeyser", "geyser"},
    {"GasTrap", "gas"},
    {"Laser", "laser"},
    {"Laser", "moving-laser", {}, {kSideways}},
};

/// A shaft down to a floor at y = 15, where a laser is out of range of the walk-in.
class DeadEndTest : public PieceTest {
 protected:
  DeadEndTest() {
    course = Course({{10, 36}, {10, 6}});
    // Fills y = 11 to 15, so its top is the floor.
    Add("wall", {10, 13}, {4, 4});
  }

  bool DiveUntil(const std::function<bool()>& condition) { return Steer({0, -1}, condition, 15); }

  /// The lowest of the creature's shapes.
  static MeshRenderer& DeepestPart() {
    MeshRenderer* deepest = nullptr;
    body().gameObject().ForEachInChildren<MeshRenderer>([&deepest](MeshRenderer& part) {
      // Strictly lower, so the first of several equally low parts is kept.
      if (deepest == nullptr ||
          part.gameObject().position().y < deepest->gameObject().position().y) {
        deepest = &part;
      }
    });
    return *deepest;
  }
};

class HazardTest : public DeadEndTest, public testing::WithParamInterface<Hazard> {};

TEST_P(HazardTest, KillsTheBodyAndTheReviveOfferFollows) {
  const Hazard& hazard = GetParam();
  // Half the height is added so that the piece stands on the floor: lava 2 high is centred at y =
  // 16 and spans 15 to 17.
  Add(hazard.type, {10, 15 + hazard.size.y / 2}, hazard.size, hazard.properties);
  Play(course);
  ASSERT_TRUE(DiveUntil([] { return !body().alive(); }));

  const auto deaths = game->services().EventsNamed("player_die");
  // Fatal on a mismatch, since `deaths[0]` is read next.
  ASSERT_EQ(deaths.size(), 1U);
  EXPECT_THAT(deaths[0], testing::Contains(EventParam("obstacle", hazard.reportedAs)));
  EXPECT_FALSE(Driver::Sees("revive-video"));
  game->WaitFor("revive-video", 2);
}

// GoogleTest wants unique names without hyphens, hence the type and not `reportedAs`: "moving-saw"
// becomes "movingsaw".
INSTANTIATE_TEST_SUITE_P(, HazardTest, testing::ValuesIn(kHazards), [](const auto& test) {
  std::string name = test.param.type;
  std::erase(name, '-');
  return name;
});

TEST_F(PieceTest, AHazardAtTheStartIsFeltAtOnce) {
  Add("lava", {10, 6}, {4, 4});
  Play(course);
  EXPECT_EQ(game->services().EventsNamed("player_die").size(), 1U);
}

TEST_F(DeadEndTest, APitLosesTheLevelButOnlyOnceTheBodyIsInIt) {
  Add("pit", {10, 17}, {4, 4});
  // An untagged trigger that travels ahead of the body.
  const TiledReference door = Add("door", {3, 3}, {1, 1});
  // The references are built from the inside out: the lock needs the door's id, and the key needs
  // the lock's.
  Add("key", {10, 23}, {}, {{"lock", Add("lock", {3, 5}, {}, {{"door", door}})}});
  Play(course);
  EXPECT_EQ(DeepestPart().config.color, kWhite);
  ASSERT_TRUE(DiveUntil([] { return Driver::state().failed; }));
  // The pit's top is at 17 + 4 / 2 = 19, so the body has to be all but in it when the level is
  // lost.
  EXPECT_LT(position().y, 19.3);
  // It sinks out of sight: the pit lies behind its near side, so the creature itself darkens.
  game->StepSeconds(0.2F);
  EXPECT_LT(DeepestPart().config.color.r, 0.6F);
  game->WaitFor("retry", 5);
}

TEST_F(DeadEndTest, APitHighAboveLeavesTheCreatureInTheOpen) {
  course = playtest::Course({{10, 6}, {10, 36}});
  Add("pit", {10, 30}, {4, 4});
  Play(course);
  game->StepSeconds(0.5F);
  EXPECT_EQ(DeepestPart().config.color, kWhite);
}

TEST_F(PieceTest, ASawTakesALimbAndACoinBuysItBack) {
  Add("coin", {10, 15.5});
  Add("saw", {12, 23}, {}, {{"heading", "left"s}});
  Play(course);
  ASSERT_TRUE(Steer({0, 1}, [] { return body().aliveBalls() < 4; }));
  EXPECT_EQ(body().aliveBalls(), 3);
  EXPECT_EQ(Driver::state().coins, 1);

  // The stick is already released here; the limb comes back by itself and the count drops from 1
  // coin to 0.
  ASSERT_TRUE(game->StepUntil([] { return body().aliveBalls() == 4; }, 4));
  EXPECT_TRUE(body().alive());
  EXPECT_EQ(Driver::state().coins, 0);
}

TEST_F(PieceTest, ATimedHazardIsHarmlessUntilItHasWarned) {
  const TiledReference gas = Add("gas", {8, 16}, {}, {{"heading", "right"s}, {"pause", 12.0}});
  Play(course);
  ASSERT_TRUE(ClimbTo(15.5));
  const auto& gate = Find("gas", gas).Get<AreaDamage>();
  ASSERT_TRUE(game->StepUntil([&] { return gate.warning() > 0.9F; }));
  EXPECT_EQ(body().aliveBalls(), 4);
  EXPECT_TRUE(game->StepUntil([] { return !body().alive(); }, 0.6F));
}

TEST_F(PieceTest, PiecesHalfACycleApartTakeTurns) {
  const TiledReference pieces[] = {
      Add("geyser", {2, 20}),
      Add("geyser", {4, 20}, {}, {{"phase", 0.5}}),
      Add("moving-circular-saw", {2, 30}, {}, {{"moveY", 4.0}, {"phase", 0.1}}),
      Add("moving-circular-saw", {4, 30}, {}, {{"moveY", 4.0}, {"phase", 0.6}}),
  };
  Play(course);
  const auto isOff = [&](int i) { return Find("geyser", pieces[i]).Get<AreaDamage>().surge() > 0; };
  const auto height = [&](int i) {
    return Find("moving-circular-saw", pieces[i]).FindChild("Traveller")->position().y;
  };
  int eruptions = 0;
  for (int i = 0; i < 25; ++i) {
    game->StepSeconds(0.2F);
    EXPECT_FALSE(isOff(0) && isOff(1));
    // Both travel about y = 30 + 4 / 2 = 32, on opposite sides: one at 31 puts the other at 33,
    // and the sum stays 64.
    EXPECT_NEAR(height(2) + height(3), 64, 0.1);
    eruptions += isOff(0) || isOff(1) ? 1 : 0;
  }
  // Of 25 samples, so that the check against overlap cannot pass with both geysers idle.
  EXPECT_GE(eruptions, 12);
}

}  // namespace
}  // namespace clamber
