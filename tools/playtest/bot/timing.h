// Decides when to go and when to wait for moving and timed things.
#pragma once

#include <span>

#include "playtest/bot/forecast.h"
#include "playtest/bot/path.h"

namespace clamber::playtest {

/// Seconds for which a decision holds.
inline constexpr float kTimingTick = 0.2F;

/// Weighs every way of going and waiting along the next stretch of `path` by its risk and its time,
/// and answers whether the best of them starts with a wait.
bool ShouldWait(const Path& path, std::span<const Mover> movers, bool isWaiting);

}  // namespace clamber::playtest
