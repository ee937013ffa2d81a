/*
 * Runs a machine's jobs and keeps account of the coins it drops. Interact takes an employee and
 * starts Work, which saves the end time, shows progress every frame and finishes in CompleteWork;
 * that pays with a coin and saves the result through the zone. Init replays the saved state
 * through the same methods, so a resumed job and an old coin behave like new ones. Upgrades reach
 * a running job by moving `_endWorkTime`. Init must come before the other calls, since saving
 * needs the zone that it sets.
 */
#include "factory/production/production_factory.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "factory/buildings/buildings_data.h"
#include "factory/employees/employee_distributor.h"
#include "factory/money/dropped_money.h"
#include "factory/production/factory_zone.h"
#include "factory/stats/meta_data.h"
#include "platform/animation/animator.h"
#include "platform/core/run.h"
#include "platform/render/particle_system.h"
#include "platform/ui/fade.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace clamber::meta {
namespace {

struct SpawnMoneyEvent : Event<DroppedMoney&> {};

std::int64_t UtcSeconds() { return static_cast<std::int64_t>(std::floor(Time::utcNow())); }

/// To the nearest whole number, halves to the even one.
int Percent(int percent, int of) {
  // 15 percent of 180 gives 27; 25 percent of 50 is 12.5 and gives 12, the even neighbour.
  return static_cast<int>(
      std::nearbyint(static_cast<float>(percent) * static_cast<float>(of) / 100));
}

}  // namespace

Event<DroppedMoney&>& ProductionFactory::onSpawnMoney() { return PerRun<SpawnMoneyEvent>(); }

void ProductionFactory::Construct(Container& container) {
  _distributor = container.Get<EmployeeDistributor>();
  _moneyFactory = container.Get<DroppedMoney::Factory>();
  _metaData = container.Get<MetaData>();
  _buildingsData = container.Get<BuildingsData>();
}

void ProductionFactory::Init(FactoryZone& factory, GameObject& parent,
                             const std::vector<int>& droppedMoney) {
  _factory = factory;
  gameObject().SetParent(&parent);
  gameObject().SetPose(parent.pose());
  _incomeSpeed = _metaData->GetData(StatType::IncomeSpeed).value;
  config.progressCanvas->SetAlpha(0);
  StartRoutine(Spawn());
  // Walks the zone's own list by reference, so nothing in this loop may save the coins. SpawnMoney
  // itself does not save, and these amounts are in the entry already.
  for (const int amount : droppedMoney) SpawnMoney(amount);

  const ProductionProgress* saved =
      _buildingsData->GetProductionProgress(factory.buildZoneID, factory.buildingID());
  if (saved == nullptr) {
    _distributor->AddProductionFactory(*this);
  } else if (saved->isWorking) {
    Employee& employee = _distributor->SpawnInPoint(parent.position(), parent.rotation());
    employee.SetInteractable(*this, parent.position());
    // Read before Interact, which sets a whole new job's end and runs listeners that could change
    // the entry behind `saved`.
    const std::int64_t endTime = saved->endTime;
    Interact(employee);
    _endWorkTime = endTime;  // In time, since Work does not look at it before the next frame.
  }
}

int ProductionFactory::workingTime() const {
  const int faster = _metaData->GetData(StatType::IncomeSpeed).value;
  // With a base of 180 seconds and a stat of 20, this is 180 - 36 = 144.
  return config.workingBaseTime - Percent(faster, config.workingBaseTime);
}

int ProductionFactory::moneyAmount() const {
  const int richer = _metaData->GetData(StatType::Income).value;
  return config.moneyBaseAmount + Percent(richer, config.moneyBaseAmount);
}

void ProductionFactory::Interact(CharacterController& interactWith) {
  auto* employee = dynamic_cast<Employee*>(&interactWith);
  // One employee at a time: whoever comes while the place is taken is ignored, and so is anyone
  // who is not an employee.
  if (employee == nullptr || _workingEmployee) return;
  _workingEmployee = employee;
  employee->SetWorkSpace(config.prepareWorkingPoint->position(), *config.workingPoint,
                         config.workingAnimationID);
  config.animator->SetBool(kWorkingParam, true);
  _endWorkTime = UtcSeconds() + workingTime();
  _work = StartRoutine(Work());
  onInteract.Invoke();
}

void ProductionFactory::StopInteract(CharacterController& interactWith) {
  // The departure of anyone but the machine's own employee must not free the place or offer the
  // machine again.
  if (&interactWith != _workingEmployee.get()) return;
  _workingEmployee = nullptr;
  config.animator->SetBool(kWorkingParam, false);
  _distributor->AddProductionFactory(*this);
}

