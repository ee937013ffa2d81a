/*
 * Builds and caches the meshes of rails, moving walls, belts, platforms, fans, pits, warning signs
 * and tinted areas. Each function gives CachedMesh a key and a lambda that fills a MeshBuilder, so
 * the key must hold whatever the lambda's shape depends on, or two models would share one mesh.
 * Flat details lie over a body in thin steps towards the camera, which is towards negative z, and
 * the layer number given to Paint decides what covers what.
 */
#include "content/level/models/machine_models.h"

#include <cmath>

#include <fmt/core.h>

#include "content/level/level_depths.h"
#include "content/level/models/level_colors.h"
#include "content/level/models/model_kit.h"
#include "platform/render/outline.h"

namespace clamber {
namespace {

constexpr Color kMarking = Color::Hex(0x7DF9C8);
// The face of the fan housing. Its slot, the blades and the hub stand 0.015, 0.03 and 0.045 in
// front of it, so none of them shares a depth with another.
constexpr float kFanFront = -0.3F;
constexpr float kVeilZ = -0.9F;

/// The depth of the nth layer of paint on a piece's face.
constexpr float Paint(int layer) { return kPieceFront - 0.015F * static_cast<float>(layer); }

void AddCornerRivets(MeshBuilder& mesh, Vec2 size) {
  // A 2 by 1 piece gets rivets at 0.76 across and 0.26 up. A side shorter than 0.48 would give a
  // negative place, so it is held at 0.
  const Vec2 corner = glm::max(size / 2.0F - 0.24F, 0.0F);
  mesh.Mirrored([&] {
    AddRivet(mesh, {corner.x, corner.y, Paint(2)});
    AddRivet(mesh, {corner.x, -corner.y, Paint(2)});
  });
}

}  // namespace

MeshPtr RailMesh(float length) {
  return CachedMesh(ModelKey("rail", {0, length}), [length](MeshBuilder& mesh) {
    const Color color = kSlot.WithAlpha(0.4F);
    constexpr float kEnd = 0.17F;
    // The bar stops where the end discs begin, since see-through shapes that overlap would show
    // darker there. A rail of length 5 has a bar from 0.17 to 4.83, and one shorter than 0.34 has
    // none.
    mesh.Quad({0.13F, std::max(length - 2 * kEnd, 0.0F)},
              {.at = {0, length / 2, 0}, .color = color});
    mesh.Disc(kEnd, {.color = color, .sides = 14});
    mesh.Disc(kEnd, {.at = {0, length, 0}, .color = color, .sides = 14});
  });
}

MeshPtr MovingWallMesh(Vec2 size, Vec2 travel) {
  // A chevron points up when unturned, hence the 90 taken off: travel to the right, {1, 0}, gives
  // 0 - 90 = -90. The angle goes into the key's name because ModelKey has room only for a size and
  // a colour.
  const float angle = std::atan2(travel.y, travel.x) * kRadToDeg - 90;
  return CachedMesh(ModelKey(fmt::format("moving wall {}", angle), size), [&](MeshBuilder& mesh) {
    AddSlab(mesh, size, kForward * kPieceFront, kBackdropZ - 0.1F, kIron);
    AddPlate(mesh, size - 0.24F, 0.12F,
             {.at = kForward * Paint(1), .color = kDarkIron.Lighter(0.1F)});
    AddCornerRivets(mesh, size);
    // The shorter side decides, so the two arrows fit whichever way they are turned: 0.42 wide on
    // a 1 by 3 wall, and at most 0.8 on a large one.
    const float width = std::min(std::min(size.x, size.y) * 0.42F, 0.8F);
    for (const float end : {0.0F, 180.0F}) {
      mesh.Group({.turn = {0, 0, angle + end}}, [&] {
        AddChevron(mesh, width, {.at = {0, width * 0.5F, Paint(2)}, .color = kMarking});
      });
    }
  });
}

MeshPtr ConveyorMesh(Vec2 size) {
  return CachedMesh(ModelKey("conveyor", size), [size](MeshBuilder& mesh) {
    AddSlab(mesh, size, kForward * kPieceFront, kBackdropZ, kSlot);
    // Half the full width is more than this smaller plate can take, so AddPlate cuts it to fit and
    // the ends come out almost half round.
    AddPlate(mesh, size - 0.24F, size.x / 2, {.at = kForward * Paint(1), .color = kDarkIron});
    const float radius = size.x * 0.4F;
    for (const float end : {-1.0F, 1.0F}) {
      // The wheels sit half a belt width in from each end. On a 1 by 5 belt they are at -2 and 2
      // with a radius of 0.4.
      const float y = end * (size.y - size.x) / 2;
      mesh.Disc(radius, {.at = {0, y, Paint(3)}, .color = kSteel, .sides = 20});
      mesh.Polygon(StarOutline(8, radius * 0.72F, radius * 0.5F),
                   {.at = {0, y, Paint(4)}, .color = kIron});
      mesh.Disc(radius * 0.25F, {.at = {0, y, Paint(5)}, .color = kSlot, .sides = 10});
    }
  });
}

MeshPtr ChevronMesh(float beltWidth) {
  return CachedMesh(ModelKey("chevron", {beltWidth, 0}), [beltWidth](MeshBuilder& mesh) {
    // Layer 2 lies between the belt on layer 1 and the wheels on layers 3 to 5, so at the same
    // depth a mark passes over the belt but under the wheels.
    AddChevron(mesh, beltWidth * 0.56F, {.at = kForward * Paint(2), .color = kMarking});
  });
}

MeshPtr PlatformMesh(Vec2 size) {
  return CachedMesh(ModelKey("platform", size), [size](MeshBuilder& mesh) {
    AddSlab(mesh, size, kForward * kPieceFront, 0.7F, kIron);
    AddPlate(mesh, size - 0.24F, 0.12F,
             {.at = kForward * Paint(1), .color = kDarkIron.Lighter(0.1F)});
    AddCornerRivets(mesh, size);
    const float radius = std::min(std::min(size.x, size.y) * 0.62F, 0.55F);
    mesh.BevelCylinder(
        radius, 0.3F, 0.06F,
        {.at = kForward * kPieceFront, .turn = kFacingCamera, .color = kMarking, .sides = 18});
    // Half the hub's depth is 0.15, so 0.16 puts this disc just in front of the hub's end.
    mesh.Disc(radius * 0.45F, {.at = kForward * (kPieceFront - 0.16F), .color = kSlot, .sides = 6});
  });
}

MeshPtr PivotMesh() {
  return CachedMesh("pivot", [](MeshBuilder& mesh) {
    // With a depth of 0.4 around 0.95, the front is at 0.75, behind the platform's back at 0.7, so
    // the platform can turn without cutting into the bracket. The rivets at 0.73 stay within that
    // gap.
    mesh.Extrude(RoundCorners({{0, 0.4F}, {-0.95F, -1.5F}, {0.95F, -1.5F}}, 0.25F), 0.4F, 0.06F,
                 {.at = {0, 0, 0.95F}, .color = kIron.Lighter(0.2F)});
    mesh.Mirrored([&] { AddRivet(mesh, {0.55F, -1.25F, 0.73F}); });
  });
}

MeshPtr FanHousingMesh(float width) {
  return CachedMesh(ModelKey("fan housing", {width, 0}), [width](MeshBuilder& mesh) {
    AddSlab(mesh, {width, 1.15F}, kForward * kFanFront, 0.6F, kIron);
    AddPlate(mesh, {width - 0.2F, 0.97F}, 0.45F,
             {.at = kForward * (kFanFront - 0.015F), .color = kSlot});
  });
}

MeshPtr FanMesh() {
  return CachedMesh("fan", [](MeshBuilder& mesh) {
    for (const float angle : {0.0F, 90.0F, 180.0F, 270.0F}) {
      // The blade's corners are at most 0.482 from the axis, within the 0.485 from the axis to the
      // slot's upper and lower edges, so turning blades stay inside it.
      mesh.Polygon(RoundCorners({{0, 0}, {0.46F, -0.08F}, {0.36F, 0.32F}}, 0.14F),
                   {.at = kForward * (kFanFront - 0.03F), .turn = {0, 0, angle}, .color = kSteel});
    }
    mesh.Disc(0.11F, {.at = kForward * (kFanFront - 0.045F), .color = kMarking, .sides = 10});
  });
}

MeshPtr DraughtMesh(Vec2 size) {
  return CachedMesh(ModelKey("draught", size), [size](MeshBuilder& mesh) {
    constexpr float kSpacing = 1.5F;
    AddGradient(mesh, size, kWhite.WithAlpha(0.5F), kWhite.WithAlpha(0.15F), kUp * (size.y / 2));
    // Arrows stand every 1.5 from the origin and keep 0.3 clear of the top. A height of 4 gets
    // two, at 1.5 and 3, and a height of 1.7 gets none.
    for (int i = 1; static_cast<float>(i) * kSpacing < size.y - 0.3F; ++i) {
      AddChevron(mesh, std::min(size.x * 0.6F, 1.3F),
                 {.at = kUp * (static_cast<float>(i) * kSpacing), .color = kWhite.WithAlpha(0.8F)});
    }
  });
}

MeshPtr PitMesh(Vec2 size) {
  return CachedMesh(ModelKey("pit", size), [size](MeshBuilder& mesh) {
    // Opaque, so that whatever sinks into it is gone from sight; behind the walls, so that its
    // sides are theirs.
    const Color dusk = Color::Hex(0x3B2468);
    // A pit 4 high is dark from -2 to 1.65 and lit from there to 2. Both gradients have the dusk
    // colour where they meet, so no seam shows; a shallow pit gives a quarter of its height to the
    // rim.
    const float rim = std::min(0.35F, size.y / 4);
    AddGradient(mesh, {size.x, size.y - rim}, kVoid, dusk, {0, -rim / 2, kPieceFront});
    AddGradient(mesh, {size.x, rim}, dusk, dusk.Lighter(0.25F),
                {0, size.y / 2 - rim / 2, kPieceFront});
  });
}

MeshPtr PitTapeMesh(float width) {
  return CachedMesh(ModelKey("pit tape", {width, 0}), [width](MeshBuilder& mesh) {
    const Vec2 tape(width, 0.24F);
    AddPlate(mesh, tape, 0.05F, {.at = kForward * Paint(1), .color = kWhite});
    AddStripes(mesh, tape, {.at = kForward * Paint(2), .color = kDanger});
  });
}

MeshPtr WarningSignMesh() {
  return CachedMesh("warning sign", [](MeshBuilder& mesh) {
    const auto triangle = [](float half) {
      return RoundCorners({{-half, -half * 0.72F}, {half, -half * 0.72F}, {0, half}}, half * 0.23F);
    };
    // Lowering the larger triangle by 0.02 evens out the dark border: before rounding it is about
    // 0.12 both above and below the red one.
    mesh.Polygon(triangle(0.84F), {.at = {0, -0.02F, Paint(3)}, .color = kSlot});
    mesh.Polygon(triangle(0.7F), {.at = kForward * Paint(4), .color = kDanger});
    AddPlate(mesh, {0.13F, 0.44F}, 0.06F, {.at = {0, 0.06F, Paint(5)}});
    mesh.Disc(0.08F, {.at = {0, -0.31F, Paint(5)}, .sides = 10});
  });
}

MeshPtr VeilMesh(Vec2 size, Color color) {
  return CachedMesh(ModelKey("veil", size, color), [size, color](MeshBuilder& mesh) {
    // The fade takes at most 0.8 from each side, so a 4 by 3 area has a 2.4 by 1.4 core. The 0.9
    // keeps the core above zero in small areas.
    const Vec2 core = size - std::min(1.6F, std::min(size.x, size.y) * 0.9F);
    std::vector<Vertex> vertices;
    for (const Vec2& corner : RectangleOutline(core))
      vertices.push_back({.position = {corner, kVeilZ}, .color = color});
    for (const Vec2& corner : RectangleOutline(size))
      vertices.push_back({.position = {corner, kVeilZ}, .color = color.WithAlpha(0)});
    // Vertices 0 to 3 are the core and 4 to 7 the clear outer edge. These two triangles and the
    // eight of the border all wind against the outline's order, so they face the same way.
    std::vector<Mesh::Index> indices{0, 2, 1, 0, 3, 2};
    for (Mesh::Index i = 0; i < 4; ++i) {
      const Mesh::Index next = (i + 1) % 4;
      indices.insert(indices.end(), {i, next, next + 4, i, next + 4, i + 4});
    }
    mesh.Append(Mesh(std::move(vertices), std::move(indices)));
  });
}

}  // namespace clamber
