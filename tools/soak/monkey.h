// A restless player. Each move is drawn from those that suit the screen: mostly sensible ones, so
// that it gets on in the game, and among them everything a finger and a device can do wrong.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/random.h"
#include "playtest/driver.h"
#include "soak/coverage.h"

namespace clamber::soak {

/// Whether the monkey looks at the screen now and then, which needs a graphics driver.
enum class Drawing { Sometimes, Never };

class Monkey {
 public:
  /// Both have to outlast it.
  Monkey(playtest::Driver& driver, Coverage& coverage, std::uint64_t seed, Drawing drawing);

  /// Leaves a newcomer as it is, or gives it a level and balances by the debug console.
  void TakeHeadStart();

  /// Makes one move and checks the game after it. Raises Fault.
  void Move();

  [[nodiscard]] std::string_view lastMove() const { return _lastMove; }

 private:
  struct Choice;

  const Choice& Choose();

  // The finger.
  void Tap();
  void TapRepeatedly();
  void TapTwoInOneGo();
  void TouchAnywhere();
  void Drag();
  void Steer();
  void Wait();

  // Getting on.
  void PlayWell();
  void PlayBadly();
  void StartLevel();
  void OpenFactory();
  void WatchAd();
  void RunErrand();
  void GoToMenu();

  // The world outside.
  void ChangeAds();
  void JumpClock();
  void Resize();
  void ChangeFps();
  void Restart();
  void Draw();

  void CloseConsole();
  void TapAt(Vec2 point);
  /// The middle of a widget that can be tapped, or any point if there is none.
  Vec2 AnyWidget();
  Vec2 AnyPoint();

  template <class List>
  const auto& AnyOf(const List& list) {
    return list[_random.Range(0, static_cast<int>(list.size()))];
  }

  playtest::Driver& _driver;
  Coverage& _coverage;
  RandomGenerator _random;
  Drawing _drawing;
  std::string_view _lastMove = "start";
};

}  // namespace clamber::soak
