// The fixtures along the employees' road. Each dresses an object that stands on the floor; none
// blocks the player or the navigation mesh.
#pragma once

#include <vector>

#include "platform/scene/game_object.h"

namespace clamber {

namespace meta {
class EmployeeCheckpoint;
}

/// A doorway 2.2 wide and 1 deep, open towards the object's +z. Its origin is the spawn point.
void AddStaffEntrance(GameObject& door);

/// The same for going home. Its origin is the exit point: those who have worked vanish there.
void AddStaffExit(GameObject& door);

/// Marks the places of a line that faces the object's +z: the first at its origin, each further one
/// 1.1 behind. Answers them, front first.
std::vector<Ref<GameObject>> AddEmployeeLine(GameObject& line, int places);

/// The marked spot, 1.6 across, on which an employee waits for a free machine.
void AddWaitingPoint(GameObject& spot);

/// A barrier across an opening 3 wide, passed along +z on the way to work. The queues stand up to
/// 3.5 before and behind it, each on its own right; all other traffic must keep 2 clear of it.
meta::EmployeeCheckpoint& AddCheckpointGate(GameObject& gate);

}  // namespace clamber
