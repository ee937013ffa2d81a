/*
 * Makes the materials of a level's walls, backdrop, ice and glow. Three of them have a texture
 * drawn in code: a pattern function gives the colour at a point of the unit square, and
 * CachedPattern makes a named texture from it. The materials sit together in one struct, which
 * PerRun provides to the getters at the end.
 */
#include "content/level/level_materials.h"

#include <cmath>

#include "platform/core/run.h"

namespace clamber {
namespace {

constexpr Color kUntinted = Color::Hex(0x3D9BFF);
constexpr Vec2Int kPatternSize{128, 128};
constexpr float kStonesSide = 8;

/// How far `point` is outside a box about the origin; below 0 inside.
float FromRoundedBox(Vec2 point, Vec2 half) {
  constexpr float kCorner = 0.2F;
  // Measures from a box shrunk by the corner radius and then takes the radius off again. For a
  // half size of (1, 1), the point (1.5, 0) gives 0.7 - 0.2 = 0.5. Both half sizes must be at
  // least 0.2, or the box comes out larger than asked.
  return Length(glm::max(glm::abs(point) - half + kCorner, 0.0F)) - kCorner;
}

/// Two courses of two soft bricks each.
Color Bricks(Vec2 uv) {
  constexpr Vec2 kBrick{1.5F, 1};
  constexpr float kJoint = 0.07F;
  constexpr Color kMortar = Color::Hex(0xEDEEF5);

  const float stagger = uv.y < 0.5F ? 0 : 0.5F;
  // The square splits into 2 by 2 cells, with the second course shifted by half a brick. At (0.25,
  // 0.25) this gives the centre of a brick, and at (0.25, 0.75) the joint between two.
  const Vec2 fromCenter = (glm::fract(uv * 2.0F + Vec2(stagger, 0)) - 0.5F) * kBrick;
  const float outside = FromRoundedBox(fromCenter, kBrick / 2.0F - kJoint);
  return Lerp(kWhite, kMortar, InverseLerp(-0.015F, 0.015F, outside));
}

/// Rounded stones of several sizes, set in the wall.
Color Stones(Vec2 uv) {
  struct Stone {
    Vec2 center;
    Vec2 half;
  };
  // In units of an eighth of the tile. Distances do not wrap round, so a stone must lie wholly
  // within the 8 by 8 square or it would be cut off where the pattern repeats.
  static constexpr Stone kStones[] = {
      {{1.3F, 1}, {0.85F, 0.42F}},    {{2.3F, 1.85F}, {0.42F, 0.27F}},
      {{5.6F, 0.7F}, {0.36F, 0.24F}}, {{6.3F, 2.7F}, {0.8F, 0.42F}},
      {{3.7F, 3.9F}, {0.62F, 0.34F}}, {{0.8F, 4.2F}, {0.36F, 0.24F}},
      {{5.4F, 3.5F}, {0.3F, 0.22F}},  {{1.9F, 6.5F}, {0.72F, 0.4F}},
      {{6.6F, 5.8F}, {0.5F, 0.3F}},   {{4.7F, 7.2F}, {0.62F, 0.34F}},
      {{1.1F, 7.3F}, {0.3F, 0.22F}},
  };
  float outside = kStonesSide;
  for (const Stone& stone : kStones) {
    // The nearest stone decides. The start value is larger than any distance that occurs within
    // the tile.
    outside = std::min(outside, FromRoundedBox(uv * kStonesSide - stone.center, stone.half));
  }
  return Lerp(kWhite.Darker(0.115F), kWhite.Darker(0.05F), InverseLerp(-0.02F, 0.02F, outside));
}

/// Slanting glints, a wide one and a narrow one.
Color Glints(Vec2 uv) {
  // A step of one whole tile changes the difference by a whole number, so the slanting stripes
  // join up where the texture repeats.
  const float across = Repeat(uv.x - uv.y, 1);
  // Above 0 within either stripe. At 0.3 the wide one gives 0.09, while at 0.42 both are negative
  // and the darker ice shows between them.
  const float inside = std::max(0.09F - std::abs(across - 0.3F), 0.025F - std::abs(across - 0.49F));
  return Lerp(Color::Hex(0x9FE6FA), Color::Hex(0xE4FAFF), InverseLerp(-0.008F, 0.008F, inside));
}

struct LevelMaterials {
  MaterialPtr walls =
      MakeMaterial({.color = kUntinted,
                    .gloss = 0,
                    .texture = CachedPattern("level stones", kPatternSize * 2, Stones),
                    .tileSize = Vec2(kStonesSide),
                    .mask = true});
  // The tile of 3 by 2 holds two bricks of 1.5 by 1 each way, which keeps their proportions true.
  MaterialPtr back = MakeMaterial({.color = kUntinted.Lighter(0.6F),
                                   .gloss = 0,
                                   .texture = CachedPattern("level bricks", kPatternSize, Bricks),
                                   .tileSize = {3, 2}});
  MaterialPtr ice = MakeMaterial({.gloss = 0.6F,
                                  .texture = CachedPattern("level ice", kPatternSize, Glints),
                                  .tileSize = Vec2(2),
                                  .mask = true});
  MaterialPtr glow = MakeMaterial({.lit = false, .transparent = true});
};

}  // namespace

MaterialPtr WallsMaterial() { return PerRun<LevelMaterials>().walls; }
MaterialPtr BackMaterial() { return PerRun<LevelMaterials>().back; }
MaterialPtr IceMaterial() { return PerRun<LevelMaterials>().ice; }
MaterialPtr GlowMaterial() { return PerRun<LevelMaterials>().glow; }

}  // namespace clamber
