#include "soak/monkey.h"

#include <array>
#include <optional>

#include "common/player_data.h"
#include "gameplay/character/body_mover.h"
#include "platform/console/console_window.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "playtest/journeys.h"
#include "soak/checks.h"
#include "soak/place.h"

namespace clamber::soak {
namespace {

using playtest::Driver;

constexpr std::array kHeadStartLevels{1, 1, 1, 3, 7, 7, 9, 11, 13, 15, 17, 19, 24};
constexpr std::array kHeadStartBalances{"1", "5", "60", "3000", "100000"};

}  // namespace

struct Monkey::Choice {
  std::string_view name;
  void (Monkey::*make)();
  float weight;
  std::optional<Place> place;  ///< Empty if it suits all.
};

Monkey::Monkey(Driver& driver, Coverage& coverage, std::uint64_t seed, Drawing drawing)
    : _driver(driver), _coverage(coverage), _random(seed), _drawing(drawing) {}

void Monkey::TakeHeadStart() {
  const int level = AnyOf(kHeadStartLevels);
  if (level == 1) return;
  playtest::SkipToLevel(_driver, level);
  for (const char* gift : {"GetHands", "GetMoney", "GetDolls"}) {
    Driver::Console(gift, AnyOf(kHeadStartBalances));
  }
}

const Monkey::Choice& Monkey::Choose() {
  static constexpr auto kChoices = std::to_array<Choice>({
      {"tap", &Monkey::Tap, 10},
      {"tap repeatedly", &Monkey::TapRepeatedly, 3},
      {"tap two", &Monkey::TapTwoInOneGo, 3},
      {"touch", &Monkey::TouchAnywhere, 4},
      {"drag", &Monkey::Drag, 3},
      {"wait", &Monkey::Wait, 5},
      {"tap", &Monkey::Tap, 40, Place::Shop},
      {"tap", &Monkey::Tap, 15, Place::Result},
      {"start level", &Monkey::StartLevel, 5, Place::Menu},
      {"open factory", &Monkey::OpenFactory, 3, Place::Menu},
      {"watch ad", &Monkey::WatchAd, 25, Place::Ad},
      {"steer", &Monkey::Steer, 40, Place::Level},
      {"play well", &Monkey::PlayWell, 50, Place::Level},
      {"play badly", &Monkey::PlayBadly, 25, Place::Level},
      {"steer", &Monkey::Steer, 30, Place::Factory},
      {"errand", &Monkey::RunErrand, 100, Place::Factory},
      {"go to menu", &Monkey::GoToMenu, 1},
      {"ads", &Monkey::ChangeAds, 1},
      {"clock", &Monkey::JumpClock, 1.5F},
      {"resize", &Monkey::Resize, 1},
      {"fps", &Monkey::ChangeFps, 1},
      {"restart", &Monkey::Restart, 0.5F},
      {"draw", &Monkey::Draw, 0.2F},
  });
  const Place place = PlaceNow();
  const Choice* chosen = &kChoices.front();
  float total = 0;
  for (const Choice& choice : kChoices) {
    if (choice.place.value_or(place) != place) continue;
    total += choice.weight;
    if (_random.Range(0.0F, total) < choice.weight) chosen = &choice;
  }
  return *chosen;
}

void Monkey::Move() {
  const Place place = PlaceNow();
  const double start = _driver.secondsPlayed();
  const Ref<BodyMover> creature = PlayerData::playerMover;
  const Choice& choice = Choose();
  _lastMove = choice.name;
  try {
    (this->*choice.make)();
    _coverage.Add("moves", choice.name);
  } catch (const playtest::DriverError&) {
    // An ad or a panel may well get in the way. Being stuck has a check of its own.
    _coverage.Add("moves cut short", choice.name);
  } catch (const NullReferenceError&) {
    // The bot and the journeys do not expect the scene to end under them, as after a tap on "exit".
    if (creature) throw;
    _coverage.Add("moves cut short", choice.name);
  }
  CloseConsole();
  CheckSoundness();
  CheckCreatureIsInside();
  CheckNoWarnings();
  _coverage.Add("seconds", NameOf(place), _driver.secondsPlayed() - start);

  // The driver keeps these until they are taken.
  _driver.TakeEvents();
  _driver.TakeStats();
}

// A finger that rests at the top of the screen opens it, and may go on to hide the panels with it.
void Monkey::CloseConsole() {
  if (FindFirst<ConsoleWindow>() == nullptr) return;
  _coverage.Add("moves", "console");
  TouchAnywhere();
  if (FindFirst<ConsoleWindow>() != nullptr) InputFeed::KeyDown(Key::F1);
  _driver.Step();
  Driver::Console("ShowUI", "true");
}

}  // namespace clamber::soak
