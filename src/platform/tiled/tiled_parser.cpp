/*
 * Turns the XML of a map into a TiledMap and throws at the first thing that it cannot take. Parse
 * reads the map's size and tile size first, since ToWorld needs both, and then walks the layers.
 * Each object is built in _object, so that a failure can name it, and is then moved into the map.
 * References are checked last, as a property may point to an object further down the file.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "platform/core/parse.h"
#include "platform/tiled/tiled_map.h"

namespace clamber {
namespace {

/// Far beyond any real map, and small enough for sums and products of floats to stay finite.
constexpr double kMaxNumber = 1e9;
// Bounds the recursion of ReadLayers, so that a deeply nested file is refused before the stack
// runs out.
constexpr int kMaxGroupDepth = 32;

/// Positions are in the file's pixels, y down, until ToWorld.
class Parser {
 public:
  explicit Parser(std::string fileName) { _map.fileName = std::move(fileName); }

  // Serves one text for each Parser, since the map is moved out at the end.
  TiledMap Parse(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
      const std::string_view read = text.substr(0, static_cast<std::size_t>(result.offset));
      Fail(fmt::format("line {}: broken XML: {}", std::count(read.begin(), read.end(), '\n') + 1,
                       result.description()));
    }
    const pugi::xml_node root = document.child("map");
    if (!root) Fail("not a Tiled map");
    if (std::string_view(root.attribute("orientation").as_string("orthogonal")) != "orthogonal") {
      Fail("the map must be orthogonal");
    }
    _map.size = {Count(root, "width"), Count(root, "height")};
    _map.tilePixels = {Count(root, "tilewidth"), Count(root, "tileheight")};

    ReadLayers(root, {}, 0);
    CheckReferences();
    return std::move(_map);
  }

 private:
  // Names the object while one is being read, and only the file before and after that.
  [[noreturn]] void Fail(std::string_view problem) const {
    if (_object) _map.Fail(*_object, problem);
    _map.Fail(problem);
  }

  [[nodiscard]] double Number(std::string_view text, std::string_view what) const {
    const std::optional<double> number = ParseNumber(text, -kMaxNumber, kMaxNumber);
    if (!number) Fail(fmt::format("{}: expected a finite number of sensible size", what));
    return *number;
  }

  [[nodiscard]] int WholeNumber(std::string_view text, std::string_view what) const {
    const double number = Number(text, what);
    if (number != std::floor(number)) Fail(fmt::format("{}: expected a whole number", what));
    // The cast cannot overflow, since Number has already kept the value within a billion either
    // way, which an int of 32 bits holds.
    return static_cast<int>(number);
  }

  /// Tiled leaves out an attribute that is zero.
  [[nodiscard]] float Attribute(pugi::xml_node node, const char* name) const {
    return static_cast<float>(Number(node.attribute(name).as_string("0"), name));
  }

  [[nodiscard]] int Count(pugi::xml_node node, const char* name) const {
    const int count = WholeNumber(node.attribute(name).as_string("0"), name);
    // A missing attribute reads as 0 and is refused here too, which keeps ToWorld from dividing by
    // zero.
    if (count < 1) Fail(fmt::format("{}: expected at least 1", name));
    return count;
  }

  // With 32 px tiles and a map 10 tiles high, (64, 32) becomes (2, 9).
  [[nodiscard]] Vec2 ToWorld(Vec2 pixels) const {
    const Vec2 tiles = pixels / _map.tilePixels;
    return {tiles.x, static_cast<float>(_map.size.y) - tiles.y};
  }

  void ReadLayers(pugi::xml_node parent, Vec2 parentOffset, int depth) {
    if (depth > kMaxGroupDepth) Fail("the layer groups are nested too deeply");
    for (const pugi::xml_node layer : parent.children()) {
      const std::string_view kind = layer.name();
      if (kind != "group" && kind != "objectgroup") continue;
      // Offsets add up on the way down: a layer moved by 5 in a group moved by 10 shifts its
      // objects by 15.
      const Vec2 offset =
          parentOffset + Vec2(Attribute(layer, "offsetx"), Attribute(layer, "offsety"));
      for (const pugi::xml_node node : layer.children("object")) ReadObject(node, offset);
      ReadLayers(layer, offset, depth + 1);
    }
  }

  void ReadObject(pugi::xml_node node, Vec2 layerOffset) {
    // Starts from a fresh object, so that nothing is left from the one before. Name, type and id
    // are filled in first, because Describe uses them in the messages of later failures.
    TiledObject& object = _object.emplace();
    object.name = node.attribute("name").as_string();
    // Tiled 1.9 alone calls it "class".
    object.type = node.attribute("type").as_string(node.attribute("class").as_string());
    object.id = WholeNumber(node.attribute("id").as_string("0"), "id");
    // Objects without an id all read as 0, so 0 may repeat and is not kept among the ids.
    if (object.id != 0 && !_ids.insert(object.id).second) Fail("another object has the same id");
    if (node.attribute("template") || node.attribute("gid") || node.child("text")) {
      Fail("templates, tiles and texts are not supported");
    }

    ReadShape(node, layerOffset);
    for (const pugi::xml_node property : node.child("properties").children("property")) {
      ReadProperty(property);
    }
    _map.objects.push_back(std::move(object));
    // Without this, a later failure would blame an object that was already read.
    _object.reset();
  }

  // Points and outlines keep their origin as position, while rectangles and ellipses get their
  // centre. An object with neither an outline nor a size stays a Point, even if it is marked as an
  // ellipse.
  void ReadShape(pugi::xml_node node, Vec2 layerOffset) {
    TiledObject& object = *_object;
    const Vec2 origin = layerOffset + Vec2(Attribute(node, "x"), Attribute(node, "y"));
    const Vec2 size(Attribute(node, "width"), Attribute(node, "height"));
    if (size.x < 0 || size.y < 0) Fail("its size is negative");

    // Tiled turns an object clockwise about its origin, which for a rectangle is the top left.
    const float clockwise = Attribute(node, "rotation");
    const Quat turn = AngleAxis(clockwise, kForward);
    // The turn is made in pixels, before the flip of y. There y points down, so a positive angle
    // looks clockwise; in the world the same turn has the opposite sign, hence the negated angle
    // below.
    const auto place = [&](Vec2 local) { return ToWorld(origin + Vec2(turn * Vec3(local, 0))); };
    object.angle = -clockwise;
    object.position = ToWorld(origin);

    const pugi::xml_node polygon = node.child("polygon");
    if (const pugi::xml_node path = polygon ? polygon : node.child("polyline")) {
      object.shape = polygon ? TiledShape::Polygon : TiledShape::Polyline;
      object.points = ReadPoints(path.attribute("points").as_string());
      for (Vec2& point : object.points) point = place(point);
    } else if (!node.child("point") && size != Vec2(0)) {
      object.shape = node.child("ellipse") ? TiledShape::Ellipse : TiledShape::Rectangle;
      // With 32 px tiles and a map 10 tiles high, an unturned rectangle of 64 by 32 at (64, 64)
      // has its centre at pixel (96, 80), which is (3, 7.5) in the world, and its size becomes (2,
      // 1).
      object.position = place(size / 2.0F);
      object.size = size / _map.tilePixels;
    }
  }

  /// From "x,y x,y ...".
  [[nodiscard]] std::vector<Vec2> ReadPoints(std::string_view text) const {
    std::vector<Vec2> points;
    while (!text.empty()) {
      const std::string_view pair = text.substr(0, text.find(' '));
      // The last pair has no space after it, so the count is capped at what is left: "1,2 3,4"
      // loses four letters, then three.
      text.remove_prefix(std::min(pair.size() + 1, text.size()));
      // Two spaces in a row give an empty pair between them.
      if (pair.empty()) continue;
      const std::size_t comma = pair.find(',');
      if (comma == std::string_view::npos) Fail("points: expected pairs of numbers");
      points.emplace_back(Number(pair.substr(0, comma), "points"),
                          Number(pair.substr(comma + 1), "points"));
    }
    return points;
  }

  void ReadProperty(pugi::xml_node node) {
    TiledProperty property{.name = node.attribute("name").as_string()};
    const std::string_view type = node.attribute("type").as_string();
    // Tiled puts a string of several lines in the element's text instead of the attribute.
    const std::string_view text = node.attribute("value").as_string(node.text().as_string());
    if (type == "bool") {
      if (text != "true" && text != "false") Fail(property.name + ": expected true or false");
      property.value = text == "true";
    } else if (type == "int" || type == "float") {
      property.value = Number(text, property.name);
    } else if (type == "object") {
      const int id = WholeNumber(text, property.name);
      // The whole property is dropped, so FindProperty gives null for it.
      if (id == 0) return;  // How Tiled writes a reference that is not set.
      property.value = TiledReference{id};
    } else {
      // Types not handled above, such as colours and files, are kept as their plain text.
      property.value = std::string(text);
    }
    _object->properties.push_back(std::move(property));
  }

  // Runs once every id is known. It names the object itself, since _object is empty by then.
  void CheckReferences() const {
    for (const TiledObject& object : _map.objects) {
      for (const TiledProperty& property : object.properties) {
        const auto* reference = std::get_if<TiledReference>(&property.value);
        if (reference != nullptr && !_ids.contains(reference->id)) {
          _map.Fail(object, fmt::format("{}: there is no object {}", property.name, reference->id));
        }
      }
    }
  }

  TiledMap _map;
  std::optional<TiledObject> _object;  ///< The one being read, which a failure names.
  // The ids other than 0 read so far, for finding both duplicates and references that lead
  // nowhere.
  std::unordered_set<int> _ids;
};

}  // namespace

TiledMap ParseTiledMap(std::string_view text, std::string fileName) {
  return Parser(std::move(fileName)).Parse(text);
}

}  // namespace clamber
