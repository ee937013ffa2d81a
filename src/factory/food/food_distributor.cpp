/*
 * Keeps the stored food as a stack: the last item in is given out first, and the next free pivot
 * is the one whose index equals the stored count. Interact() goes by the visitor: a player's load
 * is taken in item by item, while an employee is served after a delay. An employee who finds
 * nothing is remembered, and OnUpdate() serves them once there is food. The saved count is written
 * after a player's handover and after each item given out.
 */
#include "factory/food/food_distributor.h"

#include <algorithm>

#include "factory/buildings/buildings_data.h"
#include "factory/employees/employee.h"
#include "factory/food/food_distributor_model.h"
#include "factory/food/food_generator.h"
#include "factory/player/player_controller.h"
#include "factory/stats/meta_data.h"
#include "platform/core/log.h"

namespace clamber::meta {
namespace {

constexpr float kHandoverSeconds = 0.5F;

}  // namespace

void FoodDistributor::Construct(Container& container) {
  _metaData = container.Get<MetaData>();
  _buildingsData = container.Get<BuildingsData>();
  _foodGenerator = container.Get<FoodGenerator>();
}

void FoodDistributor::Interact(CharacterController& interactWith) {
  if (auto* player = dynamic_cast<PlayerController*>(&interactWith)) {
    StartTask(TakeFoodFrom(player));
  } else if (auto* employee = dynamic_cast<Employee*>(&interactWith)) {
    StartTask(Serve(employee));
  }
}

void FoodDistributor::OnStart() {
  // The model comes first, since it sets the capacity that limits the restored count and provides
  // the pivots that Store() needs.
  InstantiateModel(_metaData->GetData(StatType::DistibutorCapacity).value);
  _metaData->onUpdate.Listen(*this, [this](const Stat& stat) { OnUpdateMetaData(stat); });
  const int stored = std::min(_buildingsData->GetFoodCount(), _foodCapacity);
  while (foodCount() < stored) Store(_foodGenerator->CreateFood());
}

void FoodDistributor::OnUpdate() {
  // The slot is cleared before the food is given, so a waiting employee is served once.
  if (_employeeWaitFood && !_food.empty()) GiveFood(*std::exchange(_employeeWaitFood, nullptr));
}

void FoodDistributor::OnUpdateMetaData(const Stat& stat) {
  if (stat.type == StatType::DistibutorCapacity) InstantiateModel(stat.value);
}

void FoodDistributor::InstantiateModel(int capacity) {
  const auto prefab = config.modelPrefabs.find(capacity);
  if (prefab == config.modelPrefabs.end()) {
    throw ArgumentOutOfRangeError(fmt::format("No distributor model holds {} items", capacity));
  }
  if (_model) Destroy(_model->gameObject());
  _model = Instantiate(prefab->second, *config.modelParent).Get<FoodDistributorModel>();
  _foodCapacity = capacity;

  // Emptied first, so that nextPivot() counts from 0 again on the new model.
  const std::vector<Ref<Food>> taken = std::exchange(_food, {});
  // Walked from the top down, which turns the order over: the item that was last now sits on pivot
  // 0.
  for (auto food = taken.rbegin(); food != taken.rend(); ++food) Store(**food);
}

GameObject& FoodDistributor::nextPivot() const {
  return *_model->foodPivotPoints().at(_food.size());
}

void FoodDistributor::Store(Food& food) {
  food.SetParent(nextPivot());
  _food.emplace_back(food);
}

Routine FoodDistributor::TakeFoodFrom(Ref<PlayerController> player) {
  const std::vector<Ref<Food>> items = player->GiveFood();
  if (items.empty()) {
    // An empty-handed visit still counts as an interaction, but the cap stays as it is and nothing
    // is saved.
    onInteract.Invoke();
    co_return;
  }

  int delivered = 0;
  _model->OpenCap();
  try {
    for (const Ref<Food>& item : items) {
      if (foodCount() >= _foodCapacity) {
        // What does not fit goes back to the pool: with room for one more, a load of three stores
        // one and returns two.
        item->ReturnToPool();
        continue;
      }
      item->gameObject().SetParent(nullptr);
      // The handover time is shared among the items, so a load of five waits 0.1 seconds for each.
      co_await Seconds(kHandoverSeconds / static_cast<float>(items.size()));
      item->MoveToTarget(nextPivot());
      _food.push_back(item);
      ++delivered;
    }
  } catch (const OperationCancelled& cancelled) {
    // Cancelling ends the loop only. What was stored until then is still saved and announced
    // below.
    Log::Info("Food distributor take food delay {}", cancelled.what());
  }
  const SaveBatch batch;  // Both events are counted in one record.
  _buildingsData->SetFoodCount(foodCount());
  _model->CloseCap();
  onTakeFood.Invoke(delivered);
  onInteract.Invoke();
}

Routine FoodDistributor::Serve(Ref<Employee> employee) {
  try {
    co_await Seconds(config.giveFoodDelay);
  } catch (const OperationCancelled& cancelled) {
    Log::Info("Food distributor give food delay {}", cancelled.what());
    co_return;
  }
  if (_food.empty()) {
    // There is one slot, which relies on employees coming one at a time.
    _employeeWaitFood = employee;
    employee->WaitFood();
  } else {
    GiveFood(*employee);
  }
}

void FoodDistributor::GiveFood(Employee& employee) {
  Food& food = *_food.back();
  _food.pop_back();
  employee.TakeFood(food);
  _buildingsData->SetFoodCount(foodCount());
  _model->OpenDispensingCover();
}

}  // namespace clamber::meta
