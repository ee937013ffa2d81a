/*
 * Writes a map as .tmx text, the reverse of the parser. WriteTiledMap builds the whole document in
 * memory, with one WriteObject call for each object, and turns it into text at the end. Positions
 * go through ToPixels, which flips y and uses 32 px to a tile whatever the map's own tilePixels
 * say.
 */
#include <algorithm>
#include <sstream>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "platform/tiled/tiled_map.h"

namespace clamber {
namespace {

constexpr float kTilePixels = 32;

template <class Value>
void Set(pugi::xml_node node, const char* name, const Value& value) {
  // By default fmt writes the shortest text that reads back as the same number, and a bool as true
  // or false.
  node.append_attribute(name) = fmt::format("{}", value).c_str();
}

/// A displacement in the world as one in the file, where y points down.
Vec2 ToPixels(Vec2 offset) { return Vec2(offset.x, 0 - offset.y) * kTilePixels; }

void WriteProperty(pugi::xml_node node, const TiledProperty& property) {
  Set(node, "name", property.name);
  if (const auto* flag = std::get_if<bool>(&property.value)) {
    Set(node, "type", "bool");
    Set(node, "value", *flag);
  } else if (const auto* number = std::get_if<double>(&property.value)) {
    // Whole numbers are written as float too, since the property does not record which kind it
    // was.
    Set(node, "type", "float");
    Set(node, "value", *number);
  } else if (const auto* reference = std::get_if<TiledReference>(&property.value)) {
    Set(node, "type", "object");
    Set(node, "value", reference->id);
  } else {
    // A property without a type is a string to Tiled.
    Set(node, "value", std::get<std::string>(property.value));
  }
}

// Points are written relative to the object's position, as the file wants them: with the object at
// (3, 5), the point (4, 6) becomes "32,-32".
std::string PointList(const TiledObject& object) {
  std::string list;
  for (const Vec2& point : object.points) {
    const Vec2 pixels = ToPixels(point - object.position);
    list += fmt::format("{}{},{}", list.empty() ? "" : " ", pixels.x, pixels.y);
  }
  return list;
}

void WriteObject(pugi::xml_node node, const TiledObject& object, Vec2 mapTopLeft) {
  Set(node, "id", object.id);
  if (!object.name.empty()) Set(node, "name", object.name);
  Set(node, "type", object.type);

  // The file places a rectangle or ellipse by its top left corner, which turns with it, so half
  // the size is turned before it is added to the centre. An unturned object of size (2, 1) at (3,
  // 7.5) has its corner at (2, 8), which is pixel (64, 64) in a map 10 tiles high. Without a size
  // the origin is the position itself.
  const Vec3 toTopLeft(-object.size.x / 2, object.size.y / 2, 0);
  const Vec2 origin = object.position + Vec2(AngleAxis(object.angle, kForward) * toTopLeft);
  const Vec2 pixels = ToPixels(origin - mapTopLeft);
  Set(node, "x", pixels.x);
  Set(node, "y", pixels.y);
  if (object.size != Vec2(0)) {
    Set(node, "width", object.size.x * kTilePixels);
    Set(node, "height", object.size.y * kTilePixels);
  }
  // The points of an outline are turned already, and a rotation beside them would turn them twice
  // when read.
  if (object.angle != 0 && object.points.empty()) Set(node, "rotation", -object.angle);

  if (!object.properties.empty()) {
    pugi::xml_node list = node.append_child("properties");
    for (const TiledProperty& property : object.properties) {
      WriteProperty(list.append_child("property"), property);
    }
  }

  // A rectangle gets no element of its own, being what Tiled takes an object for by default.
  if (object.shape == TiledShape::Point) node.append_child("point");
  if (object.shape == TiledShape::Ellipse) node.append_child("ellipse");
  if (object.shape == TiledShape::Polygon || object.shape == TiledShape::Polyline) {
    const char* element = object.shape == TiledShape::Polygon ? "polygon" : "polyline";
    Set(node.append_child(element), "points", PointList(object));
  }
}

}  // namespace

std::string WriteTiledMap(const TiledMap& map) {
  int lastId = 0;
  for (const TiledObject& object : map.objects) lastId = std::max(lastId, object.id);

  pugi::xml_document document;
  pugi::xml_node root = document.append_child("map");
  Set(root, "version", "1.8");
  Set(root, "orientation", "orthogonal");
  Set(root, "width", map.size.x);
  Set(root, "height", map.size.y);
  Set(root, "tilewidth", kTilePixels);
  Set(root, "tileheight", kTilePixels);
  Set(root, "nextlayerid", 2);
  // Tiled gives this id to the next new object, so it must lie above all those in use; an empty
  // map gets 1.
  Set(root, "nextobjectid", lastId + 1);

  pugi::xml_node layer = root.append_child("objectgroup");
  Set(layer, "id", 1);
  Set(layer, "name", "objects");
  for (const TiledObject& object : map.objects) {
    WriteObject(layer.append_child("object"), object, Vec2(0, map.size.y));
  }

  std::ostringstream text;
  document.save(text, " ");
  return text.str();
}

}  // namespace clamber
