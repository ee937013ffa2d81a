// The two hints that teach steering. Both start hidden, and neither takes touches.
#pragma once

namespace clamber {

class GameObject;

/// Says how to steer, and closes itself as soon as the player does.
GameObject& AddTutorialPopup(GameObject& screen);

/// A finger that keeps dragging along the returned object's x axis.
GameObject& AddTutorialHand(GameObject& screen);

}  // namespace clamber
