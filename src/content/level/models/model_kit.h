// Shapes that the models of a level have in common.
#pragma once

#include <string>
#include <string_view>

#include "platform/render/mesh_builder.h"

namespace clamber {

/// The key for CachedMesh of a model that comes in sizes or colours.
std::string ModelKey(std::string_view name, Vec2 size, Color color = {});

/// A block with round corners whose face is at `at.z` and whose back is at `backZ`.
void AddSlab(MeshBuilder& mesh, Vec2 size, Vec3 at, float backZ, Color color);
/// A flat rectangle with round corners.
void AddPlate(MeshBuilder& mesh, Vec2 size, float radius, const Part& part);
/// A flat band of slanting stripes in the part's colour, with gaps as wide between them.
void AddStripes(MeshBuilder& mesh, Vec2 size, const Part& part);
/// A flat arrow head that points up.
void AddChevron(MeshBuilder& mesh, float width, const Part& part);
void AddRivet(MeshBuilder& mesh, Vec3 at);

/// A flat rectangle whose colour changes from its bottom edge to its top.
void AddGradient(MeshBuilder& mesh, Vec2 size, Color bottom, Color top, Vec3 at);

}  // namespace clamber
