/*
 * Turns flat outlines into coloured polygons that lie on the ground. Patch and Shape are the base
 * on which the patterns are built, and both get their placement from Flat, which sets the height
 * by coat. Callers choose the coat, and two overlapping shapes in the same one would lie at the
 * same height and flicker.
 */
#include "content/factory/hall/markings.h"

#include <algorithm>
#include <cmath>

#include "content/factory/palette.h"
#include "platform/render/outline.h"

namespace clamber::hall {
namespace {

using namespace paint;

constexpr float kCoatThickness = 0.004F;

Part Flat(Vec2 center, Color color, Coat coat, float turn = 0) {
  // The enum's order is the painting order: Ground lies at 0 and Emblem, the sixth, at 5 * 0.004 =
  // 0.02. A new coat must be inserted where it belongs in that order.
  return {.at = {center.x, static_cast<float>(coat) * kCoatThickness, center.y},
          .turn = kFacingUp + kUp * turn,
          .color = color};
}

}  // namespace

void Patch(MeshBuilder& mesh, Vec2 center, Vec2 size, Color color, Coat coat) {
  mesh.Quad(size, Flat(center, color, coat));
}

void Shape(MeshBuilder& mesh, Vec2 center, const std::vector<Vec2>& outline, Color color, Coat coat,
           float turn) {
  mesh.Polygon(outline, Flat(center, color, coat, turn));
}

void Checker(MeshBuilder& mesh, Vec2 center, Vec2 size, Vec2Int tiles, Color light, Color dark,
             Coat coat, const std::vector<Area>& hidden) {
  const Vec2 tile = size / Vec2(tiles);
  // The centre of the first tile, half a tile inside the corner: a size of 10 in 5 tiles gives
  // tiles of 2 that start at -4.
  const Vec2 first = center - (size - tile) / 2.0F;
  for (int row = 0; row < tiles.y; ++row) {
    for (int column = 0; column < tiles.x; ++column) {
      const Vec2 at = first + tile * Vec2(column, row);
      const auto hides = [&](const Area& area) {
        // The room left on each axis between the tile and the area's edge. In an area 6 wide, a
        // tile of 2 that is 1.5 off centre has 0.5 to spare and is left out; at 2.5 it has -0.5
        // and is painted whole.
        const Vec2 spare = (area.size - tile) / 2.0F - glm::abs(at - area.center);
        return spare.x >= 0 && spare.y >= 0;
      };
      if (std::any_of(hidden.begin(), hidden.end(), hides)) continue;
      Patch(mesh, at, tile, (row + column) % 2 == 0 ? light : dark, coat);
    }
  }
}

void Dashes(MeshBuilder& mesh, Vec2 from, Vec2 to, int count, float width, Color color, Coat coat) {
  // The count of dashes plus half-length gaps between them: 3 dashes over a length of 8 make 4
  // units, so each is 2 long, with centres at 1, 4 and 7.
  const Vec2 dash = (to - from) / (1.5F * static_cast<float>(count) - 0.5F);
  for (int i = 0; i < count; ++i) {
    Patch(mesh, from + dash * (1.5F * static_cast<float>(i) + 0.5F),
          glm::max(glm::abs(dash), Vec2(width)), color, coat);
  }
}

void HazardBand(MeshBuilder& mesh, Vec2 center, Vec2 size) {
  Patch(mesh, center, size, kYellow, Coat::Line);
  const float h = size.y / 2;
  // Rounded down, so the pitch is never less than 2.2 times the depth. A stripe with its slant
  // spans twice the depth, so stripes neither touch nor leave the band. A band shorter than one
  // pitch gets none.
  const int count = static_cast<int>(size.x / (2.2F * size.y));
  const float pitch = size.x / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const float x = pitch * (static_cast<float>(i) + 0.5F) - size.x / 2;
    Shape(mesh, center + Vec2(x, 0), {{-2 * h, -h}, {0, -h}, {2 * h, h}, {0, h}}, kSlate,
          Coat::Pad);
  }
}

void Pad(MeshBuilder& mesh, Vec2 center, float size, Color color, const std::vector<Vec2>& emblem,
         float emblemTurn) {
  constexpr float kRim = 0.13F;
  constexpr float kCorner = 0.55F;
  Shape(mesh, center, RoundCorners(RectangleOutline(Vec2(size)), kCorner, 4), kWhite, Coat::Pad);
  // The inner corner radius is smaller by the rim's width, which keeps the rim even round the
  // corners.
  Shape(mesh, center, RoundCorners(RectangleOutline(Vec2(size - 2 * kRim)), kCorner - kRim, 4),
        color, Coat::Rim);
  Shape(mesh, center, emblem, color.Lighter(0.75F), Coat::Emblem, emblemTurn);
}

std::vector<Vec2> ArrowOutline() {
  return RoundCorners({{0, 0.7F},
                       {-0.68F, -0.05F},
                       {-0.26F, -0.05F},
                       {-0.26F, -0.6F},
                       {0.26F, -0.6F},
                       {0.26F, -0.05F},
                       {0.68F, -0.05F}},
                      0.1F, 2);
}

std::vector<Vec2> PlusOutline() {
  std::vector<Vec2> outline;
  Vec2 arm{0.6F, 0};
  for (int quarter = 0; quarter < 4; ++quarter) {
    // The arm turned a quarter to the left. Each pass adds the arm's two end corners and the inner
    // corner before the next arm, so the 12 points run counterclockwise.
    const Vec2 next{-arm.y, arm.x};
    outline.insert(outline.end(), {arm - next * 0.3F, arm + next * 0.3F, (arm + next) * 0.3F});
    arm = next;
  }
  return RoundCorners(outline, 0.1F, 2);
}

}  // namespace clamber::hall
