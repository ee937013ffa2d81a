// How far a building has got. The numbers are saved.
#pragma once

namespace clamber::meta {

enum class BuildState { Locked = 0, Unlocked = 1, Builded = 2 };

}  // namespace clamber::meta
