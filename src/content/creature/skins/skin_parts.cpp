/*
 * Draws the pieces that several skins share, at sizes that fit the common head and torso. Each
 * call adds its shapes to the builder it is given and keeps nothing.
 */
#include "content/creature/skins/skin_parts.h"

#include "platform/render/outline.h"

namespace clamber::skin_parts {

void Skull(MeshBuilder& mesh, Color color, Vec3 scale) {
  mesh.Sphere(kHeadRadius, {.scale = scale, .color = color, .sides = 26});
}

void Cheeks(MeshBuilder& mesh, Color color) {
  mesh.Mirrored([&] {
    mesh.Sphere(0.1F, {.at = {0.39F, -0.19F, -0.435F},
                       .turn = {-18, -41, 0},
                       .scale = {1.1F, 0.75F, 0.35F},
                       .color = color,
                       .sides = 10});
  });
}

void Tummy(MeshBuilder& mesh, Color color, Color patch) {
  mesh.Sphere(kTorsoRadius, {.scale = {1, 1.12F, 0.95F}, .color = color, .sides = 20});
  // The scale acts before the turn, so the 0.52 flattens the patch from front to back: it reaches
  // 0.33 + 0.29 * 0.52 = 0.48, just beyond the egg's 0.46 * 0.95 = 0.44.
  mesh.Sphere(0.29F, {.at = {0, -0.04F, -0.33F},
                      .turn = kFacingCamera,
                      .scale = {1, 0.52F, 1.12F},
                      .color = patch,
                      .sides = 16});
}

void BandedEgg(MeshBuilder& mesh, Vec3 radii, int bands, Color first, Color second) {
  // Nine bands take 20 degrees each, from -90 at the bottom pole to 90 at the top. An odd count
  // puts the first colour at both ends.
  const float step = 180 / static_cast<float>(bands);
  for (int band = 0; band < bands; ++band) {
    const float from = step * static_cast<float>(band) - 90;
    mesh.Lathe(ArcOutline(1, from, from + step, 2),
               {.scale = radii, .color = band % 2 == 0 ? first : second, .sides = 20});
  }
}

void Plate(MeshBuilder& mesh, const std::vector<Vec2>& outline, float rounding, const Part& part) {
  mesh.Extrude(RoundCorners(outline, rounding), 0.09F, 0.02F, part);
}

void Star(MeshBuilder& mesh, float radius, const Part& part) {
  mesh.Extrude(StarOutline(5, radius, radius / 2), 0.05F, 0, part);
}

}  // namespace clamber::skin_parts
