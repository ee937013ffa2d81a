// Acts out one tutorial stage: it runs its actions when the stage is announced, and takes back what
// can be taken back when the stage ends.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/injection/container.h"

namespace clamber {
class ParticleSystem;
}

namespace clamber::meta {

class Building;
class FactoryZone;
class TutorialController;
class TutorialPointer;

class TutorialReceiver final : public Component, public Injectable {
 public:
  enum class ActionType { Disable, Highlight, PointAt, LockBuild, CompleteWork, ShowTarget };
  static constexpr std::array<std::string_view, 6> kActionTypeNames{
      "Disable", "Highlight", "PointAt", "LockBuild", "CompleteWork", "ShowTarget"};

  /// Each type reads only its own group of fields.
  struct Action {
    ActionType actionType = ActionType::Disable;

    Ref<GameObject> disableObject;
    bool enableAfterStage = false;

    Ref<ParticleSystem> highlightParticle;

    Ref<GameObject> pointerTarget;
    bool pointAtButton = false;
    std::string worldPointerText;

    std::vector<Ref<Building>> lockBuildings;  ///< Those that are built are left alone.

    std::vector<Ref<FactoryZone>> factoryForCompleteWork;

    Ref<GameObject> showTarget;
    float showTime = 0;  ///< Seconds.
  };

  struct Config {
    int stageIndex = 0;
    std::vector<Action> actions;
  } config;

  void Construct(Container& container) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnStartStage(int stageIndex);
  void OnEndStage(int stageIndex);
  void Begin(const Action& action);
  void End(const Action& action);

  Ref<TutorialPointer> _tutorialPointer;
  Ref<TutorialController> _tutorialController;
  Subscription _stageStart;
  Subscription _stageEnd;
};

}  // namespace clamber::meta
