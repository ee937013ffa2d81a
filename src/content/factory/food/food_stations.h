// The two food stations. Each dresses an object that stands on the floor and faces -z, with its
// model, its display and its trigger. Whoever places one draws its pad, and keeps the player and
// the navigation mesh out of its footprint.
#pragma once

#include <vector>

#include "platform/scene/game_object.h"

namespace clamber {

namespace meta {
class FoodDistributor;
class FoodGenerator;
}  // namespace meta

inline constexpr Vec3 kGeneratorSize{4, 2.4F, 2};
inline constexpr Vec3 kDistributorSize{2.4F, 2, 2};

/// Where the player stands, from either station's origin, and the side of that square.
inline constexpr Vec3 kStationPad{0, 0, -2.2F};
inline constexpr float kStationPadSize = 2.2F;

/// Where an employee is served, from the distributor's origin. The line must keep 1.5 clear of it.
inline constexpr Vec3 kServicePoint{1.9F, 0, 0};

meta::FoodGenerator& AddFoodGenerator(GameObject& station);

/// It gets a model for each of `capacities`, which may be up to 24.
meta::FoodDistributor& AddFoodDistributor(GameObject& station, const std::vector<int>& capacities);

}  // namespace clamber
