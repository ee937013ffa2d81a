// The coin balance in the top right corner.
#pragma once

namespace clamber {

class GameObject;

/// Gains are counted up.
void AddCoinCounter(GameObject& screen);

}  // namespace clamber