void ProductionFactory::CompleteWork() {
  if (!_isWorking) return;
  // Cleared before anything else, so that a second call made by one of the steps below returns at
  // once and the job is paid once.
  _isWorking = false;
  _work.Stop();
  FadeCanvas(0);
  _workingEmployee->StopWorking();
  // Nothing remaining means a full bar, which stays in view while the canvas fades.
  ShowProgress(0);
  SpawnMoney(moneyAmount());
  // Comes after SpawnMoney, so that the list already holds the new coin when the timer goes. One
  // write then records both, and the job can be neither lost nor paid twice.
  _factory->SaveFinishedJob(droppedAmounts());
}

void ProductionFactory::OnEnable() {
  _statUpdate =
      _metaData->onUpdate.Subscribe(*this, [this](const Stat& stat) { OnMetaStatUpdate(stat); });
}

void ProductionFactory::OnMetaStatUpdate(const Stat& stat) {
  if (stat.type != StatType::IncomeSpeed) return;
  // Stores the new value and yields the step from the old one, even with no job running; otherwise
  // the next job would be shortened again for a raise that its end time already includes.
  const int gain = stat.value - std::exchange(_incomeSpeed, stat.value);
  if (!_isWorking) return;
  // The stat counts in points of the base time: from 10 to 15 with a base of 180 takes off 5 * 180
  // / 100 = 9 seconds. The division drops any fraction.
  _endWorkTime -= gain * config.workingBaseTime / 100;
  SaveTimer();
}

Routine ProductionFactory::Spawn() {
  config.startFX->Play();
  co_await Ramp(config.scaleTime, [this](float t) { config.view->SetLocalScale(t); });
}

Routine ProductionFactory::Work() {
  co_await NextFrame();
  FadeCanvas(1);
  _isWorking = true;
  SaveTimer();

  // The end is read anew each frame, so an upgrade shortens the job in progress. If a saved end
  // passed while the game was closed, the loop is skipped and the coin drops at once.
  for (std::int64_t now = UtcSeconds(); now < _endWorkTime; now = UtcSeconds()) {
    ShowProgress(_endWorkTime - now);
    co_await NextFrame();
  }
  CompleteWork();
}

void ProductionFactory::SaveTimer() {
  _buildingsData->SetProductionProgress(_factory->buildZoneID, _factory->buildingID(), _endWorkTime,
                                        true);
}

void ProductionFactory::ShowProgress(std::int64_t remaining) {
  const int total = workingTime();
  // More than a whole job remains when the clock has been set back.
  const std::int64_t elapsed = total - std::min<std::int64_t>(remaining, total);
  config.progressText->SetText(fmt::format("{}/{}", elapsed, total));
  // With nothing remaining the bar is set to full directly, without InverseLerp, whose range would
  // be empty if upgrades brought the total down to 0.
  config.progressSlider->SetValue(
      remaining > 0 ? InverseLerp(0, static_cast<float>(total), static_cast<float>(elapsed)) : 1);
}

void ProductionFactory::FadeCanvas(float targetAlpha) {
  // Two fades at once would both write the canvas's alpha.
  _fade.Stop();
  _fade = StartRoutine(FadeGroup(config.progressCanvas, targetAlpha, config.progressFadeTime));
}

void ProductionFactory::SpawnMoney(int moneyAmount) {
  DroppedMoney& coin =
      _moneyFactory->Create(config.droppedMoneyPrefab, config.moneySpawnPoint->position());
  coin.Init(*config.moneyDropPoint, config.moneyDropMinRadius, config.moneyDropMaxRadius,
            moneyAmount);
  coin.onCollected.Listen(*this, [this](DroppedMoney& money) { OnMoneyCollected(money); });
  // Added at the back, which keeps the list oldest first; BuryOldCoins and the saved order both
  // rely on that.
  _droppedMoney.push_back({coin, moneyAmount});
  BuryOldCoins();
  onSpawnMoney().Invoke(coin);
}

void ProductionFactory::OnMoneyCollected(const DroppedMoney& money) {
  // Matched by address, since several coins can hold the same amount. Burying is then worked out
  // again, because an older coin may now move up among the drawn ones.
  std::erase_if(_droppedMoney, [&money](const Coin& coin) { return coin.money.get() == &money; });
  BuryOldCoins();
  _factory->SaveDroppedMoney(droppedAmounts());
}

void ProductionFactory::BuryOldCoins() {
  int above = 0;
  // Counts from the newest. Of ten coins with a limit of 8, the newest eight get 0 to 7 and are
  // drawn, and the two oldest get 8 and 9 and are buried. Missing coins take up no place.
  for (auto coin = _droppedMoney.rbegin(); coin != _droppedMoney.rend(); ++coin) {
    if (coin->money) coin->money->SetBuried(above++ >= config.mostCoinsDrawn);
  }
}

std::vector<int> ProductionFactory::droppedAmounts() const {
  std::vector<int> amounts;
  amounts.reserve(_droppedMoney.size());
  // Includes coins whose object is missing, so that they drop again at the next visit.
  for (const Coin& coin : _droppedMoney) amounts.push_back(coin.amount);
  return amounts;
}

}  // namespace clamber::meta
