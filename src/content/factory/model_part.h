// The two things that the factory's models are put together from: meshes, and labels over them.
#pragma once

#include <functional>
#include <string>

#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"

namespace clamber {

using MeshRecipe = std::function<void(MeshBuilder&)>;

/// A child that shows the run's mesh called `name`, which is built from `recipe` on first use.
/// A shadow costs a second draw, so only the bulk of a model should cast one.
GameObject& AddModelPart(GameObject& parent, const std::string& name, Vec3 at, Shadows shadows,
                         const MeshRecipe& recipe);

/// A world canvas that faces the camera.
GameObject& AddBillboard(GameObject& parent, std::string name, Vec3 at, Vec2 size);

}  // namespace clamber
