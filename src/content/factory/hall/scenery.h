// The few ways in which the factory's fixed things are put into the scene.
#pragma once

#include <functional>
#include <string_view>

#include "platform/render/mesh_builder.h"
#include "platform/scene/game_object.h"

namespace clamber::hall {

using Modeller = std::function<void(MeshBuilder&)>;

/// A child that shows the run's mesh called `name`, which `model` makes if there is none yet.
GameObject& AddModel(GameObject& parent, std::string_view name, const Modeller& model,
                     Vec3 localPosition = {});

/// The same for what lies flat on the ground and takes shadows.
GameObject& AddGroundModel(GameObject& parent, std::string_view name, const Modeller& model,
                           Vec3 localPosition = {});

/// Keeps the player and the employees out of a footprint of `size` along x and z.
void AddBlock(GameObject& parent, Vec3 center, Vec2 size);
/// Keeps only the player out.
void AddBarrier(GameObject& parent, Vec3 center, Vec2 size);

/// A trigger on `object` that the player's proxy enters within `radius` along x and z.
void AddStandingTrigger(GameObject& object, float radius, Vec3 center = {});

/// A world canvas that faces the camera, which never turns.
GameObject& AddSignCanvas(GameObject& parent, std::string name, Vec3 localPosition, Vec2 size);

}  // namespace clamber::hall
