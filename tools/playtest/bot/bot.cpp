/*
 * Plays one level from start to end and reports how it went. PlayLevel makes sure that a level is
 * running, then lets a Pilot choose the joystick's direction before each step until the level
 * ends, the creature dies or time runs out. The result comes from comparing the level before and
 * after.
 */
#include "playtest/bot/bot.h"

#include <algorithm>
#include <array>

#include "common/player_data.h"
#include "gameplay/character/body_mover.h"
#include "gameplay/core/game_core.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/items/item.h"
#include "platform/core/time.h"
#include "playtest/bot/pilot.h"
#include "playtest/journeys.h"

namespace clamber::playtest {
namespace {

bool CanSteer() { return PlayerData::gameCore && PlayerData::gameCore->canInput; }

// A finished level goes before the creature's state, so dying after the win still counts as won.
// TimedOut also means that nothing has been decided yet, which PlayLevel relies on while it waits.
BotOutcome OutcomeNow() {
  if (GameManager::isCompleted()) return BotOutcome::Won;
  if (GameManager::isFailed()) return BotOutcome::Failed;
  return PlayerData::playerMover->alive() ? BotOutcome::TimedOut : BotOutcome::Died;
}

}  // namespace

std::string_view NameOf(BotOutcome outcome) {
  // In the order of BotOutcome, whose values are the indices; a new outcome needs its name at the
  // same place.
  constexpr std::array<std::string_view, 4> kNames{"won", "died", "failed", "timeout"};
  return kNames.at(static_cast<std::size_t>(outcome));
}

int CoinsInLevel() {
  const auto items = FindAll<Item>();
  return static_cast<int>(std::count_if(items.begin(), items.end(), [](const Ref<Item>& item) {
    return item->type() == ItemType::Coin && !item->collected();
  }));
}

BotResult PlayLevel(Driver& driver, const BotSettings& settings) {
  if (!PlayerData::gameCore || !GameManager::isPlaying()) StartPlaying(driver);
  if (!driver.StepUntil(CanSteer)) throw DriverError("The level takes no input");

  const Ref<BodyMover> body = PlayerData::playerMover;
  const int coinsAtStart = CoinsInLevel();
  const double start = Time::now();
  Pilot pilot(settings.allCoins);
  BotResult result;
  while (CanSteer() && GameManager::isPlaying() && body->alive() &&
         result.seconds < settings.timeLimit) {
    const int limbs = body->aliveBalls();
    driver.Stick(pilot.Steer());
    driver.Step();
    // Compared step by step and never below zero, so a limb that comes back does not hide a loss:
    // 4, 3, 4 counts as one.
    result.limbsLost += std::max(limbs - body->aliveBalls(), 0);
    result.seconds = static_cast<float>(Time::now() - start);
  }
  driver.StickOff();
  result.routeShare = pilot.routeShare();
  result.position = body->GetMeanPosition(false);

  // The finish takes the joystick away a moment before the level is won.
  const auto isDecided = [] { return OutcomeNow() != BotOutcome::TimedOut; };
  // If the joystick still works, time ran out or the level just ended, and the outcome can be read
  // at once. If not, the game gets time to decide; should it never do so, the result keeps its
  // default, TimedOut.
  if (CanSteer() || driver.StepUntil(isDecided)) result.outcome = OutcomeNow();
  result.coinsLeft = CoinsInLevel();
  result.coins = coinsAtStart - result.coinsLeft;
  return result;
}

}  // namespace clamber::playtest
