/*
 * Paints white shapes into a row of square cells, with each shape's coverage as its alpha, and
 * finds where a point of a sprite lies in that row. A sprite's enum value is the number of its
 * cell for both painting and lookup, and both use the same scale and the same flip of y, so they
 * have to change together.
 */
#include "platform/render/sprite_atlas.h"

#include <algorithm>
#include <cmath>

namespace clamber {
namespace {

constexpr int kCells = 8;
constexpr int kCellPixels = 64;
/// Shapes stop short of their cell's border, so that filtering never reaches a neighbour.
constexpr float kShapeSize = 0.9F;
constexpr float kEdgeWidth = 0.06F;

/// Coverage from a signed distance that is negative inside.
float Inside(float distance) { return SmoothStep(-distance / kEdgeWidth); }

// Deep inside, the distance levels off at -radius, so the radius must stay larger than kEdgeWidth
// for the middle to be fully covered.
float RoundedBox(Vec2 point, Vec2 half, float radius) {
  return Length(glm::max(glm::abs(point) - half + radius, 0.0F)) - radius;
}

float Coverage(ParticleSprite sprite, Vec2 point) {
  const float radius = Length(point);
  switch (sprite) {
    case ParticleSprite::Disc:
      return Inside(radius - 1);
    case ParticleSprite::Puff:
      return SmoothStep((1 - radius) * 1.3F);
    case ParticleSprite::Square:
      return Inside(RoundedBox(point, Vec2(1), 0.25F));
    case ParticleSprite::Star:
      return Inside(std::pow(std::abs(point.x), 0.62F) + std::pow(std::abs(point.y), 0.62F) - 1);
    case ParticleSprite::Ring:
      return Inside(std::abs(radius - 0.88F) - 0.12F);
    case ParticleSprite::Plus:
      return Inside(
          std::min(RoundedBox(point, {1, 0.36F}, 0.2F), RoundedBox(point, {0.36F, 1}, 0.2F)));
    case ParticleSprite::Bubble:
      // A film that is 0.2 opaque at the centre, still about 0.21 half way out and full only near
      // the rim, with a bright spot at the upper left.
      return std::max(Inside(radius - 1) * Lerp(0.2F, 1, std::pow(radius, 6.0F)),
                      Inside(Distance(point, {-0.35F, 0.35F}) - 0.25F));
  }
  return 0;
}

}  // namespace

TexturePtr MakeSpriteAtlas() {
  return PaintedTexture({kCells * kCellPixels, kCellPixels}, TextureWrap::Clamp, [](Vec2 uv) {
    const float cell = std::floor(uv.x * kCells);
    // For u = 0.3125, u * kCells is 2.5, which is cell 2 and x = 0, its middle.
    const Vec2 point(2 * (uv.x * kCells - cell) - 1, 1 - 2 * uv.y);
    return kWhite.WithAlpha(Coverage(static_cast<ParticleSprite>(cell), point / kShapeSize));
  });
}

Vec2 SpriteUv(ParticleSprite sprite, Vec2 point) {
  const Vec2 inCell = (Vec2(point.x, -point.y) * kShapeSize + 1.0F) / 2.0F;
  return {(static_cast<float>(sprite) + inCell.x) / kCells, inCell.y};
}

}  // namespace clamber
