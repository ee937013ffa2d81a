/*
 * Builds the meshes of saws, spikes, lava, gas jets and lasers. Those that come out of a wall grow
 * up from y 0, so scaling or turning them about the origin keeps them attached. Saws, spikes,
 * nozzles and laser guns share one striped foot, whose front is at kMountFront. What is given a
 * size is fitted to it by count or by stretching, with a minimum where a small size would leave
 * nothing.
 */
#include "content/level/models/hazard_models.h"

#include <cmath>

#include "content/level/level_depths.h"
#include "content/level/models/level_colors.h"
#include "content/level/models/model_kit.h"
#include "platform/render/outline.h"

namespace clamber {
namespace {

constexpr float kMountFront = -0.4F;

/// Teeth that lean clockwise, the way the blade turns.
std::vector<Vec2> BladeOutline() {
  constexpr int kTeeth = 12;
  constexpr float kPitch = 360.0F / kTeeth;
  std::vector<Vec2> outline;
  for (int tooth = 0; tooth < kTeeth; ++tooth) {
    // A root at radius 0.74 is followed 3 degrees later by a tip at radius 1, and the long back
    // then falls over 27 degrees to the next root. Tooth 1 has its root at 30 degrees, its tip at
    // 33 and ends at 60.
    const float angle = kPitch * static_cast<float>(tooth);
    outline.emplace_back(AngleAxis(angle, kForward) * kRight * 0.74F);
    outline.emplace_back(AngleAxis(angle + kPitch * 0.1F, kForward) * kRight);
  }
  return outline;
}

/// The striped foot that tells a machine is dangerous.
void AddWarningFoot(MeshBuilder& mesh, Vec2 size, float y) {
  AddSlab(mesh, size, {0, y, kMountFront}, 0.4F, kDarkIron);
  // The stripes keep 0.1 clear at either end and 0.085 above and below, so a foot has to be larger
  // than 0.2 by 0.17.
  AddStripes(mesh, size - Vec2(0.2F, 0.17F),
             {.at = {0, y, kMountFront - 0.015F}, .color = kLavaHot});
}

}  // namespace

MeshPtr SawBladeMesh() {
  return CachedMesh("saw blade", [](MeshBuilder& mesh) {
    mesh.Extrude(BladeOutline(), 0.12F, 0, {.color = kDanger, .glow = 0.3F});
    // The blade is 0.12 thick and its front lies at -0.06; plate and hub step forward from there.
    mesh.Disc(0.68F, {.at = {0, 0, -0.07F}, .color = kSteel, .sides = 24});
    mesh.Disc(0.36F, {.at = {0, 0, -0.08F}, .color = kIron, .sides = 18});
    for (const float angle : {0.0F, 120.0F, 240.0F}) {
      // At 0.52 from the centre the rivets reach from 0.44 to 0.6, between the hub's edge at 0.36
      // and the plate's at 0.68. They can therefore share the hub's depth.
      mesh.Disc(0.08F, {.at = AngleAxis(angle, kForward) * Vec3(0.52F, 0, -0.08F),
                        .color = kDarkIron,
                        .sides = 8});
    }
    // Flattened along its own axis before it is turned to the viewer, which leaves a low cap.
    mesh.Dome(0.19F, {.at = {0, 0, -0.08F},
                      .turn = kFacingCamera,
                      .scale = {1, 0.3F, 1},
                      .color = kDarkIron,
                      .sides = 12});
  });
}

MeshPtr SawBaseMesh() {
  return CachedMesh("saw base", [](MeshBuilder& mesh) {
    AddWarningFoot(mesh, {2.3F, 0.5F}, -0.15F);
    mesh.BevelCylinder(0.27F, 0.3F, 0.06F,
                       {.at = {0, 0.02F, kMountFront + 0.07F},
                        .turn = kFacingCamera,
                        .color = kDanger,
                        .sides = 14});
  });
}

MeshPtr SpikesMesh(Vec2 size) {
  return CachedMesh(ModelKey("spikes", size), [size](MeshBuilder& mesh) {
    constexpr float kSpacing = 0.55F;
    constexpr float kZ = -0.25F;
    // The nearest whole number of spikes, at least one, and their width is then adjusted to fill
    // the strip exactly. A width of 2 gives 3.6, so 4 spikes of 0.5; a width of 0.2 rounds to 0
    // and still gets one.
    const int count = std::max(1, static_cast<int>(std::round(size.x / kSpacing)));
    const float width = size.x / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
      const float x = (static_cast<float>(i) + 0.5F) * width - size.x / 2;
      mesh.Cone(width / 2, size.y,
                {.at = {x, size.y / 2, kZ},
                 .scale = {1, 1, 0.6F},
                 .color = kDanger,
                 .glow = 0.2F,
                 .sides = 8});
    }
    mesh.BevelBox({size.x, 0.16F, 0.45F}, 0.04F, {.at = {0, 0.06F, kZ}, .color = kDarkIron});
  });
}

