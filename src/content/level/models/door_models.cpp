/*
 * Builds doors, padlocks and switches, with the door's colour argument running through slab, slats
 * and badge. The keyhole is one shape for the locked door and the padlock, scaled to fit by the
 * group around it. Flat layers are stacked towards the viewer in small steps of falling z, so
 * their order in depth matters more than the order of the calls.
 */
#include "content/level/models/door_models.h"

#include "content/level/level_depths.h"
#include "content/level/models/level_colors.h"
#include "content/level/models/model_kit.h"
#include "platform/render/outline.h"

namespace clamber {
namespace {

/// About one unit high.
void AddKeyhole(MeshBuilder& mesh) {
  mesh.Disc(0.27F, {.at = {0, 0.2F, 0}, .color = kSlot, .sides = 14});
  // Its top edge lies inside the disc above, which joins the two into one silhouette 0.92 high.
  mesh.Polygon({{-0.1F, 0.1F}, {-0.21F, -0.45F}, {0.21F, -0.45F}, {0.1F, 0.1F}}, {.color = kSlot});
}

void AddLeverSign(MeshBuilder& mesh) {
  mesh.Polygon(ArcOutline(0.42F, 0, 180, 8), {.at = {0, -0.45F, 0}, .color = kSlot});
  mesh.Quad({0.14F, 0.7F}, {.at = {0.13F, 0, 0}, .turn = {0, 0, -25}, .color = kSlot});
  // Sits on the upper end of the stem: half of 0.7, leaning 25 degrees to the right from x 0.13,
  // ends near (0.28, 0.32).
  mesh.Disc(0.19F, {.at = {0.28F, 0.33F, 0}, .color = kSlot, .sides = 12});
}

}  // namespace

MeshPtr DoorMesh(Vec2 size, Color color, bool locked) {
  const std::string key = ModelKey(locked ? "locked door" : "door", size, color);
  return CachedMesh(key, [&](MeshBuilder& mesh) {
    AddSlab(mesh, size, kForward * kPieceFront, kBackdropZ, color.Darker(0.3F));
    // Slats are laid out along the longer side and span the shorter one; a door that is taller
    // than wide has the whole row turned by 90 degrees. A door of 1 by 3 has a length of 2.86, so
    // 4 slats at a pitch of 0.715.
    const float width = std::min(size.x, size.y);
    const float length = std::max(size.x, size.y) - 0.14F;
    const int slats = std::max(1, static_cast<int>(length / 0.6F));
    const float pitch = length / static_cast<float>(slats);
    mesh.Group({.at = kForward * (kPieceFront - 0.015F),
                .turn = {0, 0, size.x < size.y ? 90 : 0},
                .color = color},
               [&] {
                 for (int i = 0; i < slats; ++i) {
                   const float x = (static_cast<float>(i) + 0.5F) * pitch - length / 2;
                   AddPlate(mesh, {pitch - 0.08F, width - 0.2F}, 0.08F, {.at = kRight * x});
                 }
               });

    // The badge follows the width up to a radius of 0.6. Its rim, face and sign lie 0.03, 0.045
    // and 0.06 in front of the slab, beyond the slats at 0.015.
    const float radius = std::min(width * 0.46F, 0.6F);
    mesh.Disc(radius, {.at = kForward * (kPieceFront - 0.03F), .color = kSlot, .sides = 20});
    mesh.Disc(radius * 0.84F,
              {.at = kForward * (kPieceFront - 0.045F), .color = color.Lighter(0.6F), .sides = 20});
    mesh.Group({.at = kForward * (kPieceFront - 0.06F), .scale = Vec3(radius * 1.05F)},
               [&] { locked ? AddKeyhole(mesh) : AddLeverSign(mesh); });
  });
}

MeshPtr PadlockMesh(Color color) {
  return CachedMesh(ModelKey("padlock", {}, color), [color](MeshBuilder& mesh) {
    mesh.RoundedBox({1, 0.82F, 0.36F}, 0.16F, {.at = {0, -0.12F, 0}, .color = color});
    // The body's front is at -0.18, so the keyhole lies 0.01 before it.
    mesh.Group({.at = {0, -0.12F, -0.19F}, .scale = Vec3(0.5F)}, [&] { AddKeyhole(mesh); });
  });
}

MeshPtr ShackleMesh() {
  return CachedMesh("shackle", [](MeshBuilder& mesh) {
    // Both legs end below the body's top at 0.29, the left one deeper, so lifting the shackle
    // would free the right leg first.
    mesh.Tube(
        {{-0.28F, 0.1F, 0}, {-0.27F, 0.5F, 0}, {0, 0.72F, 0}, {0.27F, 0.5F, 0}, {0.28F, 0.25F, 0}},
        0.1F, {.color = kDarkIron.Lighter(0.15F), .sides = 8});
  });
}

MeshPtr SwitchBaseMesh(Color color) {
  return CachedMesh(ModelKey("switch", {}, color), [color](MeshBuilder& mesh) {
    AddSlab(mesh, {1.4F, 0.34F}, {0, 0.07F, -0.38F}, 0.4F, color);
    mesh.Extrude(ArcOutline(0.5F, 0, 180, 10), 0.6F, 0.06F,
                 {.at = {0, 0.2F, -0.02F}, .color = kDarkIron});
  });
}

MeshPtr SwitchLampMesh() {
  return CachedMesh("switch lamp", [](MeshBuilder& mesh) {
    // Half sunk into the front of the base's round housing.
    mesh.Sphere(0.17F, {.at = {0, 0.43F, -0.3F}, .glow = 0.6F, .sides = 12});
  });
}

MeshPtr LeverMesh(Color color) {
  return CachedMesh(ModelKey("lever", {}, color), [color](MeshBuilder& mesh) {
    // The rod starts at the origin, so turning the mesh swings it about the hinge.
    mesh.Cylinder(0.07F, 0.95F, {.at = {0, 0.47F, 0}, .color = kDarkIron, .sides = 8});
    mesh.Sphere(0.23F, {.at = {0, 1, 0}, .color = color, .sides = 14});
  });
}

}  // namespace clamber
