// Turns the tutorial's script into the components that run it.
#pragma once

#include "content/factory/data/tutorial_script.h"
#include "content/factory/stations.h"

namespace clamber {

namespace meta {
class BuildZone;
}

/// Adds a child of `root` for each stage. Every stage can start a visit.
void AddTutorialStages(GameObject& root, const TutorialScript& script, const Stations& stations,
                       const std::vector<Ref<meta::BuildZone>>& zones);

}  // namespace clamber
