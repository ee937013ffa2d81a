// The working parts of a factory on an empty floor, with no looks and a player who stands still.
// Employees go from west to east along z = 0: line, food distributor, waiting point, machines.
#pragma once

#include <vector>

#include "factory/buildings/buildings_data.h"
#include "factory/employees/employee_distributor.h"
#include "factory/food/food_distributor.h"
#include "factory/food/food_generator.h"
#include "factory/player/player_controller.h"
#include "factory/production/factory_zone.h"
#include "factory/stats/meta_data.h"
#include "support/app_test.h"

namespace clamber {
class BallMover;
}

namespace clamber::meta {

/// The player carries 3 and the distributor holds 2 at first; each upgrade adds 2 to those, 25 to
/// the income and 5 to the speed.
class BareFactory : public AppTest {
 protected:
  static constexpr float kFoodHeight = 0.25F;
  static constexpr Vec3 kLineFront{-6, 0, 0};  ///< The two other places are 1 and 2 west of it.
  static constexpr Vec3 kWaitingPoint{0, 0, -3};

  struct Plan {
    int machines = 0;
    int jobSeconds = 180;
    int storedFood = -1;  ///< Negative for what is saved.
    bool hiring = false;
  };

  /// Builds the scene from what is saved and runs its first frame.
  void Open(const Plan& plan);

  /// Makes the player carry that many more items.
  void Carry(int count);
  Employee& Hire(Vec3 position) { return employees->SpawnInPoint(position, {}); }
  [[nodiscard]] ProductionFactory& machine(int index = 0) const {
    return *plots.at(index)->productionMachine();
  }

  /// Runs frames until `condition` holds and answers the seconds that took; fails after 30.
  float RunUntil(const std::function<bool()>& condition);

  Ref<MetaData> stats;
  Ref<BuildingsData> record;
  Ref<PlayerController> player;
  Ref<BallMover> hand;
  Ref<FoodGenerator> generator;
  Ref<FoodDistributor> distributor;
  Ref<EmployeeDistributor> employees;
  std::vector<Ref<FactoryZone>> plots;

 private:
  void AddPlayer(GameObject& root);
  void AddStations(GameObject& root, bool hiring);
  void AddPlots(GameObject& root, int count);
};

}  // namespace clamber::meta