MeshPtr SpikeHousingMesh(Vec2 size) {
  return CachedMesh(ModelKey("spike housing", size), [size](MeshBuilder& mesh) {
    // The slot reaches 0.1 beyond the spikes at top and bottom. Its upper end stands above the
    // origin, where the foot in front covers it.
    AddPlate(mesh, size + Vec2(0.24F, 0.2F), 0.12F,
             {.at = {0, -size.y / 2, kWallFront - 0.05F}, .color = kSlot});
    AddWarningFoot(mesh, {size.x + 0.3F, 0.32F}, -0.05F);
  });
}

MeshPtr CraterMesh() {
  return CachedMesh("crater", [](MeshBuilder& mesh) {
    constexpr Color kRock = Color::Hex(0x5B4358);
    mesh.Group({.at = {0, 0.08F, -0.15F}, .scale = {1, 1.15F, 0.7F}}, [&] {
      mesh.Taper(0.95F, 0.52F, 0.6F, {.at = {0, 0.2F, 0}, .color = kRock, .sides = 10});
      // Slightly wider than the crater's mouth of 0.52, so that no gap shows around the pool.
      mesh.Sphere(
          0.56F,
          {.at = {0, 0.5F, 0}, .scale = {1, 0.3F, 1}, .color = kLava, .glow = 0.9F, .sides = 12});
      // Two trickles that start at the rim and follow the slope of the cone on the viewer's side.
      mesh.Tube({{-0.2F, 0.48F, -0.5F}, {-0.28F, 0.16F, -0.7F}}, 0.09F,
                {.color = kLava, .glow = 0.9F, .sides = 6});
      mesh.Tube({{0.22F, 0.48F, -0.5F}, {0.26F, 0.3F, -0.6F}}, 0.08F,
                {.color = kLava, .glow = 0.9F, .sides = 6});
    });
  });
}

MeshPtr LavaColumnMesh(Vec2 size) {
  return CachedMesh(ModelKey("lava column", size), [size](MeshBuilder& mesh) {
    const float radius = size.x / 2;
    // The upper end stops one radius short of the height to leave room for its rounding, and the
    // lower end starts at 0.3.
    mesh.TaperedTube({{0, 0.3F, 0}, {0, size.y - radius, 0}}, radius * 0.8F, radius,
                     {.scale = {1, 1, 0.4F}, .color = kLava, .glow = 0.8F, .sides = 10});
    // The hot core keeps 0.3 away from both ends, so the column has to be higher than 0.6.
    AddPlate(mesh, {radius * 0.8F, size.y - 0.6F}, radius,
             {.at = {0, size.y / 2, -0.22F}, .color = kLavaHot, .glow = 1});
  });
}

