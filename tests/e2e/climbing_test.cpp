/*
 * Sends the creature through corridors built from lines of points and checks that it gets through,
 * hangs still, stays whole and never sticks. A bot races along each shape in a table, at several
 * widths and frame rates, while the other tests hold the stick themselves and sample positions
 * frame by frame. The line that a course is built from also serves as the ruler: it is turned into
 * a path, and a point is judged by its nearest place on that path.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "course_test.h"
#include "gameplay/character/ball_mover.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/path.h"

namespace clamber {
namespace {

using playtest::Course;
using Sides = Course::Sides;

struct Shape {
  const char* name;
  std::vector<Vec2> line;
  Sides sides = Sides::Both;
};

// GoogleTest finds this overload by the argument's namespace and prints the name in a parameter's
// description, where it would otherwise print the raw bytes of the struct.
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

const Shape kShapes[] = {
    {"ShaftUp", {{10, 6}, {10, 46}}},
    {"ShaftDown", {{10, 50}, {10, 6}}},
    {"Tunnel", {{6, 10}, {46, 10}}},
    {"Corners", {{30, 6}, {30, 18}, {18, 18}, {18, 30}, {32, 30}}},
    {"UTurns", {{8, 8}, {8, 22}, {16, 22}, {16, 8}, {24, 8}, {24, 22}}},
    {"Slopes", {{6, 8}, {14, 8}, {24, 18}, {24, 24}, {38, 31}, {48, 24}}},
    {"SingleWall", {{10, 6}, {10, 12}, {10, 46}}, Sides::Left},
    {"Ceiling", {{6, 20}, {14, 20}, {46, 20}}, Sides::Left},
};

playtest::Path PathAlong(const std::vector<Vec2>& line) {
  std::vector<Vec3> points;
  points.reserve(line.size());
  for (const Vec2& point : line) points.emplace_back(point, 0);
  return playtest::Path(points);
}

// The place is a length along the path, so the difference of two places is the way gained round
// the bends. On Corners, the point (18, 18) is 24 along, though it is only 17 from the start in a
// straight line.
float PlaceOn(const playtest::Path& path, Vec3 point) {
  return path.NearestPlace(point, 0, path.length());
}

/// A shape, the width of its corridor and the frame rate.
class ShapeTest : public CourseTest,
                  public testing::WithParamInterface<std::tuple<Shape, float, int>> {};

TEST_P(ShapeTest, BotGetsThroughAtTwoUnitsASecond) {
  const auto& [shape, width, fps] = GetParam();
  Play(Course(shape.line, width, shape.sides), {.fps = fps});
  const playtest::Path route = PathAlong(shape.line);
  // Taken once the joystick steers, so that only the way that the bot itself covers counts towards
  // its speed.
  const float start = PlaceOn(route, position());

  const playtest::BotResult result = playtest::PlayLevel(*game, {.timeLimit = 60});
  EXPECT_EQ(NameOf(result.outcome), "won");
  EXPECT_GE((PlaceOn(route, result.position) - start) / result.seconds, 2);
}

// Eight shapes, two widths and two frame rates make 32 runs.
INSTANTIATE_TEST_SUITE_P(Climbing, ShapeTest,
                         testing::Combine(testing::ValuesIn(kShapes), testing::Values(3, 4.5F),
                                          testing::Values(30, 60)));

using ClimbingTest = CourseTest;

TEST_F(ClimbingTest, HangingStillNeitherDropsNorShakes) {
  Play(Course({{10, 6}, {10, 46}}));
  game->Stick({0, 1});
  game->StepSeconds(4);
  game->StickOff();
  game->StepSeconds(3);

  const Vec3 start = position();
  float fastest = 0;
  for (int frame = 0; frame < 30 * 60; ++frame) {
    const Vec3 before = position();
    const Vec3 eye = Camera::main()->gameObject().position();
    game->Step();
    // Keeps the largest step that the body or the camera makes in one frame. A shake that returns
    // to its place would not show in the distance from the start, and a slow drift would not show
    // here, so both are checked.
    fastest = std::max({fastest, Distance(position(), before),
                        Distance(Camera::main()->gameObject().position(), eye)});
  }
  // The shaft begins at height 6. A creature that had stayed down there would pass the other
  // checks without hanging at all.
  EXPECT_GT(start.y, 12);
  EXPECT_LT(Distance(position(), start), 0.25F);
  EXPECT_LT(fastest, 0.01F) << "Half a pixel a frame";
}

/// A level of one wall in the open: a bowl 10 wide whose hollow is a half circle of radius 4 about
/// (10, 12), drawn in 16 edges. It comes in a convex piece for each of them.
std::string CupLevel() {
  TiledObject cup{.id = 1, .type = "wall", .shape = TiledShape::Polygon};
  constexpr int kEdges = 16;
  for (int step = 0; step <= kEdges; ++step) {
    // From pi to two pi, the lower half of the circle: step 0 is the left rim at (6, 12), step 8
    // the bottom at (10, 8) and step 16 the right rim at (14, 12).
    const float angle = kPi * (1 + static_cast<float>(step) / kEdges);
    cup.points.push_back(Vec2(10, 12) + Vec2(std::cos(angle), std::sin(angle)) * 4.0F);
  }
  // The outside of the bowl closes the polygon, from the right rim out, down, across below the
  // hollow and up to the left rim.
  cup.points.insert(cup.points.end(), {{15, 12}, {15, 7}, {5, 7}, {5, 12}});
  cup.position = cup.points.front();
  return WriteTiledMap({.size = {20, 30},
                        .objects = {cup,
                                    {.id = 2, .type = "start", .position = {10, 10}},
                                    {.id = 3, .type = "finish", .position = {10, 27}}}});
}

TEST_F(ClimbingTest, AConcaveCupHoldsTheCreatureInItsHollow) {
  playtest::StartPlaying(Launch({.levelFile = dataFolder.Write("cup.tmx", CupLevel())}));
  // Down into the hollow, and then left alone there.
  game->Stick({0, -1});
  game->StepSeconds(4);
  game->StickOff();
  const Vec2 centre(10, 12);
  for (int frame = 0; frame < 10 * 60; ++frame) {
    game->Step();
    const Vec2 middle(position());
    // Nearer to the centre than the radius and below the rim at height 12, checked in every frame
    // so that a short escape fails too.
    ASSERT_TRUE(Distance(middle, centre) < 4 && middle.y < centre.y) << "At " << frame;
  }
  int held = 0;
  for (const auto& limb : body().balls()) {
    const float fromCentre = Distance(Vec2(limb->gameObject().position()), centre);
    // The hollow is made of straight edges, whose middles lie about 0.02 nearer to the centre than
    // their ends, so a planted limb is not at exactly 4.
    if (limb->currentState() == BallState::Sticked && std::abs(fromCentre - 4) < 0.1F) ++held;
  }
  EXPECT_GE(held, 3) << "limbs planted on the hollow";
}

TEST_F(ClimbingTest, RandomSteeringKeepsTheCreatureWholeAndInside) {
  // The finish is walled off, so that the level cannot end.
  std::vector<Vec2> line{{8, 8}, {8, 20}, {15, 20}, {15, 8}, {24, 8}, {32, 16}, {32, 34}};
  constexpr float kWidth = 4;
  Course course(line, kWidth);
  course.Add("wall", {32, 26}, {kWidth, 2});
  for (const Vec2& place : {Vec2(7, 19), Vec2(16, 14), Vec2(22, 7)}) course.Add("coin", place);
  Play(course);
  line.front().y -= 0.5F;  // As far from the floor as from the walls.
  // Built after the shift, so that this corridor begins half a unit lower than the line that the
  // course was made from.
  const playtest::Path corridor = PathAlong(line);

  RandomGenerator random;
  // The limit is 3 units from the line. Walls 2 away from it that meet in a square corner put that
  // corner 2.83 from the bend, which still counts as inside. The finite test comes first, so that
  // a broken position never reaches the search along the path.
  const auto isInside = [&corridor](Vec3 point) {
    return IsFinite(point) &&
           Distance(point, corridor.PointAt(PlaceOn(corridor, point))) < kWidth * 0.75F;
  };
  // The last second in which each limb was able to move, if only for one of its frames.
  std::array<int, kLimbCount> lastAtRest{};
  for (int second = 0; second < 600; ++second) {
    SCOPED_TRACE(second);
    // In about one second of ten the stick has no direction; in the others it is pushed all the
    // way in a random one.
    game->Stick(random.Value() < 0.1F ? Vec2() : Normalized(random.InsideUnitCircle()));
    for (int frame = 0; frame < 60; ++frame) {
      game->Step();
      for (int i = 0; i < kLimbCount; ++i) {
        if (body().balls()[i]->canMove()) lastAtRest[i] = second;
      }
    }
    ASSERT_TRUE(isInside(position()));
    for (int i = 0; i < kLimbCount; ++i) {
      const BallMover& limb = *body().balls()[i];
      // While it is reeled in, a limb may cut a corner.
      ASSERT_TRUE(limb.isMoving || isInside(limb.gameObject().position())) << "Limb " << i;
      // A limb last at rest in second 10 may still be busy in second 14, and fails in second 15.
      ASSERT_LT(second - lastAtRest[i], 5) << "Limb " << i << " is stuck";
    }
  }
}

TEST_F(ClimbingTest, SameSeedAndTouchesGiveTheSamePositions) {
  Course course({{8, 8}, {8, 20}, {20, 20}, {20, 40}});
  course.Add("box", {8, 17}, Vec2(1.5F));
  const auto trail = [&] {
    // Each run gets its own folder and driver, so that nothing saved by the first can change the
    // second. The driver is declared after the folder and is therefore destroyed before it.
    TempFolder freshData;
    playtest::Driver driver({.dataFolder = freshData.path(),
                             .seed = 7,
                             .levelFile = freshData.Write("course.tmx", course.ToText())});
    playtest::StartPlaying(driver);
    std::vector<Vec3> positions;
    for (const Vec2& direction : {Vec2(0, 1), Vec2(1, 0), Vec2(-0.6F, -0.8F)}) {
      driver.Stick(direction);
      driver.StepSeconds(4);
      positions.push_back(position());
      for (const auto& limb : body().balls()) positions.push_back(limb->gameObject().position());
    }
    return positions;
  };
  // Compared without a tolerance: the body and every limb must match exactly after each of the
  // three directions.
  EXPECT_EQ(trail(), trail());
}

}  // namespace
}  // namespace clamber
