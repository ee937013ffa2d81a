// What makes a scene a level scene: the injector, the game manager and the current level.
#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace clamber {

/// `sceneDependencies` are the scene's own IDependency components, such as its canvas. They are
/// injected after the data assets and the managers.
void AddLevelFlow(const std::vector<Ref<Object>>& sceneDependencies = {});

}  // namespace clamber
