/*
 * Builds the meshes of coins, dolls, keys, their halo and the flying carrier. Faces and fronts
 * look towards negative z. Paired parts are given once, on the side of positive x, and Mirrored
 * supplies the other side. The carrier and its rotor are separate meshes in the same space, so the
 * rotor can turn while the carrier does not.
 */
#include "content/level/models/item_models.h"

#include "content/level/models/level_colors.h"
#include "content/level/models/model_kit.h"
#include "platform/render/outline.h"

namespace clamber {
namespace {

constexpr Color kGold = Color::Hex(0xFFC933);
constexpr Color kDollPink = Color::Hex(0xFF5FA8);
constexpr Color kDollSkin = Color::Hex(0xFFE2C7);
constexpr Color kDollHair = Color::Hex(0x8B4BD6);

void AddDollHead(MeshBuilder& mesh) {
  mesh.Sphere(0.38F, {.color = kDollSkin, .glow = 0.3F, .sides = 18});
  // Slightly larger than the head and tipped back by 32 degrees, which leaves the face bare.
  mesh.Dome(0.42F, {.at = {0, 0.02F, 0.02F}, .turn = {32, 0, 0}, .color = kDollHair, .sides = 18});
  mesh.Mirrored([&] {
    mesh.Sphere(0.18F, {.at = {0.42F, 0.26F, 0.05F}, .color = kDollHair, .sides = 10});
    mesh.Sphere(0.08F, {.at = {0.3F, 0.24F, -0.16F}, .color = kGold, .sides = 8});
    // The centre lies just inside the head's surface, so about half of the flattened eye stands
    // out.
    mesh.Sphere(0.055F,
                {.at = {0.14F, 0, -0.34F}, .scale = {1, 1.3F, 0.6F}, .color = kSlot, .sides = 8});
    mesh.Sphere(0.065F, {.at = {0.23F, -0.11F, -0.26F},
                         .color = kDollPink.Lighter(0.35F),
                         .glow = 0.5F,
                         .sides = 8});
  });
  // The lower half of a circle, for a smile. It is flat, and at this height the head's surface is
  // at about -0.364, so -0.375 keeps it just in front. It sits on the middle line and is therefore
  // not mirrored.
  mesh.Polygon(ArcOutline(0.075F, 180, 360, 6), {.at = {0, -0.11F, -0.375F}, .color = kSlot});
}

}  // namespace

MeshPtr CoinMesh() {
  return CachedMesh("coin", [](MeshBuilder& mesh) {
    mesh.BevelCylinder(0.38F, 0.14F, 0.04F,
                       {.turn = kFacingCamera, .color = kGold, .glow = 0.4F, .sides = 18});
    // The second pass turns the same disc and star half round for the back. The coin is 0.14
    // thick, so its face is at -0.07 and the two layers lie 0.005 and 0.015 before it.
    for (const float side : {0.0F, 180.0F}) {
      mesh.Group({.turn = {0, side, 0}}, [&] {
        mesh.Disc(
            0.28F,
            {.at = {0, 0, -0.075F}, .color = Color::Hex(0xF29D12), .glow = 0.5F, .sides = 18});
        mesh.Polygon(StarOutline(5, 0.22F, 0.11F),
                     {.at = {0, 0, -0.085F}, .color = kGold.Lighter(0.6F), .glow = 0.7F});
      });
    }
  });
}

MeshPtr DollMesh() {
  return CachedMesh("doll", [](MeshBuilder& mesh) {
    mesh.Group({.at = {0, 0.42F, 0}}, [&] { AddDollHead(mesh); });
    // The narrow top ends at 0.12, above the head's lowest point at 0.04, so the neck needs no
    // part of its own.
    mesh.Taper(0.42F, 0.14F, 0.6F,
               {.at = {0, -0.18F, 0}, .color = kDollPink, .glow = 0.2F, .sides = 16});
    mesh.Torus(0.4F, 0.06F, {.at = {0, -0.48F, 0}, .sides = 16});
    mesh.Mirrored([&] {
      mesh.Tube({{0.14F, -0.02F, 0}, {0.55F, 0.02F, -0.05F}}, 0.075F,
                {.color = kDollSkin, .sides = 8});
      mesh.Sphere(0.12F, {.at = {0.2F, -0.02F, -0.02F}, .color = kDollPink, .sides = 8});
      // The legs start above the hem at -0.48, so their upper ends stay hidden in the skirt.
      mesh.Tube({{0.14F, -0.45F, 0}, {0.16F, -0.72F, 0}}, 0.075F, {.color = kDollSkin, .sides = 8});
      mesh.Sphere(0.11F, {.at = {0.18F, -0.77F, -0.03F},
                          .scale = {1.15F, 0.8F, 1.2F},
                          .color = kDollHair,
                          .sides = 8});
    });
  });
}

MeshPtr KeyMesh(Color color) {
  return CachedMesh(ModelKey("key", {}, color), [color](MeshBuilder& mesh) {
    // The parts set no colour and take the group's.
    mesh.Group({.turn = {0, 0, 30}, .scale = Vec3(1.15F), .color = color}, [&] {
      mesh.Torus(0.22F, 0.1F, {.at = {0, 0.36F, 0}, .turn = kFacingCamera, .sides = 16});
      mesh.Capsule(0.085F, 0.85F, {.at = {0, -0.24F, 0}, .sides = 10});
      // Both teeth begin at x 0.02, inside the shaft, and stick out to one side; the lower one is
      // longer.
      mesh.BevelBox({0.3F, 0.13F, 0.13F}, 0.03F, {.at = {0.17F, -0.54F, 0}});
      mesh.BevelBox({0.24F, 0.13F, 0.13F}, 0.03F, {.at = {0.14F, -0.32F, 0}});
    });
  });
}

MeshPtr HaloMesh() {
  return CachedMesh("halo", [](MeshBuilder& mesh) {
    constexpr int kRays = 10;
    constexpr float kRayDegrees = 360.0F / kRays;
    mesh.Disc(0.78F, {.color = kWhite.WithAlpha(0.4F), .sides = 32});
    for (int ray = 0; ray < kRays; ++ray) {
      // One step of arc gives two points, 18 degrees apart. With 10 rays at 36 degrees, a ray is
      // as wide as the gap after it.
      const std::vector<Vec2> tip = ArcOutline(1.15F, 0, kRayDegrees / 2, 1);
      const Color light = Color::Hex(0xFFF3A8);
      // The light fades from full at the centre to a tenth at the outer corners. Those are listed
      // in reverse order; swapping them would turn the wedge's face away.
      const Mesh wedge({{.color = light},
                        {.position = {tip[1], 0}, .color = light.WithAlpha(0.1F)},
                        {.position = {tip[0], 0}, .color = light.WithAlpha(0.1F)}},
                       {0, 1, 2});
      mesh.Append(wedge, {.turn = {0, 0, kRayDegrees * static_cast<float>(ray)}});
    }
  });
}

MeshPtr CarrierMesh() {
  return CachedMesh("carrier", [](MeshBuilder& mesh) {
    // The rod runs from just below the origin, where the small ball sits, up to about 0.7.
    mesh.Cylinder(0.03F, 0.75F, {.at = {0, 0.33F, 0}, .color = kDarkIron, .sides = 6});
    mesh.Sphere(0.06F, {.color = kDarkIron, .sides = 8});
    mesh.Sphere(0.24F,
                {.at = {0, 0.4F, 0}, .scale = {1.3F, 0.85F, 1}, .color = kSteel, .sides = 14});
    // The body's front is at -0.24. The visor lies 0.005 before it and the eyes another 0.01.
    AddPlate(mesh, {0.36F, 0.15F}, 0.07F, {.at = {0, 0.4F, -0.245F}, .color = kSlot});
    mesh.Mirrored([&] {
      mesh.Disc(
          0.04F,
          {.at = {0.08F, 0.4F, -0.255F}, .color = Color::Hex(0x4FE3FF), .glow = 1, .sides = 8});
    });
  });
}

MeshPtr RotorMesh() {
  return CachedMesh("rotor", [](MeshBuilder& mesh) {
    // Rests on the top of the carrier's rod and is centred on the y axis, so it spins in place
    // about y.
    mesh.BevelBox({1.1F, 0.07F, 0.14F}, 0.03F, {.at = {0, 0.71F, 0}, .color = kDarkIron});
  });
}

}  // namespace clamber
