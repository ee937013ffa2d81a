/*
 * Builds the meshes of crates and cracked walls and of the pieces that they break into. Smaller z
 * is nearer to the viewer, so details are set slightly below the z of the face that they lie on.
 * CrackedWallMesh is put together from StoneMesh, so a loose stone has the shape of those in the
 * wall.
 */
#include "content/level/models/breakable_models.h"

#include <cmath>

#include "content/level/level_depths.h"
#include "content/level/models/model_kit.h"
#include "platform/core/random.h"

namespace clamber {
namespace {

constexpr Color kWood = Color::Hex(0xE8A95B);
constexpr Color kDarkWood = Color::Hex(0xB9743A);
constexpr Color kStone = Color::Hex(0xDCC5A4);
constexpr Color kCrack = Color::Hex(0x6E5648);
constexpr float kStoneDepth = 1;

/// Runs down from the top edge of a face one unit square.
void AddCrack(MeshBuilder& mesh) {
  mesh.Polygon({{-0.06F, 0.46F},
                {-0.16F, 0.16F},
                {0.05F, -0.02F},
                {-0.03F, -0.32F},
                {0.15F, 0.01F},
                {-0.05F, 0.19F},
                {0.08F, 0.46F}},
               {.color = kCrack});
}

}  // namespace

MeshPtr CrateMesh(Vec2 size) {
  return CachedMesh(ModelKey("crate", size), [size](MeshBuilder& mesh) {
    constexpr float kFace = -0.12F;
    // 17 percent of the shorter side, up to 0.25: a crate of 1 by 1 gets 0.17, one of 2 by 2 gets
    // 0.25 rather than 0.34.
    const float batten = std::min(std::min(size.x, size.y) * 0.17F, 0.25F);
    mesh.Box({size - 0.06F, 1}, {.at = kForward * (kFace + 0.5F), .color = kDarkWood});
    // Lines are drawn between planks, not at the outer edges, so at least two planks are needed
    // for one line. A width of 1 gives 2 planks, a width of 2 gives 5.
    const int planks = std::max(2, static_cast<int>(size.x / 0.35F));
    for (int i = 1; i < planks; ++i) {
      const float x = size.x * (static_cast<float>(i) / static_cast<float>(planks) - 0.5F);
      mesh.Quad({0.03F, size.y - 0.1F},
                {.at = {x, 0, kFace - 0.01F}, .color = kDarkWood.Darker(0.3F)});
    }

    // The centre of the frame's corner joints. The diagonal brace runs from one such joint to the
    // opposite one, so its ends vanish under the frame.
    const Vec2 edge = (size - batten) / 2.0F;
    const float slope = std::atan2(edge.y, edge.x) * kRadToDeg;
    mesh.BevelBox({2 * Length(edge), batten, 0.12F}, 0.025F,
                  {.at = kForward * kFace, .turn = {0, 0, slope}, .color = kWood});
    // Brace, uprights and rails share a centre but are 0.12, 0.18 and 0.22 deep. Their fronts thus
    // lie at -0.18, -0.21 and -0.23 and do not flicker where they cross.
    for (const float side : {-1.0F, 1.0F}) {
      mesh.BevelBox({batten, size.y, 0.18F}, 0.03F,
                    {.at = {side * edge.x, 0, kFace}, .color = kWood});
      mesh.BevelBox({size.x, batten, 0.22F}, 0.03F,
                    {.at = {0, side * edge.y, kFace}, .color = kWood});
    }
  });
}

MeshPtr SplinterMesh(Vec2 size) {
  return CachedMesh(ModelKey("splinter", size), [size](MeshBuilder& mesh) {
    // The two halves leave a gap of 0.02 of the height just below the middle.
    mesh.BevelBox({size.x, size.y * 0.42F, 0.4F}, 0.02F,
                  {.at = kUp * (size.y * 0.21F), .color = kWood});
    mesh.BevelBox({size.x * 0.8F, size.y * 0.4F, 0.3F}, 0.02F,
                  {.at = kUp * (size.y * -0.22F), .color = kDarkWood});
  });
}

MeshPtr CrackedWallMesh(Vec2 size, Vec2Int grid) {
  return CachedMesh(ModelKey("cracked wall", size), [size, grid](MeshBuilder& mesh) {
    const Vec2 cell = size / Vec2(grid);
    // A fixed seed gives the same tilts and shades whenever the wall is built.
    RandomGenerator random(1);
    // Its front lies 0.1 behind the stones, so it shows as dark joints between them.
    mesh.Box({size - 0.12F, kStoneDepth},
             {.at = kForward * (kPieceFront + 0.1F + kStoneDepth / 2), .color = kCrack});
    for (int i = 0; i < grid.x * grid.y; ++i) {
      const Vec2 center = (Vec2(i % grid.x, i / grid.x) + 0.5F) * cell - size / 2.0F;
      const Part stone{.at = {center, kPieceFront},
                       .turn = {0, 0, random.Range(-4.0F, 4.0F)},
                       .color = kWhite.Darker(random.Range(0.0F, 0.14F))};
      // Drawn even for stones that stay whole, so that changing which ones crack leaves the other
      // random values alone.
      const Part crack{.at = {0, 0, -0.015F},
                       .turn = {0, 0, 90 * random.Range(0, 4)},
                       .scale = Vec3(std::min(cell.x, cell.y) * 0.9F)};
      mesh.Group(stone, [&] {
        // The stone is centred on its origin; half its depth back puts its front at the group's z
        // 0, just behind the crack.
        mesh.Append(*StoneMesh(cell), {.at = kForward * (kStoneDepth / 2)});
        if (i % 3 != 1) mesh.Group(crack, [&] { AddCrack(mesh); });
      });
    }
  });
}

MeshPtr StoneMesh(Vec2 size) {
  return CachedMesh(ModelKey("stone", size), [size](MeshBuilder& mesh) {
    mesh.BevelBox({size * 0.96F, kStoneDepth}, std::min(size.x, size.y) * 0.12F, {.color = kStone});
  });
}

}  // namespace clamber
