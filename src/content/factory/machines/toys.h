// Shapes that several machines share. The toys stand on their origin, about 1 high, facing -z and
// looking a little up, towards the camera.
#pragma once

#include "platform/render/mesh_builder.h"

namespace clamber {

/// Two button eyes on a round head.
void AddToyEyes(MeshBuilder& mesh, Vec3 head, float radius);

void AddToyDoll(MeshBuilder& mesh, Color dress, Color hair, const Part& place = {});

/// A spoked wheel about z.
void AddWheel(MeshBuilder& mesh, float radius, int spokes, Color rim, Color hub);

/// Adds what `build` adds `count` times, turned evenly about y. It is told which one it is adding.
void AddAround(MeshBuilder& mesh, int count, const std::function<void(int)>& build);

}  // namespace clamber
