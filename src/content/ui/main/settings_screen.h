// The gear in the menu's corner and the dialog that it opens.
#pragma once

namespace clamber {

class GameObject;

void AddSettings(GameObject& screen);

}  // namespace clamber
