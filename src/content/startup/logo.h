// The game's logo: its name, with the creature swinging from it.
#pragma once

namespace clamber {

class GameObject;

/// It takes about 440 by 380 units round the centre of `parent`.
void AddLogo(GameObject& parent);

}  // namespace clamber
