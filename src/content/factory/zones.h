// A build zone with its three plots, in all their looks. A closed zone is a drab building site
// with a padlock, and one for sale has a pad and a price. Once it is bought the floor takes its
// colour and each machine waits in a gift box behind its own pad.
#pragma once

#include "content/factory/data/economy.h"

namespace clamber {

class GameObject;

namespace meta {
class BuildZone;
}

/// The origin of the zone and of each plot is the pad on which it is bought.
meta::BuildZone& AddBuildZone(GameObject& parent, int index, const Economy::Zone& prices);

}  // namespace clamber
