/*
 * Builds the props by adding coloured primitives to the mesh it is handed, and keeps no state
 * between calls. Boxes, cylinders, cones and spheres are placed by their centre, so a part that
 * rests on something sits half its height above it, while domes are placed by their flat base.
 * Parcels, barrels and blocks come from helpers that take a spot on the floor, so one prop can
 * hold several of them at different places and turns. Flat details are set about 0.01 in front of
 * the face behind them, as two surfaces in the same plane would flicker.
 */
#include "content/factory/hall/props.h"

#include "content/factory/palette.h"
#include "platform/render/outline.h"

namespace clamber::hall {
namespace {

using namespace paint;

void Parcel(MeshBuilder& mesh, Vec3 at, Vec3 size, float turn) {
  // The group's origin is the parcel's centre, half its height above `at`, so `at` is the middle
  // of its underside and both boxes need no offset.
  mesh.Group({.at = at + kUp * size.y / 2.0F, .turn = {0, turn, 0}}, [&] {
    mesh.Box(size, {.color = kWood.Lighter(0.15F)});
    // The tape is 0.02 taller and deeper than the parcel, so it shows by 0.01 at the top, front
    // and back.
    mesh.Box({0.18F, size.y + 0.02F, size.z + 0.02F}, {.color = kCream});
  });
}

void Barrel(MeshBuilder& mesh, Vec3 at, Color color) {
  mesh.Cylinder(0.5F, 1.15F, {.at = at + kUp * 0.575F, .color = color, .sides = 12});
  mesh.Cylinder(0.53F, 0.25F, {.at = at + kUp * 0.6F, .color = kCream, .sides = 12});
  // The barrel ends at 1.15, so the lid at 1.16 clears it.
  mesh.Disc(0.38F,
            {.at = at + kUp * 1.16F, .turn = kFacingUp, .color = color.Darker(0.2F), .sides = 12});
}

void Block(MeshBuilder& mesh, Vec3 at, float turn, Color color) {
  mesh.Group({.at = at + kUp * 0.45F, .turn = {0, turn, 0}}, [&] {
    mesh.BevelBox(Vec3(0.9F), 0.08F, {.color = color});
    mesh.Polygon(StarOutline(5, 0.32F, 0.15F), {.at = {0, 0, -0.46F}});
    mesh.Disc(0.25F, {.at = {0, 0.46F, 0}, .turn = kFacingUp, .sides = 10});
  });
}

}  // namespace

void ToyShelf(MeshBuilder& mesh) {
  // Stepped like a market stall, since the camera looks down on it.
  mesh.Box({1.6F, 0.5F, 2.2F}, {.at = {0, 0.25F, 0}, .color = kWood});
  // Spans heights 0.5 to 1.1 over the back half, so the front toys rest at 0.5 and the back ones
  // at 1.1. A sphere of radius 0.3 therefore goes at 1.4.
  mesh.Box({1.6F, 0.6F, 1.1F}, {.at = {0, 0.8F, 0.55F}, .color = kWood.Lighter(0.15F)});
  mesh.Sphere(0.34F, {.at = {-0.4F, 0.84F, -0.6F}, .color = kRed, .sides = 8});
  mesh.Cone(0.32F, 0.75F, {.at = {0.4F, 0.87F, -0.6F}, .color = kBlue, .sides = 10});
  mesh.Box(Vec3(0.5F), {.at = {-0.4F, 1.35F, 0.5F}, .turn = {0, 20, 0}, .color = kGreen});
  mesh.Sphere(0.3F, {.at = {0.4F, 1.4F, 0.5F}, .color = kYellow, .sides = 8});
}

void Barrels(MeshBuilder& mesh) {
  Barrel(mesh, {-0.25F, 0, 0.55F}, kBlue);
  Barrel(mesh, {0.25F, 0, -0.5F}, kOrange);
}

void ToyBlocks(MeshBuilder& mesh) {
  Block(mesh, {-0.15F, 0, -0.6F}, 14, kRed);
  Block(mesh, {0.1F, 0, 0.5F}, -6, kBlue);
  // Raised by 0.9, the side of a block, to lie on the blue one.
  Block(mesh, {0.05F, 0.9F, 0.35F}, -24, kYellow);
}

void ParcelPallet(MeshBuilder& mesh) {
  mesh.Box({1.6F, 0.18F, 2.3F}, {.at = {0, 0.09F, 0}, .color = kWood.Darker(0.2F)});
  Parcel(mesh, {0, 0.18F, 0.5F}, {1.3F, 0.9F, 1}, 0);
  Parcel(mesh, {-0.1F, 0.18F, -0.6F}, {1, 0.6F, 0.85F}, 8);
  // Stands on the first parcel: 0.18 of pallet plus 0.9 of parcel gives 1.08.
  Parcel(mesh, {0.1F, 1.08F, 0.5F}, {0.75F, 0.55F, 0.7F}, -18);
}

void PottedPlant(MeshBuilder& mesh) {
  mesh.Taper(0.32F, 0.46F, 0.6F, {.at = {0, 0.3F, 0}, .color = kBrick, .sides = 10});
  mesh.Sphere(0.52F, {.at = {0, 1.05F, 0}, .scale = {1, 1.15F, 1}, .color = kLeaf, .sides = 8});
}

void TrafficCone(MeshBuilder& mesh) {
  mesh.Box({0.6F, 0.08F, 0.6F}, {.at = {0, 0.04F, 0}, .color = kOrange.Darker(0.15F)});
  mesh.Cone(0.24F, 0.8F, {.at = {0, 0.45F, 0}, .color = kOrange, .sides = 8});
  // The band must follow the cone's slope. At the band's lower edge, 0.355, the cone's radius is
  // 0.24 * (0.85 - 0.355) / 0.8, about 0.149, so 0.165 stays just outside it. Change both shapes
  // together.
  mesh.Taper(0.165F, 0.115F, 0.17F, {.at = {0, 0.44F, 0}, .sides = 8});
}

void GiftBox(MeshBuilder& mesh, float size, Color paper, Color ribbon) {
  // Modelled at unit size and scaled as a whole, so ribbon and bow keep their proportions.
  mesh.Group({.scale = Vec3(size)}, [&] {
    mesh.BevelBox({0.92F, 0.6F, 0.92F}, 0.03F, {.at = {0, 0.3F, 0}, .color = paper});
    mesh.BevelBox({1, 0.18F, 1}, 0.04F, {.at = {0, 0.64F, 0}, .color = paper.Lighter(0.2F)});
    // One strip over the body and one over the lid, drawn again at a right angle to make the
    // cross.
    for (const float turn : {0.0F, 90.0F}) {
      mesh.Box({0.16F, 0.6F, 0.94F}, {.at = {0, 0.3F, 0}, .turn = {0, turn, 0}, .color = ribbon});
      mesh.Box({0.16F, 0.2F, 1.02F}, {.at = {0, 0.64F, 0}, .turn = {0, turn, 0}, .color = ribbon});
    }
    mesh.Mirrored([&] {
      // Turned by 108 degrees, the cone's tip points inwards and slightly down and ends at the
      // knot; the mirrored copy makes the other loop.
      mesh.Cone(0.13F, 0.3F,
                {.at = {0.15F, 0.86F, 0}, .turn = {0, 0, 108}, .color = ribbon, .sides = 8});
    });
    mesh.Sphere(0.075F, {.at = {0, 0.82F, 0}, .color = ribbon.Darker(0.1F), .sides = 8});
  });
}

void RoundTree(MeshBuilder& mesh) {
  // The trunk tapers to a point at height 3, which the crown hides, as it spans 1.15 to 3.85.
  mesh.Cone(0.3F, 3, {.at = {0, 1.5F, 0}, .color = kWood.Darker(0.3F), .sides = 6});
  mesh.Sphere(1.35F, {.at = {0, 2.5F, 0}, .color = kLeaf, .sides = 10});
}

void PineTree(MeshBuilder& mesh) {
  const Color needles = Lerp(kLeaf, kBlue, 0.18F).Darker(0.06F);
  mesh.Cone(0.3F, 1.6F, {.at = {0, 0.8F, 0}, .color = kWood.Darker(0.3F), .sides = 6});
  mesh.Cone(1.35F, 2, {.at = {0, 1.8F, 0}, .color = needles, .sides = 10});
  // Starts at 2.05, below the tip of the lower cone at 2.8, so no gap shows between the tiers.
  mesh.Cone(0.95F, 1.7F, {.at = {0, 2.9F, 0}, .color = needles.Lighter(0.12F), .sides = 10});
}

void Bush(MeshBuilder& mesh) {
  mesh.Dome(0.75F, {.color = kLeaf.Lighter(0.08F), .sides = 8});
  mesh.Dome(0.5F, {.at = {0.7F, 0, -0.25F}, .color = kLeaf.Lighter(0.2F), .sides = 8});
}

void Truck(MeshBuilder& mesh, Color color) {
  mesh.BevelBox({2.3F, 2.1F, 3.6F}, 0.15F, {.at = {0, 1.6F, 0.9F}, .color = kCream});
  mesh.Box({2.34F, 0.45F, 3.2F}, {.at = {0, 1.4F, 0.9F}, .color = color});
  mesh.Polygon(StarOutline(5, 0.8F, 0.38F),
               {.at = {0, 2.66F, 0.9F}, .turn = kFacingUp, .color = color});
  mesh.BevelBox({2.1F, 1.6F, 1.6F}, 0.25F, {.at = {0, 1.25F, -1.75F}, .color = color});
  mesh.Box({1.6F, 0.55F, 0.1F}, {.at = {0, 1.5F, -2.53F}, .color = kGlass});
  mesh.Mirrored([&] {
    mesh.Disc(0.16F, {.at = {0.65F, 0.9F, -2.56F}, .color = kYellow, .glow = 1, .sides = 8});
    for (const float z : {-1.7F, 1.7F}) {
      // Turned by 90 degrees so that the axle lies along x. The centre is one radius up, which
      // puts the tyre on the ground, and mirroring the pair gives four wheels.
      mesh.Cylinder(0.48F, 0.4F,
                    {.at = {1.05F, 0.48F, z}, .turn = {0, 0, 90}, .color = kSlate, .sides = 10});
    }
  });
}

void Silo(MeshBuilder& mesh, Color color) {
  mesh.Cylinder(1.9F, 4.4F, {.at = {0, 2.2F, 0}, .color = kCream, .sides = 16});
  mesh.Cylinder(1.95F, 0.7F, {.at = {0, 3, 0}, .color = color, .sides = 16});
  mesh.Cone(2.1F, 1.3F, {.at = {0, 5.05F, 0}, .color = color, .sides = 16});
}

void Chimney(MeshBuilder& mesh) {
  constexpr int kBands = 5;
  for (int band = 0; band < kBands; ++band) {
    const auto level = static_cast<float>(band);
    // A band's top radius is the next one's bottom radius: 1.2 to 1.12, then 1.12 to 1.04. The
    // fifth ends with radius 0.8 at height 7, just under the dark disc.
    mesh.Taper(
        1.2F - 0.08F * level, 1.12F - 0.08F * level, 1.4F,
        {.at = {0, 0.7F + 1.4F * level, 0}, .color = band % 2 == 0 ? kRed : kCream, .sides = 12});
  }
  mesh.Disc(0.6F, {.at = {0, 7.01F, 0}, .turn = kFacingUp, .color = kInk, .sides = 12});
}

}  // namespace clamber::hall
