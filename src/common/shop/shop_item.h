// One skin of the catalogue: how it is won, and what it looks like in each mode.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/assets/assets.h"
#include "platform/scene/scene.h"
#include "platform/ui/sprite.h"

namespace clamber {

/// The shop's tabs, in their order on the screen.
enum class ShopItemType { None = -1, Common, Rare, Epic };
inline constexpr std::array<std::string_view, 3> kShopItemTypeNames{"Common", "Rare", "Epic"};

class ShopItemSO final : public DataAsset {
 public:
  struct Config {
    std::string itemName;
    int id = -1;  ///< Its place in the catalogue and in the saved lists.
    ShopItemType type = ShopItemType::Common;
    int startCount = 0;      ///< Above zero, the skin is owned from the start.
    int videosToUnlock = 0;  ///< At zero, only a random unlock gives it.
    Template prefab;         ///< The creature in a level.
    Template prefabMeta;     ///< The creature in the factory.
    Sprite iconUnlocked;
    Sprite iconLocked;
  } config;

  [[nodiscard]] int id() const { return config.id; }
};

}  // namespace clamber
