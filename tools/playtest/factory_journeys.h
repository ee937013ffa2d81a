// Getting about in the factory by the joystick. Each raises DriverError if the game does not go
// along. The places are in content/factory/floor_plan.h.
#pragma once

#include "playtest/driver.h"

namespace clamber::playtest {

/// From the menu, or on the way to it, into the factory until it is uncovered. A player below the
/// level at which the factory opens is first moved there by the debug console.
void EnterFactory(Driver& driver);

/// By the exit button, back to the menu, closing the upgrade panel first if it is open.
void LeaveFactory(Driver& driver);

/// Walks round machines and stations and comes to rest there, unless the scene ends on the way.
void WalkTo(Driver& driver, Vec3 place);

/// Walks onto a building's pad and pays.
void Build(Driver& driver, Vec3 pad);

/// Takes a full stack from the generator to the distributor.
void CarryFood(Driver& driver);

/// Stands at the terminal until its panel is open.
void OpenUpgrades(Driver& driver);

}  // namespace clamber::playtest
