/*
 * Answers questions about one object of a level's map and checks each property value as it is
 * read. The typed readers go through Read, which notes in _read the name of what it found;
 * RefuseUnreadProperties compares that list with what the object holds, so it has to run after the
 * last read. Problems end in Fail, which does not return. A LevelObject keeps bare pointers to the
 * map and the object, so both must outlive it.
 */
#include "content/level/level_object.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace clamber {
namespace {

constexpr std::string_view kMovingPrefix = "moving-";
constexpr float kThinnest = 0.02F;
constexpr float kThinnestPiece = 0.25F;
constexpr float kLongestPiece = 500;
/// How far beyond the map's edge an object may reach.
constexpr float kMapMargin = 1000;

}  // namespace

bool LevelObject::isMoving() const { return type().starts_with(kMovingPrefix); }

// The prefix is cut off before comparing, so "moving-saw" and "saw" both answer to "saw", but
// neither answers to "moving-saw".
bool LevelObject::Is(std::string_view stillType) const {
  return std::string_view(type()).substr(isMoving() ? kMovingPrefix.size() : 0) == stillType;
}

std::string LevelObject::name() const { return fmt::format("{} {}", type(), _source->id); }

Pose LevelObject::pose() const {
  return {{_source->position, 0}, AngleAxis(_source->angle, kForward)};
}

// Counts from the start of the map's list up to this object's own address, so _source must point
// into _map->objects and not at a copy. In saw, spikes, saw the last has ordinal 1.
std::size_t LevelObject::ordinal() const {
  return std::count_if(_map->objects.data(), _source,
                       [this](const TiledObject& other) { return other.type == type(); });
}

// Does not count as a read: a property that is merely tested here is still refused as unknown.
bool LevelObject::Has(std::string_view property) const {
  return _source->FindProperty(property) != nullptr;
}

template <class Value>
const Value* LevelObject::Read(std::string_view property, std::string_view expected) {
  const TiledProperty* found = _source->FindProperty(property);
  if (found == nullptr) return nullptr;
  // Noted before the type check, and by the map's own name rather than the caller's view, which
  // may not last as long.
  _read.push_back(found->name);
  const auto* value = std::get_if<Value>(&found->value);
  if (value == nullptr) Fail(fmt::format("{}: expected a property of type {}", property, expected));
  return value;
}

float LevelObject::Number(std::string_view property, float fallback, float min, float max) {
  const auto* value = Read<double>(property, "float");
  if (value == nullptr) return fallback;
  // Narrowed before the comparison so that a bound itself passes: as a double, 0.1 is less than
  // 0.1F and would miss a minimum of 0.1F.
  const auto number = static_cast<float>(*value);
  // Written as a negation so that NaN, for which both comparisons are false, is refused too. The
  // fallback is not held to the range.
  if (!(number >= min && number <= max)) {
    Fail(fmt::format("{}: expected a number from {} to {}", property, min, max));
  }
  return number;
}

bool LevelObject::Flag(std::string_view property, bool fallback) {
  const auto* value = Read<bool>(property, "bool");
  return value != nullptr ? *value : fallback;
}

std::string LevelObject::Text(std::string_view property, std::size_t maxLength) {
  const auto* value = Read<std::string>(property, "string");
  if (value == nullptr || value->empty() || value->size() > maxLength) {
    Fail(fmt::format("{}: expected a text of 1 to {} letters", property, maxLength));
  }
  return *value;
}

std::size_t LevelObject::Choice(std::string_view property,
                                std::span<const std::string_view> names) {
  const auto* value = Read<std::string>(property, "string");
  if (value == nullptr) return 0;
  const auto found = std::find(names.begin(), names.end(), *value);
  if (found == names.end()) {
    Fail(fmt::format("{}: expected one of {}", property, fmt::join(names, ", ")));
  }
  return found - names.begin();
}

// The whole type has to match, so a "moving-" target needs its full type here. The result starts
// with an empty _read of its own; what is read through it does not count for other views of that
// object.
LevelObject LevelObject::Reference(std::string_view property, std::string_view targetType) {
  const auto* reference = Read<TiledReference>(property, "object");
  const TiledObject* target = reference != nullptr ? _map->FindObject(reference->id) : nullptr;
  if (target == nullptr || target->type != targetType) {
    Fail(fmt::format("{}: expected a reference to a {}", property, targetType));
  }
  return {*_map, *target};
}

Quat LevelObject::Heading() {
  // The index times 90 degrees is the turn: "left" is 1 and gives 90, "down" 180. Reordering the
  // names would change the headings. Unset means "up", no turn.
  static constexpr std::array<std::string_view, 4> kAnticlockwise{"up", "left", "down", "right"};
  return AngleAxis(90 * static_cast<float>(Choice("heading", kAnticlockwise)), kForward);
}

// An object with two properties that refer to this one is listed twice.
std::vector<LevelObject> LevelObject::Referrers() const {
  std::vector<LevelObject> referrers;
  for (const TiledObject& other : _map->objects) {
    for (const TiledProperty& property : other.properties) {
      const auto* reference = std::get_if<TiledReference>(&property.value);
      if (reference != nullptr && reference->id == _source->id)
        referrers.emplace_back(*_map, other);
    }
  }
  return referrers;
}

void LevelObject::ExpectShape(TiledShape shape) const {
  // Indexed by the value of TiledShape, so the order must follow that enum.
  static constexpr std::array kNames{"a point", "a rectangle", "an ellipse", "a polygon",
                                     "a polyline"};
  if (_source->shape != shape) Fail(fmt::format("expected {}", kNames[static_cast<int>(shape)]));
  if (shape == TiledShape::Rectangle && std::min(size().x, size().y) < kThinnest) {
    Fail("the rectangle has no area");
  }
}

void LevelObject::ExpectNearMap() const {
  const auto isFar = [this](Vec2 point) {
    // Clamping leaves a point within the bounds as it is, so any change means that it lies
    // outside. The box corners ignore the object's angle, and the points are taken as map
    // coordinates.
    return glm::clamp(point, Vec2(-kMapMargin), Vec2(_map->size) + kMapMargin) != point;
  };
  if (isFar(_source->position - size() / 2.0F) || isFar(_source->position + size() / 2.0F) ||
      std::any_of(_source->points.begin(), _source->points.end(), isFar)) {
    Fail("it reaches too far outside the map");
  }
}

void LevelObject::ExpectPieceSize() const {
  if (_source->shape == TiledShape::Rectangle &&
      glm::clamp(size(), kThinnestPiece, kLongestPiece) != size()) {
    Fail(fmt::format("each side must be from {} to {} tiles long", kThinnestPiece, kLongestPiece));
  }
}

void LevelObject::ExpectUnturned() const {
  if (_source->angle != 0) Fail("it cannot be rotated");
}

void LevelObject::RefuseUnreadProperties() const {
  for (const TiledProperty& property : _source->properties) {
    if (std::find(_read.begin(), _read.end(), property.name) == _read.end()) {
      Fail(fmt::format("{}: unknown property", property.name));
    }
  }
}

}  // namespace clamber
