// The middle of the hall: the food stations, the upgrade terminal, the exit and the staff's road.
#pragma once

#include <vector>

#include "platform/scene/game_object.h"

namespace clamber {

namespace meta {
class EmployeeDistributor;
class ExitTrigger;
class FoodDistributor;
class FoodGenerator;
}  // namespace meta

struct Stations {
  Ref<meta::FoodGenerator> generator;
  Ref<meta::FoodDistributor> distributor;
  Ref<meta::EmployeeDistributor> employees;
  Ref<meta::ExitTrigger> exit;
  Ref<GameObject> terminalSign;
  Ref<GameObject> exitSign;
};

Stations AddStations(GameObject& root, const std::vector<int>& distributorCapacities);

}  // namespace clamber
