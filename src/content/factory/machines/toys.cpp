/*
 * Builds toy shapes and wheels out of the mesh builder's primitives. The doll borrows the eyes,
 * and the wheel sets its spokes with AddAround, whose turn about y becomes one about z inside the
 * wheel's group.
 */
#include "content/factory/machines/toys.h"

#include "content/factory/palette.h"

namespace clamber {

void AddToyEyes(MeshBuilder& mesh, Vec3 head, float radius) {
  for (const float side : {-24.0F, 24.0F}) {
    // Each eye's centre sits at 0.95 of the head's radius, so more than half of it is sunk: on a
    // head of 0.52 an eye of radius 0.078 stands out by about 0.05.
    mesh.Sphere(radius * 0.15F, {.at = head + Euler(26, side, 0) * -kForward * radius * 0.95F,
                                 .color = paint::kInk,
                                 .sides = 5});
  }
}

void AddToyDoll(MeshBuilder& mesh, Color dress, Color hair, const Part& place) {
  constexpr Vec3 kHead{0, 0.76F, 0};
  mesh.Group(place, [&] {
    mesh.Taper(0.33F, 0.09F, 0.56F, {.at = {0, 0.28F, 0}, .color = dress, .sides = 10});
    mesh.Sphere(0.24F, {.at = kHead, .color = paint::kSkin, .sides = 8});
    mesh.Dome(0.27F,
              {.at = kHead + Vec3(0, 0.02F, 0.02F), .turn = {58, 0, 0}, .color = hair, .sides = 8});
    AddToyEyes(mesh, kHead, 0.24F);
    mesh.Mirrored([&] {
      mesh.Sphere(0.12F, {.at = {0.27F, 0.9F, 0.05F}, .color = hair, .sides = 6});
      mesh.Box({0.32F, 0.09F, 0.09F},
               {.at = {0.23F, 0.44F, 0}, .turn = {0, 0, -20}, .color = paint::kSkin});
    });
  });
}

void AddWheel(MeshBuilder& mesh, float radius, int spokes, Color rim, Color hub) {
  mesh.Group({.turn = kFacingCamera}, [&] {
    mesh.Torus(radius, 0.07F, {.color = rim});
    mesh.Cylinder(0.15F, 0.2F, {.color = hub});
    AddAround(mesh, spokes, [&](int) {
      // Centred at half the radius, each spoke runs from the axis to the rim.
      mesh.Box({radius, 0.07F, 0.08F}, {.at = {radius / 2, 0, 0}, .color = rim});
    });
  });
}

void AddAround(MeshBuilder& mesh, int count, const std::function<void(int)>& build) {
  for (int i = 0; i < count; ++i) {
    // With a count of 5 the turns are 0, 72, 144, 216 and 288 degrees; with 0 the loop doesn't
    // run, so nothing divides by zero.
    const float degrees = 360.0F * static_cast<float>(i) / static_cast<float>(count);
    mesh.Group({.turn = {0, degrees, 0}}, [&] { build(i); });
  }
}

}  // namespace clamber
