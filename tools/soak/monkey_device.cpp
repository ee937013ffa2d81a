// The monkey's moves that change the world outside the game.

#include <array>

#include "soak/monkey.h"

namespace clamber::soak {
namespace {

constexpr std::array kAds{AdBehaviour::Fill, AdBehaviour::Fill, AdBehaviour::Fill,
                          AdBehaviour::NoFill, AdBehaviour::Fail};

constexpr double kDay = 86'400;
/// The last goes back to before 1970, and on to where seconds no longer fit 32 bits.
constexpr std::array kClockJumps{1.0, 30.0, 30.0, 600.0, 600.0, kDay, 400 * kDay, 25'000 * kDay};

constexpr auto kSizes = std::to_array<Vec2Int>(
    {{540, 960}, {540, 960}, {540, 1260}, {1080, 2400}, {768, 1024}, {1280, 720}, {211, 173}});

constexpr std::array kFrameRates{10, 24, 30, 60, 60, 60, 144};

}  // namespace

void Monkey::ChangeAds() { _driver.SetAds(AnyOf(kAds)); }

void Monkey::JumpClock() {
  const double jump = AnyOf(kClockJumps);
  _driver.MoveClock(_random.Value() < 0.5F ? jump : -jump);
}

void Monkey::Resize() {
  _driver.Resize(AnyOf(kSizes));
  _driver.Step();
}

void Monkey::ChangeFps() { _driver.SetFps(AnyOf(kFrameRates)); }

void Monkey::Restart() { _driver.Restart(); }

void Monkey::Draw() {
  if (_drawing == Drawing::Sometimes) _driver.Look();
}

}  // namespace clamber::soak
