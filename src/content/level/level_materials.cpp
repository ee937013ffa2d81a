#include "content/level/level_materials.h"

#include <cmath>

#include "platform/core/run.h"

namespace clamber {
namespace {

constexpr Color kUntinted = Color::Hex(0x3D9BFF);
constexpr Vec2Int kPatternSize{128, 128};

/// Two courses of two soft bricks each.
Color Bricks(Vec2 uv) {
  constexpr Vec2 kBrick{1.5F, 1};
  constexpr float kJoint = 0.07F;
  constexpr float kCorner = 0.2F;
  constexpr Color kMortar = Color::Hex(0xEDEEF5);

  const float stagger = uv.y < 0.5F ? 0 : 0.5F;
  const Vec2 fromCenter = (glm::fract(uv * 2.0F + Vec2(stagger, 0)) - 0.5F) * kBrick;
  const Vec2 beyond = glm::abs(fromCenter) - (kBrick / 2.0F - kJoint - kCorner);
  const float outside = Length(glm::max(beyond, 0.0F)) - kCorner;
  return Lerp(kWhite, kMortar, InverseLerp(-0.015F, 0.015F, outside));
}

/// Slanting glints, a wide one and a narrow one.
Color Glints(Vec2 uv) {
  const float across = Repeat(uv.x - uv.y, 1);
  const float inside = std::max(0.09F - std::abs(across - 0.3F), 0.025F - std::abs(across - 0.49F));
  return Lerp(Color::Hex(0xBDF0FF), Color::Hex(0xF2FDFF), InverseLerp(-0.008F, 0.008F, inside));
}

struct LevelMaterials {
  MaterialPtr walls = MakeMaterial({.color = kUntinted, .gloss = 0});
  MaterialPtr back = MakeMaterial({.color = kUntinted.Lighter(0.6F),
                                   .gloss = 0,
                                   .texture = CachedPattern("level bricks", kPatternSize, Bricks),
                                   .tileSize = {3, 2}});
  MaterialPtr ice = MakeMaterial({.gloss = 0.6F,
                                  .texture = CachedPattern("level ice", kPatternSize, Glints),
                                  .tileSize = Vec2(2)});
  MaterialPtr glow = MakeMaterial({.lit = false, .transparent = true});
};

}  // namespace

MaterialPtr WallsMaterial() { return PerRun<LevelMaterials>().walls; }
MaterialPtr BackMaterial() { return PerRun<LevelMaterials>().back; }
MaterialPtr IceMaterial() { return PerRun<LevelMaterials>().ice; }
MaterialPtr GlowMaterial() { return PerRun<LevelMaterials>().glow; }

}  // namespace clamber
