// Stores the food that the player brings, up to its capacity, and gives one item to each employee
// who comes for it. The stored count is saved.
#pragma once

#include <map>
#include <vector>

#include "factory/triggers/interactable.h"
#include "platform/injection/container.h"

namespace clamber::meta {

class BuildingsData;
class Employee;
class Food;
class FoodDistributorModel;
class FoodGenerator;
class MetaData;
class PlayerController;
struct Stat;

class FoodDistributor final : public ServiceObject, public Injectable {
 public:
  struct Config {
    /// By capacity, one for every value of that stat. Each has a FoodDistributorModel at its root.
    std::map<int, Template> modelPrefabs;
    Ref<GameObject> modelParent;
    float giveFoodDelay = 0.5F;  ///< Seconds before an employee is served.
  } config;

  /// After a handover, with the number of items that were stored.
  Event<int> onTakeFood;

  void Construct(Container& container) override;

  [[nodiscard]] int foodCount() const { return static_cast<int>(_food.size()); }

  /// `onInteract` is raised for the player only, when the handover is over.
  void Interact(CharacterController& interactWith) override;
  void StopInteract(CharacterController&) override {}

 private:
  void OnStart() override;
  void OnUpdate() override;

  void OnUpdateMetaData(const Stat& stat);
  void InstantiateModel(int capacity);
  [[nodiscard]] GameObject& nextPivot() const;
  void Store(Food& food);

  Routine TakeFoodFrom(Ref<PlayerController> player);
  Routine Serve(Ref<Employee> employee);
  void GiveFood(Employee& employee);

  Ref<MetaData> _metaData;
  Ref<BuildingsData> _buildingsData;
  Ref<FoodGenerator> _foodGenerator;

  Ref<FoodDistributorModel> _model;
  std::vector<Ref<Food>> _food;  ///< Each sits on the model's pivot of the same index.
  int _foodCapacity = 0;
  Ref<Employee> _employeeWaitFood;
};

}  // namespace clamber::meta
