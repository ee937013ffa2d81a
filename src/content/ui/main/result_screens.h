// The dialogs that follow a level. All start hidden.
#pragma once

#include <string>

#include "common/ui/panel.h"

namespace clamber {

Panel& AddWinScreen(GameObject& canvas);
Panel& AddLoseScreen(GameObject& canvas);
Panel& AddRateUsScreen(GameObject& canvas, std::string storeUrl);

}  // namespace clamber
