// The ways out of the factory world. A visit ends once: while the screen fades, every exit is shut.
#pragma once

#include "platform/core/event.h"
#include "platform/scene/game_object.h"

namespace clamber {
class Button;
}

namespace clamber::meta {

class IExit {
 public:
  virtual ~IExit() = default;

  /// The player is leaving this way.
  Event<> onExit;
};

/// Covers the screen and loads the main scene, on behalf of `exit`. If it is an IExit, its event
/// is raised first. Does nothing if the player is leaving already.
void LeaveFactory(Component& exit);

class ExitButton final : public Component, public IExit {
 public:
  struct Config {
    Ref<Button> button;
  } config;

  void Exit() { LeaveFactory(*this); }

 private:
  void OnStart() override;
};

/// A volume through which the player leaves, or employees who have done their job.
class ExitTrigger final : public Component, public IExit {
 public:
  enum class TargetType { Player, Employee };

  struct Config {
    TargetType targetType = TargetType::Player;
  } config;

 private:
  void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace clamber::meta
