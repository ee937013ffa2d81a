/*
 * Leads the button and the player's volume into one shared routine, which raises the exit's event,
 * fades the screen and then loads the main scene. The volume can instead serve employees, whom it
 * destroys.
 */
#include "factory/triggers/exit.h"

#include "common/game_scenes.h"
#include "common/player_data.h"
#include "common/ui/fade_screen.h"
#include "factory/employees/employee.h"
#include "factory/player/is_player.h"
#include "platform/physics/contact.h"
#include "platform/ui/button.h"

namespace clamber::meta {
namespace {

constexpr float kFadeSeconds = 0.25F;

Routine ExitMetaRoutine() {
  co_await PlayerData::fadeScreen->FadeIn(kFadeSeconds, 1);
  GameScenes::LoadMainScene();
}

}  // namespace

void LeaveFactory(Component& exit) {
  static Ref<Component> leavingThrough;  // Turns false with the scene.
  if (leavingThrough) return;
  // Set before the event is raised, so a listener that tries to leave again returns at once.
  leavingThrough = exit;
  // A cross-cast, because IExit is not a Component; an exit without it leaves with no event.
  if (const auto* counted = dynamic_cast<IExit*>(&exit)) counted->onExit.Invoke();
  // A task, so that hiding the exit in mid-fade does not strand the player.
  exit.StartTask(ExitMetaRoutine());
}

void ExitButton::OnStart() {
  config.button->onClick.Listen(*this, [this] { Exit(); });
}

void ExitTrigger::OnTriggerEnter(const Contact& contact) {
  GameObject& visitor = contact.other.gameObject();
  if (config.targetType == TargetType::Player) {
    if (IsPlayer(contact.other)) LeaveFactory(*this);
  } else if (const auto* employee = visitor.Find<Employee>()) {
    if (employee->finishedWork()) Destroy(visitor);
  }
}

}  // namespace clamber::meta
