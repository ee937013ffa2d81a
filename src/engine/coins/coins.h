#pragma once

#include "engine/coins/coins_data.h"
#include "engine/injection/di_container.h"

namespace clamber {

/// The coin balance that the scene has registered.
inline ICoinsData& Coins() { return *DIContainer::GetAsSingle<ICoinsData>(); }

}  // namespace clamber
