// The monkey's moves that get it on in the game.

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "common/player_data.h"
#include "content/factory/floor_plan.h"
#include "factory/buildings/build_zone.h"
#include "factory/production/factory_zone.h"
#include "gameplay/character/body_mover.h"
#include "playtest/bot/bot.h"
#include "playtest/factory_journeys.h"
#include "soak/checks.h"
#include "soak/monkey.h"

namespace clamber::soak {
namespace {

using playtest::Driver;

constexpr float kLongestClimb = 45;
constexpr float kLongestDare = 6;
constexpr float kCoinHuntChance = 0.3F;
constexpr float kVideoChance = 0.3F;

enum class Errand { Build, CarryFood, Upgrade, Collect, WalkOut };
// AnyOf picks evenly, so repeats act as weights: of the 11 entries 4 are Build, 3 CarryFood, 2
// Collect, and Upgrade and WalkOut have one each.
constexpr std::array kErrands{Errand::Build,     Errand::Build,     Errand::Build,
                              Errand::Build,     Errand::CarryFood, Errand::CarryFood,
                              Errand::CarryFood, Errand::Upgrade,   Errand::Collect,
                              Errand::Collect,   Errand::WalkOut};

/// The pad of the first thing that is still to be bought, or nothing if all is built.
std::optional<Vec3> NextPad() {
  const auto zones = FindAll<meta::BuildZone>();
  // The index in FindAll's result doubles as the zone number in the floor plan, so the two have to
  // agree in order.
  for (int zone = 0; zone < std::ssize(zones); ++zone) {
    // A zone that is not yet built ends the search, so its plots and all later zones wait until it
    // is bought.
    if (zones[zone]->currentState() != meta::BuildState::Builded) return plan::ZonePad(zone);
    const auto& plots = zones[zone]->factories();
    for (int plot = 0; plot < std::ssize(plots); ++plot) {
      // Plots in any other state are passed over, so the result can be empty while some are still
      // not unlocked.
      if (plots[plot]->currentState() == meta::BuildState::Unlocked)
        return plan::PlotPad(zone, plot);
    }
  }
  return std::nullopt;
}

}  // namespace

void Monkey::StartLevel() { _driver.Tap("play"); }

void Monkey::OpenFactory() { _driver.Tap("factory"); }

void Monkey::WatchAd() {
  // The wait is 0.8 to 1.5 times the video's length, so some taps on the close button come before
  // its end and others well after.
  _driver.StepSeconds(LocalAds::kVideoSeconds * _random.Range(0.8F, 1.5F));
  _driver.Tap("ad-close");
}

// Being stuck raises a Fault here, which Move does not catch, so it ends this player's run.
void Monkey::GoToMenu() { CheckWayToMenu(_driver); }

void Monkey::PlayWell() {
  if (!PlayerData::playerMover->alive()) return Tap();
  // The tally sorts its items as text, and the padding keeps levels in order: "02" comes before
  // "10", where "2" would come after it.
  const std::string level = fmt::format("{:02}", Driver::state().idLevel + 1);
  const playtest::BotSettings settings{.allCoins = _random.Value() < kCoinHuntChance,
                                       .timeLimit = _random.Range(1.0F, kLongestClimb)};
  const playtest::BotOutcome outcome = PlayLevel(_driver, settings).outcome;
  _coverage.Add(fmt::format("bot {}, by level", NameOf(outcome)), level);
}

// Makes straight for the nearest hazard.
void Monkey::PlayBadly() {
  const Ref<BodyMover> body = PlayerData::playerMover;
  const auto hazards = playtest::FindObjects("Obstacle");
  if (hazards.empty() || !body->alive()) return Tap();
  const Vec3 hazard = std::ranges::min(hazards, {}, [&body](const playtest::ObjectInfo& each) {
                        return Distance(each.position, body->headPosition());
                      }).position;
  const auto isOver = [&] {
    // The scene can end while steps are run, so the reference is tested before each use. A
    // creature that is gone or dead stops the run.
    if (!body || !body->alive()) return true;
    // The hazard's position is taken once, but the direction is worked out anew at each step.
    // Depth is dropped: an offset of (3, 4, 2) gives a stick of (0.6, 0.8).
    _driver.Stick(Normalized((hazard - body->headPosition()) * Vec3(1, 1, 0)));
    return false;
  };
  // StepUntil also succeeds when the creature has vanished with its scene, which is not counted as
  // a death.
  if (_driver.StepUntil(isOver, kLongestDare) && body) _coverage.Add("moves", "died on purpose");
}

void Monkey::RunErrand() {
  const int zone = _random.Range(0, plan::kZoneCount);
  // The fallback target: Build walks here when nothing is for sale, Collect when no money lies
  // about.
  const Vec3 anyPad = plan::PlotPad(zone, _random.Range(0, plan::kPlotsPerZone));
  switch (AnyOf(kErrands)) {
    case Errand::Build: {
      WalkTo(_driver, NextPad().value_or(anyPad));
      const char* button = _random.Value() < kVideoChance ? "build-video" : "build";
      _driver.Tap(button);
      // Comes after the tap, so an errand cut short by an exception is not counted as done.
      _coverage.Add("factory", button);
      break;
    }
    case Errand::CarryFood:
      CarryFood(_driver);
      _coverage.Add("factory", "food carried");
      break;
    case Errand::Upgrade:
      OpenUpgrades(_driver);
      // Hits one random widget several times, which need not be an upgrade button.
      TapRepeatedly();
      break;
    case Errand::Collect: {
      const auto coins = playtest::FindObjects("DroppedMoney");
      // Sets the height to zero to get a point on the floor: money at (2, 0.5, 7) is fetched from
      // (2, 0, 7).
      WalkTo(_driver, coins.empty() ? anyPad : AnyOf(coins).position * Vec3(1, 0, 1));
      if (!coins.empty()) _coverage.Add("factory", "money fetched");
      break;
    }
    case Errand::WalkOut:
      WalkTo(_driver, plan::kExit);
      break;
  }
}

}  // namespace clamber::soak
