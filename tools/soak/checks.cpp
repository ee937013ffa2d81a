/*
 * Holds the running game against rules about its log, object positions, balances and play area,
 * and throws a Fault that says which one is broken. Those checks only read. The check of the way
 * to the menu plays instead: it lifts the finger and taps buttons until the menu is there, so the
 * game is somewhere else afterwards.
 */
#include "soak/checks.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "common/game_scenes.h"
#include "content/factory/floor_plan.h"
#include "gameplay/levels/level.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "soak/place.h"

namespace clamber::soak {
namespace {

using playtest::Driver;

/// The buttons that lead towards the menu, in the order in which a player would try them.
constexpr std::array kWaysOut{"ad-close", "accept", "later",   "next",    "retry",   "no-thanks",
                              "close",    "exit",   "restart", "give-up", "settings"};
// Counted in seconds played; with the pause between tries this leaves room for about 80 of them at
// most.
constexpr float kSecondsToMenu = 40;
constexpr float kSecondsBetweenTries = 0.5F;

/// How far the body may be beyond the edge: it walks in from outside, and out through the exit.
constexpr float kEdgeMargin = 8;

void CheckLog(LogLevel level) {
  for (const LogEntry& entry : Log::recent()) {
    if (entry.level == level) throw Fault("logged: " + entry.text);
  }
}

void CheckFinite(const GameObject& object) {
  if (!IsFinite(object.position())) throw Fault(object.name() + " has no finite position");
  for (const GameObject* child : object.children()) CheckFinite(*child);
}

bool IsWithin(Vec2 point, Vec2 min, Vec2 max) {
  // Clamping leaves a point unchanged only if it is inside: with the margin, a range from 0 to 20
  // accepts -8 to 28, ends included.
  return glm::clamp(point, min - kEdgeMargin, max + kEdgeMargin) == point;
}

bool IsInPlayArea(Vec3 body) {
  if (Scenes::activeName() == GameScenes::kMetaScene) {
    // The factory's floor lies in x and z, so south and north bound z, while y is the height above
    // or below the floor.
    return std::abs(body.y) < kEdgeMargin &&
           IsWithin({body.x, body.z}, {plan::kWest, plan::kSouth}, {plan::kEast, plan::kNorth});
  }
  const Level* level = FindFirst<Level>();
  // A level is bounded in x and y, from the origin to its size. Without a level there are no
  // bounds to break.
  return level == nullptr || IsWithin(body, {}, level->config.levelBounds->config.size);
}

std::string DescribeScreen() {
  std::string text = fmt::format("{}, which shows", NameOf(PlaceNow()));
  for (const WidgetInfo& widget : VisibleWidgets()) {
    // Brackets mark what is shown but cannot be tapped.
    text += widget.tappable ? " " + widget.name : " (" + widget.name + ")";
  }
  return text;
}

}  // namespace

void CheckSoundness() {
  const playtest::GameState state = Driver::state();
  if (state.errors > 0) {
    CheckLog(LogLevel::Error);
    // Reached when the count reports an error but none is among the recent entries.
    throw Fault("an error was logged");
  }
  CheckFinite(Scenes::top());
  if (std::min({state.coins, state.money, state.dolls}) < 0) throw Fault("a balance is negative");
}

void CheckCreatureIsInside() {
  const playtest::GameState state = Driver::state();
  // A scene without a body, or with a dead one, passes.
  if (state.body && state.body->alive && !IsInPlayArea(state.body->position)) {
    const Vec3 at = state.body->position;
    throw Fault(fmt::format("the creature has got out, to ({}, {}, {})", at.x, at.y, at.z));
  }
}

void CheckNoWarnings() { CheckLog(LogLevel::Warning); }

void CheckWayToMenu(Driver& driver) {
  // A finger may still be down from whatever was played before.
  driver.TouchUp();
  const double deadline = driver.secondsPlayed() + kSecondsToMenu;
  for (driver.Step(); !Driver::CanTap("play"); driver.StepSeconds(kSecondsBetweenTries)) {
    if (driver.secondsPlayed() > deadline) throw Fault("no way out of " + DescribeScreen());
    // Takes the first match in the list's order, so "settings" is tapped only when nothing else
    // there can be.
    const auto* way = std::ranges::find_if(kWaysOut, Driver::CanTap);
    // With nothing to tap, it waits and looks again until the deadline.
    if (way != kWaysOut.end()) driver.Tap(*way);
  }
  // Catches a pause or slow motion that was not undone on the way out.
  if (Time::scale() != 1) throw Fault(fmt::format("time runs at {} in the menu", Time::scale()));
}

}  // namespace clamber::soak
