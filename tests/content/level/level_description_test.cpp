/*
 * Builds small Tiled maps as text, parses them and turns them into level descriptions, checking
 * both the layout of a sound level and the message for each kind of unsound one. Generated mazes
 * go the same way: they are written out as text and read back before their route is measured
 * against the walls.
 */
#include "content/level/level_description.h"

#include <fmt/core.h>

#include "content/level/maze_map.h"
#include "platform/assets/data_node.h"
#include "platform/geometry/polygon.h"
#include "support/app_test.h"

namespace clamber {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// In pixels with y downwards. On the map below, of 32 pixel tiles and 20 rows, this is (64 / 32,
// 20 - 576 / 32) = (2, 2) in level units.
const std::string kStart = R"(<object id="1" type="start" x="64" y="576"><point/></object>)";
const std::string kFinish = R"(<object id="2" type="finish" x="64" y="64"><point/></object>)";

std::string Map(const std::string& objects) {
  return R"(<map width="10" height="20" tilewidth="32" tileheight="32"><objectgroup>)" + objects +
         "</objectgroup></map>";
}

LevelDescription Describe(const std::string& text) {
  return DescribeLevel(ParseTiledMap(text, "a.tmx"));
}

std::string Property(const std::string& name, const std::string& type, const std::string& value) {
  return fmt::format(R"(<property name="{}" type="{}" value="{}"/>)", name, type, value);
}

// Has no x or y, which puts it at the map's top left corner, still inside the map.
std::string Point(int id, const std::string& type, const std::string& properties = "") {
  return fmt::format(R"(<object id="{}" type="{}"><properties>{}</properties></object>)", id, type,
                     properties);
}

// 96 by 32 pixels make a box of 3 by 1 units.
std::string Box(int id, const std::string& type, const std::string& properties = "") {
  return fmt::format(
      R"(<object id="{}" type="{}" width="96" height="32"><properties>{}</properties></object>)",
      id, type, properties);
}

TEST(LevelDescriptionTest, ReadsTheLayout) {
  const LevelDescription level = Describe(
      Map(Point(1, "start", Property("heading", "string", "right")) + kFinish + Box(3, "ice") +
          R"(<object id="4" type="wall" y="640"><polygon points="0,0 0,-64 64,0"/></object>
             <object id="5" type="route" x="32" y="32"><polyline points="0,0 64,96"/></object>
             <object id="6" type="wall" x="128" y="320">
              <polygon points="0,0 96,0 96,32 32,32 32,128 0,128"/></object>)"));
  EXPECT_EQ(level.size, Vec2(10, 20));
  // The heading right must turn the start's up direction to point along positive x.
  EXPECT_NEAR((level.start.rotation * kUp).x, 1, 1e-5);
  EXPECT_EQ(level.finish, Vec3(2, 18, 0));
  // Polyline points are relative to their object: the second is at (32 + 64, 32 + 96) = (96, 128)
  // pixels, which gives (3, 20 - 4) = (3, 16).
  EXPECT_THAT(level.route, testing::ElementsAre(Vec3(1, 19, 0), Vec3(3, 16, 0)));
  // One ice box, one triangle and two pieces of the L, in the order of the map's objects.
  ASSERT_EQ(level.walls.size(), 4U);
  EXPECT_TRUE(level.walls[0].isIce && !level.walls[1].isIce);
  // The L comes in two pieces, which keep its name.
  EXPECT_EQ(level.walls[2].name, level.walls[3].name);
  // The L is 3 by 1 plus 1 by 3 units, 6 in all; a gap or an overlap between its pieces would
  // change the sum.
  EXPECT_NEAR(SignedArea(level.walls[2].shape) + SignedArea(level.walls[3].shape), 6, 1e-4);
}

TEST(LevelDescriptionTest, RefusesAnUnsoundLevelNamingTheObject) {
  const std::string ends = kStart + kFinish;
  // Refers to object 8, so a row decides by what it adds under that id whether the reference is
  // missing, of the wrong type or good.
  const std::string toDoor = Property("door", "object", "8");
  // Each row pairs a map's objects with a fragment of the expected message. Positions in messages
  // are map pixels with the object's own offset added: the crossed polygon's corner 0,0 in the
  // object at (10, 20) is reported as (10, 20) px.
  const std::pair<std::string, std::string> cases[] = {
      {kStart, "a.tmx: the level has no finish"},
      {kFinish, "a.tmx: the level has no start"},
      {ends + Point(7, "start"), "a.tmx: object 7 (start): the level has one already"},
      {kFinish + R"(<object id="7" type="start" x="-1"/>)", "7 (start): it is outside the map"},
      {ends + Point(7, "dragon"), "a.tmx: object 7 (dragon): unknown type"},
      {ends + Point(7, "wall"), "7 (wall): expected a rectangle"},
      {ends + Box(7, "coin"), "7 (coin): expected a point"},
      {ends + R"(<object id="7" type="wall" width="32"/>)", "7 (wall): the rectangle has no area"},
      {ends + R"(<object id="7" type="wall" width="9e8" height="9"/>)", "7 (wall): it reaches too"},
      {ends +
           R"(<object id="7" type="ice" x="10" y="20"><polygon points="0,0 99,99 99,0 0,99"/></object>)",
       "a.tmx: object 7 (ice): the polygon's edges cross or touch near its corner at (10, 20) px"},
      {ends + R"(<object id="7" type="wall"><polygon points="0,0 32,32 64,64"/></object>)",
       "a.tmx: object 7 (wall): the polygon has no area"},
      {ends + R"(<object id="7" type="lava" width="64" height="64" rotation="5"/>)",
       "7 (lava): it cannot be rotated"},
      {ends + Point(7, "saw", Property("raduis", "float", "1")), "7 (saw): raduis: unknown"},
      {ends + Point(7, "saw", Property("radius", "string", "1")), "7 (saw): radius: expected a"},
      {ends + Point(7, "saw", Property("heading", "string", "in")), "heading: expected one of up"},
      {ends + Point(7, "moving-saw"), "7 (moving-saw): it needs moveX or moveY"},
      {ends + Box(7, "moving-wall", Property("moveX", "int", "2") + Property("period", "int", "0")),
       "7 (moving-wall): period: expected a number from 0.1"},
      {ends + Point(7, "gas", Property("warning", "float", "0")), "7 (gas): warning: expected"},
      {ends + Box(7, "water", Property("columns", "int", "1")), "7 (water): columns: expected"},
      {ends + Point(7, "switch"), "7 (switch): door: expected a reference to a door"},
      {ends + Point(7, "switch", toDoor) + Box(8, "wall"), "7 (switch): door: expected a ref"},
      {ends + Box(8, "door"), "8 (door): exactly one lock or switch"},
      {ends + Point(7, "lock", toDoor) + Box(8, "door"), "7 (lock): no key refers to it"},
      {ends + Box(7, "hint"), "7 (hint): text: expected a text"},
  };
  for (const auto& test : cases) {
    // Parsing happens inside the lambda too, so a refusal may come from either stage.
    EXPECT_THAT([&] { Describe(Map(test.first)); },
                ThrowsMessage<AssetError>(HasSubstr(test.second)));
  }
}

using MazeMapTest = AppTest;

TEST_F(MazeMapTest, IsASoundLevelWithItsRouteInTheOpen) {
  // A size of 0.7 puts the walls off the whole units, which would show up a loss of precision in
  // the written text.
  for (const float cellSize : {1.0F, 0.7F}) {
    const TiledMap map = GenerateMazeMap({.rooms = {4, 3}, .cellSize = cellSize});
    const LevelDescription level = Describe(WriteTiledMap(map));
    EXPECT_LT(level.walls.size(), 40U);
    EXPECT_LT(Distance(level.route.front(), level.start.position), 1e-3);
    EXPECT_LT(Distance(level.route.back(), level.finish), 1e-3);
    // The dot product of two unit vectors is 1 only when they agree, so the creature must start
    // out facing along the first leg of the route.
    EXPECT_NEAR(Dot(level.start.rotation * kUp, Normalized(level.route[1] - level.route[0])), 1,
                1e-3);

    for (std::size_t i = 1; i < level.route.size(); ++i) {
      const Vec2 doorway(Lerp(level.route[i - 1], level.route[i], 0.5F));
      for (const LevelWall& wall : level.walls) {
        // Clamping gives the nearest point of an upright rectangle, and relies on corners 0 and 2
        // being its lowest and highest. A doorway inside a wall would give a distance of 0.
        const Vec2 nearest = glm::clamp(doorway, wall.shape[0], wall.shape[2]);
        // Each leg's midpoint needs nearly two cells of clearance: 1.99 for cells of 1, about 1.39
        // for cells of 0.7.
        EXPECT_GT(Distance(doorway, nearest), 1.99 * cellSize) << wall.name;
      }
    }
  }
}

}  // namespace
}  // namespace clamber
