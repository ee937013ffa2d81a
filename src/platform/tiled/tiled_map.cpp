/*
 * Finds properties and objects by a plain scan, and refuses a map with a one-line AssetError in
 * which Describe names the object at fault.
 */
#include "platform/tiled/tiled_map.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/assets/data_node.h"

namespace clamber {

const TiledProperty* TiledObject::FindProperty(std::string_view propertyName) const {
  // Of two properties with the same name, the first wins.
  for (const TiledProperty& property : properties) {
    if (property.name == propertyName) return &property;
  }
  return nullptr;
}

std::string TiledObject::Describe() const {
  std::string text = fmt::format("object {}", id);
  if (!name.empty()) text += fmt::format(" \"{}\"", name);
  if (!type.empty()) text += fmt::format(" ({})", type);
  return text;
}

// Undoes the parser's flip of y: with 32 px tiles and a map 10 tiles high, (2, 9) gives (64, 32).
Vec2 TiledMap::Pixels(Vec2 point) const {
  return Vec2(point.x, static_cast<float>(size.y) - point.y) * tilePixels;
}

const TiledObject* TiledMap::FindObject(int id) const {
  for (const TiledObject& object : objects) {
    if (object.id == id) return &object;
  }
  return nullptr;
}

void TiledMap::Fail(std::string_view problem) const {
  // Names come from the file, and may hold line breaks or a terminal's control codes.
  std::string line = fmt::format("{}: {}", fileName, problem);
  // The letter is taken as unsigned, or the bytes of UTF-8 text could count as negative and be
  // blanked too.
  std::replace_if(
      line.begin(), line.end(), [](unsigned char letter) { return letter < ' '; }, ' ');
  throw AssetError(line);
}

void TiledMap::Fail(const TiledObject& object, std::string_view problem) const {
  Fail(fmt::format("{}: {}", object.Describe(), problem));
}

}  // namespace clamber
