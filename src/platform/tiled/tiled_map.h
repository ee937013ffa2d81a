// The objects of a map made with the Tiled editor, in world units: one tile is one unit, the map's
// bottom left is the origin and y points up. Layers are flattened in file order, and tile and image
// layers are passed over. What an object's type means is the game's business.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/math.h"

namespace clamber {

enum class TiledShape { Point, Rectangle, Ellipse, Polygon, Polyline };

/// The id of another object of the same map, which is known to exist.
struct TiledReference {
  int id = 0;
  bool operator==(const TiledReference&) const = default;
};

struct TiledProperty {
  std::string name;
  /// Whole and fractional numbers alike are finite doubles.
  std::variant<bool, double, std::string, TiledReference> value;
};

struct TiledObject {
  int id = 0;  ///< Unique in its map, or 0 if the file gives none.
  std::string name;
  std::string type;
  TiledShape shape = TiledShape::Point;
  Vec2 position;    ///< The centre of a rectangle or ellipse, else the object's own origin.
  Vec2 size;        ///< Of a rectangle or ellipse, before it is turned.
  float angle = 0;  ///< Anticlockwise. `points` are turned already.
  std::vector<Vec2> points;  ///< Of a polygon or polyline, in the map's space.
  std::vector<TiledProperty> properties;

  /// Null if it is not set.
  [[nodiscard]] const TiledProperty* FindProperty(std::string_view propertyName) const;

  /// How messages refer to it: `object 7 "upper saw" (saw)`.
  [[nodiscard]] std::string Describe() const;
};

struct TiledMap {
  std::string fileName;
  Vec2Int size;             ///< In tiles.
  Vec2 tilePixels{32, 32};  ///< The size of a tile in the file.
  std::vector<TiledObject> objects;

  /// Where a point lies as the editor shows it: in pixels, from the top left, y down.
  [[nodiscard]] Vec2 Pixels(Vec2 point) const;

  /// Null if no object has that id.
  [[nodiscard]] const TiledObject* FindObject(int id) const;

  /// Refuses the map with an AssetError of one line, which names the file and the object.
  [[noreturn]] void Fail(std::string_view problem) const;
  [[noreturn]] void Fail(const TiledObject& object, std::string_view problem) const;
};

/// Reads the text of a .tmx file, or raises an AssetError. Every number in the result is finite.
TiledMap ParseTiledMap(std::string_view text, std::string fileName);

/// The text of a .tmx file with 32 px tiles and one object layer.
std::string WriteTiledMap(const TiledMap& map);

}  // namespace clamber
