/*
 * Adds the simple shapes that the level's models are put together from, and makes the keys they
 * are cached under. Sizes are full widths and heights about the given place, and corner radii are
 * cut down to fit small shapes. Each helper only appends to the caller's MeshBuilder, so they can
 * be combined freely.
 */
#include "content/level/models/model_kit.h"

#include <algorithm>

#include <fmt/core.h>

#include "content/level/models/level_colors.h"
#include "platform/render/outline.h"

namespace clamber {

std::string ModelKey(std::string_view name, Vec2 size, Color color) {
  // Sizes are rounded to three decimals, so those that differ by less share a mesh.
  return fmt::format("{} {:.3f} {:.3f} {} {} {}", name, size.x, size.y, color.r, color.g, color.b);
}

void AddSlab(MeshBuilder& mesh, Vec2 size, Vec3 at, float backZ, Color color) {
  const float radius = std::min(0.2F, std::min(size.x, size.y) * 0.4F);
  const float depth = backZ - at.z;
  // The outline is extruded evenly both ways, so the block is moved back by half its depth to
  // bring its face to `at.z`.
  mesh.Extrude(RoundCorners(RectangleOutline(size), radius, 2), depth, radius * 0.35F,
               {.at = at + kForward * (depth / 2), .color = color});
}

void AddPlate(MeshBuilder& mesh, Vec2 size, float radius, const Part& part) {
  const float fitting = std::min(radius, std::min(size.x, size.y) * 0.49F);
  mesh.Polygon(RoundCorners(RectangleOutline(size), fitting), part);
}

void AddStripes(MeshBuilder& mesh, Vec2 size, const Part& part) {
  const float slant = std::min({size.y * 0.7F, size.x / 3, 0.5F});
  // Stripes and gaps make 2 * count - 1 equal bands, which starts and ends the row with a stripe.
  // A 4 by 0.24 tape has a slant of 0.168, 11 stripes and bands about 0.18 wide.
  const int count =
      std::max(1, static_cast<int>((size.x - slant) / std::max(slant, 0.16F) + 1) / 2);
  const float width = (size.x - slant) / static_cast<float>(2 * count - 1);
  const float y = size.y / 2;
  for (int i = 0; i < count; ++i) {
    const float x = -size.x / 2 + 2 * width * static_cast<float>(i);
    mesh.Polygon({{x, -y}, {x + width, -y}, {x + width + slant, y}, {x + slant, y}}, part);
  }
}

void AddChevron(MeshBuilder& mesh, float width, const Part& part) {
  const float x = width / 2;
  const float y = std::min(x * 0.7F, 0.3F);
  mesh.Polygon({{0, y}, {-x, 0}, {-x, -y}, {0, 0}, {x, -y}, {x, 0}}, part);
}

void AddRivet(MeshBuilder& mesh, Vec3 at) {
  mesh.Disc(0.06F, {.at = at, .color = kSteel, .sides = 8});
}

void AddGradient(MeshBuilder& mesh, Vec2 size, Color bottom, Color top, Vec3 at) {
  const Vec2 half = size / 2.0F;
  const Mesh quad({{.position = {-half.x, -half.y, 0}, .color = bottom},
                   {.position = {-half.x, half.y, 0}, .color = top},
                   {.position = {half.x, half.y, 0}, .color = top},
                   {.position = {half.x, -half.y, 0}, .color = bottom}},
                  {0, 1, 2, 0, 2, 3});
  mesh.Append(quad, {.at = at});
}

}  // namespace clamber
