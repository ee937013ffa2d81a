// What every example scene has in common.
#pragma once

#include <functional>
#include <string>

#include "content/ui/buttons.h"

namespace clamber {
class Camera;
}

namespace clamber::examples {

struct Page {
  GameObject& canvas;
  Camera& camera;
};

/// A camera, and a canvas with the scene's name on top and the newest log lines at the bottom: that
/// is where most examples show what they did.
Page AddPage();

/// A parent for two columns of buttons, whose first row is `fromTop` below the top of the screen.
GameObject& AddButtonGrid(const Page& page, float fromTop);
void AddGridButton(GameObject& grid, std::string name, const ButtonLook& look,
                   std::function<void()> onClick);

/// The way back to the first scene.
void AddBackButton(const Page& page);

}  // namespace clamber::examples
