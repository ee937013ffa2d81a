// Keeps the widgets on and below its object from being drawn or touched outside its rectangle.
#pragma once

#include "platform/scene/component.h"

namespace clamber {

class ClipArea : public Component {};

}  // namespace clamber
