// The geometry of shadows. Casters are flattened along the light onto the scene's one shadow plane
// and drawn into a small mask, which is blurred; receivers look their shadow up in it. That is far
// cheaper than a depth map, softer, and free of its acne.
#pragma once

#include "platform/render/lighting.h"

namespace clamber {

class Camera;

/// Carries a world point along the light to where its shadow falls.
Mat4 OntoShadowPlane(const Lighting::Config& lighting);

/// From the world to the clip space of a mask of `maskSize` texels a side that covers what `camera`
/// sees of the plane. Whatever is behind the plane is clipped. The mask moves by whole texels, so
/// that shadows do not shimmer as the camera moves.
Mat4 ShadowMaskProjection(const Camera& camera, const Lighting::Config& lighting, int maskSize);

}  // namespace clamber
