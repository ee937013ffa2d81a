// The few ways in which the factory's fixed things are put into the scene.
#pragma once

#include "content/factory/model_part.h"

namespace clamber::hall {

/// A model part that casts a shadow.
GameObject& AddModel(GameObject& parent, const std::string& name, const MeshRecipe& model,
                     Vec3 localPosition = {});

/// The same for what lies flat on the ground and takes shadows.
GameObject& AddGroundModel(GameObject& parent, const std::string& name, const MeshRecipe& model,
                           Vec3 localPosition = {});

/// Keeps the player and the employees out of a footprint of `size` along x and z.
void AddBlock(GameObject& parent, Vec3 center, Vec2 size);
/// Keeps only the player out.
void AddBarrier(GameObject& parent, Vec3 center, Vec2 size);

/// A trigger on `object` that the player's proxy enters within `radius` along x and z.
void AddStandingTrigger(GameObject& object, float radius, Vec3 center = {});

}  // namespace clamber::hall
