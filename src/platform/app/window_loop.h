// The main loop of a program that has a window.
#pragma once

#include "platform/window/window.h"

namespace clamber {

class Application;

/// Opens the scene that has been asked for, then runs and draws frames until the window is closed.
void RunWindowLoop(Application& app, Window& window);

}  // namespace clamber
