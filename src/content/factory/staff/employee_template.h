// A factory worker in overalls and a hard hat, with its bubbles and its animations.
#pragma once

#include "platform/scene/scene.h"

namespace clamber {

/// How an employee works a machine; the value is the machine's `workingAnimationID`.
enum class WorkStyle { Hammer, Crank, Buttons, Lever };

Template EmployeeTemplate();

}  // namespace clamber
