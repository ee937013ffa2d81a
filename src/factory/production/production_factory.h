// A production machine. An employee who arrives starts a job, and when the job ends the machine
// drops a coin. The job's end is a saved wall-clock time, so it runs on while the game is closed;
// the coins that nobody has picked up are saved too, and drop again at the next visit.
#pragma once

#include <cstdint>
#include <vector>

#include "factory/production/production_type.h"
#include "factory/triggers/interactable.h"
#include "platform/animation/animator_id.h"
#include "platform/injection/container.h"

namespace clamber {
class Animator;
class CanvasGroup;
class Label;
class ParticleSystem;
class Slider;
}  // namespace clamber

namespace clamber::meta {

class BuildingsData;
class DroppedMoney;
class Employee;
class EmployeeDistributor;
class FactoryZone;
class MetaData;
struct Stat;

class ProductionFactory final : public Component, public IInteractable, public Injectable {
 public:
  using Factory = TemplateFactory<ProductionFactory>;

  static constexpr AnimatorId kWorkingParam = "working";

  struct Config {
    Ref<Animator> animator;
    ProductionType productionType = ProductionType::Ploffin;
    int workingBaseTime = 180;  ///< Seconds a job takes before upgrades.
    int moneyBaseAmount = 100;  ///< What it pays before upgrades.

    Ref<GameObject> prepareWorkingPoint;  ///< The employee walks here,
    Ref<GameObject> workingPoint;         ///< and steps onto this.
    int workingAnimationID = 0;

    Template droppedMoneyPrefab;
    Ref<GameObject> moneySpawnPoint;
    Ref<GameObject> moneyDropPoint;  ///< The centre of the ring that coins land on.
    float moneyDropMinRadius = 1;
    float moneyDropMaxRadius = 2;
    int mostCoinsDrawn = 8;  ///< Older ones lie under these: there to be taken, but not drawn.

    float progressFadeTime = 0.5F;  ///< Seconds.
    Ref<CanvasGroup> progressCanvas;
    Ref<Label> progressText;
    Ref<Slider> progressSlider;

    Ref<ParticleSystem> startFX;
    Ref<GameObject> view;    ///< Grows from nothing when the machine is placed,
    float scaleTime = 0.5F;  ///< in this many seconds.
  } config;

  /// Raised for every coin that any machine drops.
  static Event<DroppedMoney&>& onSpawnMoney();

  void Construct(Container& container) override;

  /// Places the machine, drops the coins of the last visit, and resumes its job or offers itself.
  void Init(FactoryZone& factory, GameObject& parent, const std::vector<int>& droppedMoney);

  [[nodiscard]] ProductionType productionType() const { return config.productionType; }
  [[nodiscard]] bool isWorking() const { return _isWorking; }
  /// In seconds, and the pay, with the present upgrades.
  [[nodiscard]] int workingTime() const;
  [[nodiscard]] int moneyAmount() const;

  void Interact(CharacterController& interactWith) override;
  void StopInteract(CharacterController& interactWith) override;

  /// Ends the running job now, if there is one, and pays for it.
  void CompleteWork();

 private:
  struct Coin {
    Ref<DroppedMoney> money;  ///< Missing if it was knocked from the hand: it is still owed.
    int amount = 0;
  };

  void OnEnable() override;
  void OnDisable() override { _statUpdate.Reset(); }

  void OnMetaStatUpdate(const Stat& stat);

  Routine Spawn();
  Routine Work();
  void SaveTimer();
  void ShowProgress(std::int64_t remaining);
  void FadeCanvas(float targetAlpha);

  void SpawnMoney(int moneyAmount);
  void OnMoneyCollected(const DroppedMoney& money);
  void BuryOldCoins();
  [[nodiscard]] std::vector<int> droppedAmounts() const;

  Ref<MetaData> _metaData;
  Ref<BuildingsData> _buildingsData;
  Ref<EmployeeDistributor> _distributor;
  Ref<TemplateFactory<DroppedMoney>> _moneyFactory;
  Ref<FactoryZone> _factory;
  Subscription _statUpdate;

  Ref<Employee> _workingEmployee;
  bool _isWorking = false;        ///< From the job's second frame, when its timer is saved.
  std::int64_t _endWorkTime = 0;  ///< Seconds since 1970.
  int _incomeSpeed = 0;           ///< The value of that stat which `_endWorkTime` allows for.
  RoutineHandle _work;
  RoutineHandle _fade;
  std::vector<Coin> _droppedMoney;
};

}  // namespace clamber::meta
