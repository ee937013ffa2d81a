/*
 * Bakes level floors and obstacle footprints into a Detour mesh. The floors fill a heightfield,
 * obstacles and a margin are cut out of it, and what is left is grouped into regions, outlined and
 * split into polygons, which ToDetour packs. Each stage reads the one before, so the order is
 * fixed, and a failed stage throws through Require.
 */
#include "platform/navigation/nav_mesh_baker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "platform/core/errors.h"

namespace clamber {
namespace {

constexpr float kCellHeight = 0.05F;
// 40 cells of 0.05 make 2 units, the agent height that the crowd uses; the climb below makes 0.2.
constexpr int kAgentHeightCells = 40;
constexpr int kClimbCells = 4;
// Counted in cells, so the area depends on cellSize: at 0.25, 8 cells are 0.5 square units and 400
// are 25.
constexpr int kMinRegionCells = 8;
constexpr int kMergeRegionCells = 400;
constexpr float kMaxEdgeErrorCells = 1;
constexpr unsigned short kWalkableFlag = 1;

void Require(bool succeeded) {
  if (!succeeded) throw InvalidOperationError("The navigation mesh could not be baked");
}

/// Floors are level boxes, so their cells can be filled directly, at their exact height.
void FillFloors(rcContext& context, const std::vector<Bounds>& floors, float cellSize,
                rcHeightfield& field) {
  // Starts inside out, so the first floor replaces both corners.
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high(std::numeric_limits<float>::lowest());
  for (const Bounds& floor : floors) {
    // One cell below the floor's top, so that even the lowest floor has a cell to fill.
    low = glm::min(low, Vec3(floor.min().x, floor.max().y - kCellHeight, floor.min().z));
    high = glm::max(high, floor.max());
  }
  // Rounds to the nearest cell edge: with cells of 0.25, an edge at 10.1 lands on 40, which is
  // 10.0. Floors that share an edge round it alike and leave no gap.
  const auto cellOf = [&](Vec3 point) {
    return glm::ivec3(glm::round((point - low) / Vec3(cellSize, kCellHeight, cellSize)));
  };
  const glm::ivec3 size = cellOf(high);
  Require(
      rcCreateHeightfield(&context, field, size.x, size.z, &low.x, &high.x, cellSize, kCellHeight));
  for (const Bounds& floor : floors) {
    const glm::ivec3 from = cellOf(floor.min());
    const glm::ivec3 to = cellOf(floor.max());
    for (int z = from.z; z < to.z; ++z) {
      for (int x = from.x; x < to.x; ++x) {
        // One cell thick, with its upper face at the floor's top; the floor's underside plays no
        // part.
        Require(rcAddSpan(&context, field, x, z, to.y - 1, to.y, RC_WALKABLE_AREA, kClimbCells));
      }
    }
  }
}

NavMeshPointer ToDetour(rcPolyMesh& polygons, float agentRadius) {
  // Detour's default filter passes over polygons without flags, so without this no search would
  // find ground.
  std::fill_n(polygons.flags, polygons.npolys, kWalkableFlag);
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyFlags = polygons.flags;
  params.polyAreas = polygons.areas;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  std::copy_n(polygons.bmin, 3, params.bmin);
  std::copy_n(polygons.bmax, 3, params.bmax);
  params.walkableHeight = kAgentHeightCells * kCellHeight;
  params.walkableRadius = agentRadius;
  params.walkableClimb = kClimbCells * kCellHeight;
  params.cs = polygons.cs;
  params.ch = polygons.ch;

  unsigned char* data = nullptr;
  int size = 0;
  NavMeshPointer mesh(dtAllocNavMesh(), &dtFreeNavMesh);
  // Refuses a mesh without polygons, so a bake that leaves no ground ends in the exception.
  Require(dtCreateNavMeshData(&params, &data, &size));
  // The flag hands the data to the mesh, which frees it with the tile.
  Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
  return mesh;
}

}  // namespace

NavMeshPointer BakeNavMesh(const std::vector<Bounds>& floors,
                           const std::vector<Footprint>& obstacles, float agentRadius,
                           float cellSize) {
  Require(!floors.empty());
  rcContext context(false);
  rcHeightfield field;
  FillFloors(context, floors, cellSize, field);

  rcCompactHeightfield ground;
  // Neighbouring cells are joined only where they share the agent's headroom and differ by no more
  // than the climb.
  Require(rcBuildCompactHeightfield(&context, kAgentHeightCells, kClimbCells, field, ground));
  for (const Footprint& corners : obstacles) {
    // Marked over the field's full height, so an obstacle cuts every floor above or below its
    // footprint.
    rcMarkConvexPolyArea(&context, &corners[0].x, static_cast<int>(corners.size()), ground.bmin[1],
                         ground.bmax[1], RC_NULL_AREA, ground);
  }
  // Rounded up to whole cells: 0.4 / 0.25 is 1.6, so 2 cells, or 0.5 units. It runs after the
  // obstacles are marked, so they get the margin as well as the outer edges.
  const int margin = static_cast<int>(std::ceil(agentRadius / cellSize));
  Require(rcErodeWalkableArea(&context, margin, ground));
  // The regions are grown from these distances, so this must come first.
  Require(rcBuildDistanceField(&context, ground));
  Require(rcBuildRegions(&context, ground, 0, kMinRegionCells, kMergeRegionCells));

  rcContourSet contours;
  Require(rcBuildContours(&context, ground, kMaxEdgeErrorCells, 0, contours));
  rcPolyMesh polygons;
  Require(rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons));
  return ToDetour(polygons, agentRadius);
}

}  // namespace clamber
