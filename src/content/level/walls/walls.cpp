/*
 * Builds the still parts of a level from its description. The walls, with a frame added round the
 * map, each get a collider of their own, while what is seen is built apart from these: the rock as
 * one joined solid and the ice as another. The backdrop comes last because it is cut to fit the
 * rock.
 */
#include "content/level/walls/walls.h"

#include "content/level/level_depths.h"
#include "content/level/level_description.h"
#include "content/level/level_materials.h"
#include "content/level/walls/backdrop.h"
#include "content/level/walls/wall_mesh.h"
#include "gameplay/tags.h"
#include "platform/physics/collider.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"

namespace clamber {
namespace {

constexpr float kFrameThickness = 60;
/// Ice that is laid over a wall shows.
constexpr float kIceFront = kWallFront - 0.03F;

std::vector<LevelWall> WithFrame(std::vector<LevelWall> walls, Vec2 size) {
  const Vec2 center = size / 2.0F;
  // For a map of 40 by 100 the posts span x from -60 to 0 and from 40 to 100, flush with the map.
  // The beams are 160 wide, so they fill the corners too.
  const Vec2 reach = (size + kFrameThickness) / 2.0F;
  const Vec2 post(kFrameThickness, size.y);
  const Vec2 beam(size.x + 2 * kFrameThickness, kFrameThickness);
  for (const float side : {-1.0F, 1.0F}) {
    walls.push_back({"Frame", RectangleShape(center + Vec2(side * reach.x, 0), post)});
    walls.push_back({"Frame", RectangleShape(center + Vec2(0, side * reach.y), beam)});
  }
  return walls;
}

// Equal sums of opposite corners mean that the diagonals share a middle, as in a parallelogram;
// diagonals of equal length then make it a rectangle, at any angle.
bool IsRectangle(const ConvexShape& shape) {
  constexpr float kTolerance = 1e-3F;
  return shape.size() == 4 && Distance(shape[0] + shape[2], shape[1] + shape[3]) < kTolerance &&
         std::abs(Distance(shape[0], shape[2]) - Distance(shape[1], shape[3])) < kTolerance;
}

void AddCollider(GameObject& parent, const LevelWall& wall) {
  const ConvexShape& shape = wall.shape;
  Vec2 center;
  for (const Vec2& corner : shape) center += corner / static_cast<float>(shape.size());

  GameObject& object = parent.AddChild(wall.name, {center, 0});
  object.SetLayer(Layers::kWalls);
  if (wall.isIce) object.SetTag(Tags::kIce);

  if (IsRectangle(shape)) {
    const Vec2 base = shape[1] - shape[0];
    // The box lies along its first side: if that runs from (0, 0) to (3, 4), it is turned by about
    // 53 degrees and is 5 wide.
    object.SetLocalRotation(AngleAxis(std::atan2(base.y, base.x) * kRadToDeg, kForward));
    object.Add<BoxCollider>({.size = {Length(base), Distance(shape[1], shape[2]), kColliderDepth}});
    return;
  }
  std::vector<Vec3> points;
  // Each corner goes in twice, at the front and the back of the collider, relative to the centre
  // where the object stands.
  for (const Vec2& corner : shape) {
    points.emplace_back(corner - center, -kColliderDepth / 2);
    points.emplace_back(corner - center, kColliderDepth / 2);
  }
  object.Add<ConvexCollider>({.points = std::move(points)});
}

void AddSolid(GameObject& object, const std::vector<ConvexShape>& shapes, float frontZ,
              const MaterialPtr& material) {
  for (MeshPtr& mesh : BuildWallMeshes(shapes, frontZ)) {
    object.Add<MeshRenderer>({.mesh = std::move(mesh), .material = material});
  }
}

}  // namespace

void AddWalls(GameObject& root, const LevelDescription& level) {
  // Under one parent, so that a limb on a seam keeps the wall it has.
  GameObject& parent = root.AddChild("Walls");
  std::vector<ConvexShape> rock;
  std::vector<ConvexShape> ice;
  for (const LevelWall& wall : WithFrame(level.walls, level.size)) {
    AddCollider(parent, wall);
    (wall.isIce ? ice : rock).push_back(wall.shape);
  }
  // Rock and ice are outlined separately, so each keeps its rim where they meet.
  AddSolid(parent, rock, kWallFront, WallsMaterial());
  AddSolid(parent, ice, kIceFront, IceMaterial());

  GameObject& backdrop = root.AddChild("Backdrop");
  // Only the rock is left out, so the backdrop still runs behind ice that has no rock there.
  backdrop.Add<MeshRenderer>({.mesh = BuildBackdropMesh(rock, level.size),
                              .material = BackMaterial(),
                              .shadows = Shadows::Receive});
  backdrop.Add<Lighting>({.planePoint = kForward * kBackdropZ});
}

}  // namespace clamber
