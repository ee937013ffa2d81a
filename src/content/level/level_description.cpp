/*
 * Turns a parsed Tiled map into a LevelDescription and fails at the first broken rule. A Reader
 * checks the limits of the map, sends each object by its type to the code for walls, start, route
 * or pieces, and finally makes sure that a start and a finish were seen. Nothing is built here: a
 * piece keeps its name, its pose and a template to be run later.
 */
#include "content/level/level_description.h"

#include <fmt/core.h>

#include "content/level/level_object.h"
#include "content/level/objects/piece_types.h"
#include "platform/assets/data_node.h"
#include "platform/geometry/polygon.h"

namespace clamber {
namespace {

constexpr int kMaxMapSide = 4000;
constexpr std::size_t kMaxObjects = 10'000;
constexpr std::size_t kMaxPieces = 1000;
/// Enough for a mass of rock with the curves of the openings in it.
constexpr std::size_t kMaxCorners = 256;

// Good for one map and one call, because Read moves the finished level out. It keeps a reference
// to the map, which must outlive it.
class Reader {
 public:
  explicit Reader(const TiledMap& map) : _map(map) {}

  LevelDescription Read() {
    if (_map.size.x > kMaxMapSide || _map.size.y > kMaxMapSide) {
      _map.Fail(fmt::format("the map may have at most {} tiles a side", kMaxMapSide));
    }
    if (_map.objects.size() > kMaxObjects) {
      _map.Fail(fmt::format("the map may have at most {} objects", kMaxObjects));
    }
    _level.fileName = _map.fileName;
    _level.size = _map.size;
    for (const TiledObject& source : _map.objects) {
      LevelObject object(_map, source);
      ReadObject(object);
      // Comes after ReadObject, since a property counts as known only once the code for its type
      // has read it. A misspelt property thus fails the level.
      object.RefuseUnreadProperties();
    }
    // Checked after the loop because the objects may come in any order.
    if (!_hasStart) _map.Fail("the level has no start");
    if (!_hasFinish) _map.Fail("the level has no finish");
    return std::move(_level);
  }

 private:
  void ReadObject(LevelObject& object) {
    object.ExpectNearMap();
    if (object.type() == "wall" || object.type() == "ice") {
      // One polygon can add several walls, all with the name and the ice flag of its object.
      for (ConvexShape& shape : WallShapes(object)) {
        _level.walls.push_back({object.name(), std::move(shape), object.type() == "ice"});
      }
    } else if (object.type() == "start") {
      _level.start = {OnlyPoint(object, _hasStart), object.Heading()};
    } else if (object.type() == "route") {
      ReadRoute(object);
    } else {
      // The finish is handled twice: its point is noted here, and then it goes on to ReadPiece
      // like any other piece.
      if (object.Is("finish")) _level.finish = OnlyPoint(object, _hasFinish);
      ReadPiece(object);
    }
  }

  /// A polygon of any shape comes in convex pieces.
  std::vector<ConvexShape> WallShapes(const LevelObject& object) const {
    const TiledObject& source = object.source();
    if (source.shape != TiledShape::Polygon) {
      object.ExpectShape(TiledShape::Rectangle);
      return {RectangleShape(source.position, source.size, source.angle)};
    }
    if (source.points.size() > kMaxCorners) {
      object.Fail(fmt::format("a polygon may have at most {} corners", kMaxCorners));
    }
    ConvexPartition partition = PartitionIntoConvex(source.points, kWallTouching);
    if (partition.fault == PolygonFault::NoArea) object.Fail("the polygon has no area");
    if (partition.fault == PolygonFault::Crossing) {
      std::string problem = "the polygon's edges cross or touch";
      // A negative corner means that the partition has no place to name, and the message goes
      // without one.
      if (partition.corner >= 0) {
        const Vec2 pixels = _map.Pixels(source.points[static_cast<std::size_t>(partition.corner)]);
        problem += fmt::format(" near its corner at ({}, {}) px", pixels.x, pixels.y);
      }
      object.Fail(problem);
    }
    // Moved explicitly, because returning a member of a local would otherwise copy it.
    return std::move(partition.pieces);
  }

  /// For a type of which a level has exactly one.
  Vec3 OnlyPoint(const LevelObject& object, bool& seen) const {
    object.ExpectShape(TiledShape::Point);
    // The exchange sets the flag and gives its old value, so the first object passes and a second
    // one fails. Read later checks the same flag.
    if (std::exchange(seen, true)) object.Fail("the level has one already");
    const Vec2 point = object.source().position;
    // Clamping changes only a point outside the map. With a size of 10 by 5, (10, 5) is accepted
    // and (10.1, 5) is not.
    if (glm::clamp(point, Vec2(0), _level.size) != point) object.Fail("it is outside the map");
    return {point, 0};
  }

  void ReadRoute(const LevelObject& object) {
    object.ExpectShape(TiledShape::Polyline);
    // An empty route can stand for "none yet" because an accepted one has at least two points.
    if (!_level.route.empty()) object.Fail("the level has one already");
    if (object.source().points.size() < 2) object.Fail("it needs at least two points");
    for (const Vec2& point : object.source().points) _level.route.emplace_back(point, 0);
  }

  void ReadPiece(LevelObject& object) {
    const PieceType* type = FindPieceType(object.type());
    // Fail raises, so the lines below can rely on `type`.
    if (type == nullptr) object.Fail(object.type().empty() ? "it has no type" : "unknown type");
    if (_level.pieces.size() == kMaxPieces) {
      object.Fail(fmt::format("a level may have at most {} objects besides walls", kMaxPieces));
    }
    // Checked before the type's own reader runs, so that the reader can count on the shape.
    object.ExpectShape(type->shape);
    object.ExpectPieceSize();
    _level.pieces.push_back({object.name(), object.pose(), type->read(object)});
  }

  const TiledMap& _map;
  LevelDescription _level;
  bool _hasStart = false;
  bool _hasFinish = false;
};

}  // namespace

LevelDescription DescribeLevel(const TiledMap& map) { return Reader(map).Read(); }

LevelDescription ReadLevel(const std::string& path) {
  return DescribeLevel(ParseTiledMap(ReadAssetFile(path), path));
}

}  // namespace clamber
