// The geometry of a round-ended hose, shared by built models and by ropes that move every frame.
#pragma once

#include <span>

#include "platform/render/mesh.h"

namespace clamber {

struct TubeShape {
  float startRadius = 0.1F;
  float endRadius = 0.1F;
  int sides = 8;
  int segments = 16;
  Color color;
  Color stripeColor;
  int stripes = 0;
};

/// Makes `mesh` a hose on the Catmull-Rom curve through two or more points. Shaping the same mesh
/// again with as many sides and segments allocates nothing.
void ShapeTube(Mesh& mesh, std::span<const Vec3> points, const TubeShape& shape);

}  // namespace clamber
