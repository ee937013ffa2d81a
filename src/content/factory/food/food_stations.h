// The two food stations. Each dresses an object that stands on the floor and faces -z, with its
// model, its display and its trigger. Whoever places one draws its pad, and keeps the player and
// the navigation mesh out of its footprint.
#pragma once

#include <vector>

#include "platform/core/math.h"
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

/// Where each station serves the player's proxy, from its origin: the pad and then some, for the
/// player stops where it likes along the counter. Wider than the pad by more than the lean of a
/// body that stops; they keep the proxy's width from one another and from the terminal's pad.
inline constexpr Bounds kGeneratorServingArea{{0, 1, -2.2F}, {2.3F, 1, 1.6F}};
/// The same box reaches back to the employees' service point, so that a visit is one contact.
inline constexpr Bounds kDistributorServingArea{{0, 1, -1.6F}, {2.5F, 1, 2.2F}};

meta::FoodGenerator& AddFoodGenerator(GameObject& station);

/// It gets a model for each of `capacities`, which may be up to 24.
meta::FoodDistributor& AddFoodDistributor(GameObject& station, const std::vector<int>& capacities);

}  // namespace clamber