MeshPtr NozzleMesh() {
  return CachedMesh("nozzle", [](MeshBuilder& mesh) {
    AddWarningFoot(mesh, {1.5F, 0.36F}, 0.03F);
    mesh.Group({.at = {0, 0, -0.1F}, .scale = {1, 1, 0.6F}}, [&] {
      // Widens upwards into the collar, with the glowing gas bulging out of its top.
      mesh.Taper(0.28F, 0.52F, 0.36F, {.at = {0, 0.38F, 0}, .color = kDanger, .sides = 14});
      mesh.BevelCylinder(0.58F, 0.14F, 0.04F,
                         {.at = {0, 0.6F, 0}, .color = kDarkIron, .sides = 14});
      mesh.Dome(
          0.45F,
          {.at = {0, 0.66F, 0}, .scale = {1, 0.3F, 1}, .color = kGas, .glow = 0.8F, .sides = 12});
    });
  });
}

MeshPtr GasCloudMesh(Vec2 size) {
  return CachedMesh(ModelKey("gas cloud", size), [size](MeshBuilder& mesh) {
    const float radius = size.x * 0.38F;
    // At least two, because the spacing divides by count - 1. A cloud of 1 by 3 has discs of
    // radius 0.38 and gets 11 of them, 0.224 apart, so they overlap well.
    const int count = std::max(2, static_cast<int>(size.y / radius * 1.5F));
    for (int i = 0; i < count; ++i) {
      const float y =
          Lerp(radius, size.y - radius, static_cast<float>(i) / static_cast<float>(count - 1));
      // Discs alternate between the left and the right edge. Like the range of y, this keeps them
      // within the given size.
      const float x = (size.x / 2 - radius) * (i % 2 == 0 ? 1.0F : -1.0F);
      mesh.Disc(radius,
                {.at = {x, y, 0.1F}, .color = kGas.Darker(0.12F).WithAlpha(0.55F), .sides = 16});
    }
  });
}

MeshPtr DangerAreaMesh(Vec2 size) {
  return CachedMesh(ModelKey("danger area", size), [size](MeshBuilder& mesh) {
    const Vec3 center(0, size.y / 2, 0.3F);
    AddPlate(mesh, size, 0.4F, {.at = center, .color = kDanger.WithAlpha(0.42F)});
    // Turned by a quarter so that the stripes follow the jet, which is why height and width change
    // places.
    AddStripes(mesh, {size.y - 0.5F, size.x},
               {.at = center, .turn = {0, 0, 90}, .color = kDanger.WithAlpha(0.42F)});
  });
}

MeshPtr LaserGunMesh() {
  return CachedMesh("laser gun", [](MeshBuilder& mesh) {
    AddWarningFoot(mesh, {1.1F, 0.42F}, 0.03F);
    mesh.Taper(0.34F, 0.24F, 0.36F, {.at = {0, 0.4F, -0.05F}, .color = kIron, .sides = 12});
    mesh.BevelCylinder(0.3F, 0.12F, 0.04F,
                       {.at = {0, 0.58F, -0.05F}, .color = kDarkIron, .sides = 12});
    mesh.Dome(0.22F, {.at = {0, 0.62F, -0.05F}, .color = kDanger, .glow = 0.8F, .sides = 12});
  });
}

MeshPtr BeamMesh(float width) {
  // The length is fixed at 1 and the key needs a size, so 1 stands in for it. The beam starts at y
  // 0, so scaling y lengthens it without moving its start.
  return CachedMesh(ModelKey("beam", {width, 1}), [width](MeshBuilder& mesh) {
    // The three strips lie in one plane and are added from the widest and faintest to the narrow
    // bright core.
    mesh.Quad({width, 1}, {.at = {0, 0.5F, 0}, .color = kDanger.WithAlpha(0.4F)});
    mesh.Quad({width * 0.6F, 1}, {.at = {0, 0.5F, 0}, .color = kDanger});
    mesh.Quad({width * 0.2F, 1}, {.at = {0, 0.5F, 0}, .color = kDanger.Lighter(0.85F)});
  });
}

}  // namespace clamber
