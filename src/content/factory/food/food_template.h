// The food: a burger, flat enough to stack.
#pragma once

#include "platform/render/mesh_builder.h"
#include "platform/scene/scene.h"

namespace clamber {

inline constexpr float kFoodHeight = 0.34F;

/// Standing on its origin.
MeshPtr FoodMesh();

Template FoodTemplate();

}  // namespace clamber
