// Reads the shop's catalogue. Saves refer to a skin by its id, which is its place in the list, so
// new skins go at the end.
#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace clamber {

class DataNode;
class ShopItemSO;

/// Adds each skin to the run's assets. Raises AssetError for a catalogue that cannot be used.
std::vector<Ref<ShopItemSO>> LoadSkins(const DataNode& catalogue);

}  // namespace clamber
