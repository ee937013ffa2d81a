// What ends a tutorial stage. The player may have got ahead of the tutorial, so a finisher whose
// goal is already met when its stage begins does not wait for it to be met again.
#pragma once

#include <vector>

#include "factory/tutorial/tutorial_controller.h"

namespace clamber::meta {

class Building;
class UpgradePanel;

class TutorialStageFinisher : public Component, public Injectable {
 public:
  struct Config {
    int stageIndex = 0;
    bool startNextStage = true;
    float startNextDelay = 0;  ///< Seconds.
  } config;

  /// After the receivers, which must have begun a stage before it can be ended at once.
  [[nodiscard]] int executionOrder() const final { return 1; }

  void Construct(Container& container) override;

 protected:
  void OnEnable() override;
  void OnDisable() final { _subscriptions.clear(); }

  /// Does nothing unless its stage is running.
  void CompleteStage();

  std::vector<Subscription> _subscriptions;  ///< Kept while it is enabled.
  bool _isActive = false;                    ///< Its stage is running.

 private:
  /// Its own stage has been announced.
  virtual void OnStartStage() {}

  Ref<TutorialController> _tutorialController;
};

/// The player has stayed in the trigger on its object for long enough.
class TriggerFinisher : public TutorialStageFinisher {
 public:
  float completeDelay = 0;  ///< Seconds.

 protected:
  void OnStartStage() override;

 private:
  void OnTriggerEnter(const Contact& contact) final;
  void OnTriggerExit(const Contact& contact) final;

  void StartCountdown();

  bool _playerInside = false;
  RoutineHandle _countdown;
};

/// For the stage that shows the way out. A player who had got that far on an earlier visit has
/// found one, so the stage is then passed over.
class ExitFinisher final : public TriggerFinisher {
 public:
  void Construct(Container& container) override;

 private:
  void OnStart() override;
  void OnStartStage() override;

  Ref<TutorialData> _tutorialData;
  bool _completeAfterStart = false;
};

class BuildFinisher final : public TutorialStageFinisher {
 public:
  Ref<Building> building;

 private:
  void OnEnable() override;
  void OnStartStage() override;
};

/// The upgrade panel has been shown, whether or not the tutorial had got that far.
class UpgradeFinishTrigger final : public TutorialStageFinisher {
 public:
  void Construct(Container& container) override;

 private:
  void OnEnable() override;

  Ref<UpgradePanel> _upgradePanel;
};

}  // namespace clamber::meta
