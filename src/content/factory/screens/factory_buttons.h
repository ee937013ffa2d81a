// The kit's buttons as the factory's panels need them: they can be disabled, and then look it.
#pragma once

#include "content/ui/buttons.h"

namespace clamber {

class Button;

namespace meta {
class RewardButton;
}

/// Adds a plain Button to a kit button of that colour, which is grey and stiff while it is
/// disabled.
Button& MakeSwitchable(BlobButton& button, Color color);

/// A green video button whose icon turns into a spinner while no video is ready.
meta::RewardButton& AddRewardButton(GameObject& parent, std::string name, const Layout& layout,
                                    std::string text);

}  // namespace clamber
