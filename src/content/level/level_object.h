// A checked view of one object of a level's map. Each read says what it expects, and anything else
// refuses the level. So does a property that nothing reads, which is most likely misspelt.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tiled/tiled_map.h"

namespace clamber {

class LevelObject {
 public:
  LevelObject(const TiledMap& map, const TiledObject& source) : _map(&map), _source(&source) {}

  [[nodiscard]] const TiledObject& source() const { return *_source; }
  [[nodiscard]] const std::string& type() const { return _source->type; }
  /// Its type is a `moving-` one.
  [[nodiscard]] bool isMoving() const;
  /// Its type is that one, moving or not.
  [[nodiscard]] bool Is(std::string_view stillType) const;
  /// Of the scene object that is made for it: "saw 12".
  [[nodiscard]] std::string name() const;
  [[nodiscard]] Pose pose() const;
  [[nodiscard]] Vec2 size() const { return _source->size; }
  /// How many objects of its type come before it.
  [[nodiscard]] std::size_t ordinal() const;

  // Properties. The fallback is for one that is not set.

  [[nodiscard]] bool Has(std::string_view property) const;
  float Number(std::string_view property, float fallback, float min, float max);
  bool Flag(std::string_view property, bool fallback = false);
  /// It has to be set.
  std::string Text(std::string_view property, std::size_t maxLength);
  /// The index of its value among `names`; the first is the fallback.
  std::size_t Choice(std::string_view property, std::span<const std::string_view> names);
  /// The object that it refers to, which has to be set and of that type.
  LevelObject Reference(std::string_view property, std::string_view targetType);
  /// From `heading`: the turn about z that takes up to that direction.
  Quat Heading();

  /// The objects that refer to this one.
  [[nodiscard]] std::vector<LevelObject> Referrers() const;

  void ExpectShape(TiledShape shape) const;
  void ExpectNearMap() const;
  void ExpectPieceSize() const;
  void ExpectUnturned() const;
  void RefuseUnreadProperties() const;
  [[noreturn]] void Fail(std::string_view problem) const { _map->Fail(*_source, problem); }

 private:
  /// Null if it is not set.
  template <class Value>
  const Value* Read(std::string_view property, std::string_view expected);

  const TiledMap* _map;
  const TiledObject* _source;
  std::vector<std::string_view> _read;
};

}  // namespace clamber
