/*
 * Walks through the way points in order as the player nears them, and meanwhile times how long the
 * player has not steered. Steering, or not being in play, hides the hand and restarts the timer.
 */
#include "gameplay/hints/start_tutorial.h"

#include "common/player_data.h"
#include "common/ui/tutorial_hand.h"
#include "gameplay/character/body_mover.h"
#include "gameplay/flow/game_manager.h"
#include "platform/core/time.h"

namespace clamber {

void StartTutorial::OnUpdate() {
  const bool playing = GameManager::isPlaying() && PlayerData::playerMover;
  const bool hasPoint = playing && _nextPoint < config.points.size();
  const Vec3 toPoint =
      hasPoint ? config.points[_nextPoint] - PlayerData::playerMover->GetMeanPosition(false)
               : Vec3();
  const bool reached = hasPoint && Length(toPoint) < config.pointDistance;
  // In this frame `toPoint` still aims at the point just reached, so no hand is shown; a timer
  // that has run out stays so, and the next frame aims at the following point.
  if (reached) ++_nextPoint;

  if (!playing || IsSteering(PlayerData::moveDirection)) {
    PlayerData::tutorialHand->HideTutorial();
    _waitTime = 0;
  } else if (_waitTime <= config.showPeriod) {
    _waitTime += Time::delta();
  } else if (!reached) {
    // The hand's drawing points along its x axis.
    const Quat rotation = LookRotation(kForward, Cross(kForward, toPoint));
    if (hasPoint) PlayerData::tutorialHand->ShowTutorial(gameObject().position(), rotation);
    _waitTime = 0;
  }
}

}  // namespace clamber
