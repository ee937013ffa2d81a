/*
 * Parses small Tiled maps written as text and checks the objects that come out, in world units of
 * one tile with y pointing up from the bottom edge. One sample is checked by ExpectSample twice,
 * once as parsed and once after being written and parsed again. A table of bad inputs then checks
 * the error messages.
 */
#include "platform/tiled/tiled_map.h"

#include <gmock/gmock.h>

#include "platform/assets/data_node.h"

namespace clamber {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The map is 10 by 20 tiles of 32 pixels, so a point at pixel y lies at 20 - y / 32 in the world:
// 640 becomes 0.
std::string Map(const std::string& layers) {
  return R"(<map orientation="orthogonal" width="10" height="20" tilewidth="32" tileheight="32">)" +
         layers + "</map>";
}

std::string Objects(const std::string& objects) {
  return Map("<objectgroup>" + objects + "</objectgroup>");
}

// The tolerance allows for the rounding that comes with turning points in floats. Sizes are
// compared with it too.
MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "at " << arg.x << ", " << arg.y;
  return Distance(arg, Vec2(x, y)) < 1e-4F;
}

// The sketch layer adds no object. The ramp names its type with class, and the mark sits in two
// nested offsets.
const std::string kSample = Map(R"(
  <layer name="sketch"/>
  <objectgroup>
    <object id="1" type="plank" x="64" y="32" width="128" height="32" rotation="90"/>
    <object id="2" class="ramp" x="32" y="640" rotation="-90"><polygon points="0,0 64,0 64,32"/></object>
  </objectgroup>
  <group offsetx="32"><objectgroup offsety="64">
    <object id="3" name="a &amp; b" type="mark" x="16" y="16">
      <properties>
        <property name="on" type="bool" value="true"/>
        <property name="count" type="int" value="3"/>
        <property name="note">two
lines</property>
        <property name="next" type="object" value="1"/>
        <property name="unset" type="object" value="0"/>
      </properties>
      <point/>
    </object>
  </objectgroup></group>)");

void ExpectSample(const TiledMap& map) {
  EXPECT_EQ(map.size, Vec2Int(10, 20));
  ASSERT_EQ(map.objects.size(), 3U);

  // Turned clockwise about its top left corner, the plank hangs down and to the left of it.
  const TiledObject& plank = map.objects[0];
  EXPECT_EQ(plank.shape, TiledShape::Rectangle);
  // The corner is at (2, 19) and the unturned centre lies 2 right and 0.5 down of it. Turned
  // clockwise, that is 0.5 left and 2 down, hence (1.5, 17).
  EXPECT_THAT(plank.position, IsAt(1.5, 17));
  EXPECT_THAT(plank.size, IsAt(4, 1));
  // The sign flips because y points up here and down in the file.
  EXPECT_EQ(plank.angle, -90);

  EXPECT_EQ(map.objects[1].type, "ramp");
  // The turn is already in the points: 64 pixels to the right become 2 units up, from (1, 0) to
  // (1, 2).
  EXPECT_THAT(map.objects[1].points, testing::ElementsAre(IsAt(1, 0), IsAt(1, 2), IsAt(2, 2)));

  const TiledObject& mark = map.objects[2];
  EXPECT_EQ(mark.name, "a & b");
  EXPECT_EQ(mark.shape, TiledShape::Point);
  // The offsets add up: 16 + 32 = 48 pixels across, and 16 + 64 = 80 down, which is 2.5 below 20.
  EXPECT_THAT(mark.position, IsAt(1.5, 17.5));
  // Five are written, but a reference to object 0 points at nothing and is dropped.
  ASSERT_EQ(mark.properties.size(), 4U);
  EXPECT_TRUE(std::get<bool>(mark.FindProperty("on")->value));
  EXPECT_EQ(std::get<double>(mark.FindProperty("count")->value), 3);
  EXPECT_EQ(std::get<std::string>(mark.FindProperty("note")->value), "two\nlines");
  EXPECT_EQ(std::get<TiledReference>(mark.FindProperty("next")->value).id, 1);
}

TEST(TiledMapTest, ReadsObjectsInWorldUnits) { ExpectSample(ParseTiledMap(kSample, "a.tmx")); }

TEST(TiledMapTest, AWrittenMapReadsBackTheSame) {
  ExpectSample(ParseTiledMap(WriteTiledMap(ParseTiledMap(kSample, "a.tmx")), "b.tmx"));
}

TEST(TiledMapTest, RefusesABadFileInOneLine) {
  const auto withProperty = [](const std::string& attributes) {
    return Objects(R"(<object id="4"><properties><property name="p" )" + attributes +
                   "/></properties></object>");
  };
  std::string nested;
  // Valid XML, refused for its depth alone.
  for (int i = 0; i < 40; ++i) nested = "<group>" + nested + "</group>";

  // Each input stands with a part of its message. The line break in the name a&#10;b must turn
  // into a space, or the message would take two lines.
  const std::pair<std::string, std::string> cases[] = {
      {"", "a.tmx: line 1: broken XML"},
      {"<map>\n<objectgroup></map>", "a.tmx: line 2: broken XML"},
      {"<svg/>", "a.tmx: not a Tiled map"},
      {R"(<map orientation="isometric"/>)", "must be orthogonal"},
      {R"(<map width="5" height="5" tilewidth="0"/>)", "tilewidth: expected at least 1"},
      {Map(nested), "nested too deeply"},
      {Objects(R"(<object id="4" name="a&#10;b" type="saw" x="nan"/>)"),
       R"(a.tmx: object 4 "a b" (saw): x: expected a finite number)"},
      {Objects(R"(<object id="4" rotation="1e39"/>)"), "object 4: rotation: expected a finite"},
      {Objects(R"(<object id="4" y="12px"/>)"), "object 4: y: expected a finite"},
      {Objects(R"(<object id="4" width="-32" height="32"/>)"), "object 4: its size is negative"},
      {Objects(R"(<object id="4"><polygon points="0,0 inf,1"/></object>)"), "object 4: points:"},
      {Objects(R"(<object id="4"><polyline points="0,0 1"/></object>)"), "object 4: points:"},
      {Objects(R"(<object id="4"/><object id="4"/>)"), "object 4: another object has the same id"},
      {withProperty(R"(type="float" value="inf")"), "object 4: p: expected a finite"},
      {withProperty(R"(type="bool" value="yes")"), "object 4: p: expected true or false"},
      {withProperty(R"(type="object" value="9")"), "object 4: p: there is no object 9"},
  };
  for (const auto& test : cases) {
    EXPECT_THAT([&] { ParseTiledMap(test.first, "a.tmx"); },
                ThrowsMessage<AssetError>(HasSubstr(test.second)));
  }
}

}  // namespace
}  // namespace clamber
