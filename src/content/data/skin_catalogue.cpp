/*
 * Turns the catalogue's "skins" list into ShopItemSO assets, in list order. LoadSkins passes each
 * entry with its position to ReadSkin, which checks the written id against it, looks up the art
 * and builds the config. Rules that span several fields are checked last, on the finished config.
 */
#include "content/data/skin_catalogue.h"

#include <fmt/format.h>

#include "common/shop/shop_item.h"
#include "content/creature/skins.h"
#include "platform/assets/data_node.h"

namespace clamber {
namespace {

int CountOrZero(const DataNode& entry, std::string_view key) {
  return entry.Has(key) ? entry[key].AsInt(0) : 0;
}

ShopItemSO::Config ReadSkin(const DataNode& entry, int id) {
  if (entry["id"].AsInt() != id) entry["id"].Fail(fmt::format("expected {}, its place", id));
  // Fail must not return here, since `art` is dereferenced below without another check.
  const std::optional<SkinArt> art = FindSkinArt(entry["model"].AsString());
  if (!art)
    entry["model"].Fail(fmt::format("expected one of {}", fmt::join(SkinModelNames(), ", ")));

  ShopItemSO::Config skin{.itemName = entry["name"].AsString(),
                          .id = id,
                          .type = entry["type"].AsEnum<ShopItemType>(kShopItemTypeNames),
                          .startCount = CountOrZero(entry, "startCount"),
                          .videosToUnlock = CountOrZero(entry, "videosToUnlock"),
                          .prefab = art->prefab,
                          .prefabMeta = art->prefabMeta,
                          .iconUnlocked = {.texture = art->iconUnlocked},
                          .iconLocked = {.texture = art->iconLocked}};
  if (id == 0 && skin.startCount == 0)
    entry.Fail("a new player wears it, so it needs a startCount");
  // An Epic entry that leaves out both counts reads as 0 and 0 and fails; either one above 0
  // passes.
  if (skin.type == ShopItemType::Epic && skin.startCount == 0 && skin.videosToUnlock == 0) {
    entry.Fail("Epic skins have no random unlock, so it needs videosToUnlock");
  }
  return skin;
}

}  // namespace

std::vector<Ref<ShopItemSO>> LoadSkins(const DataNode& catalogue) {
  std::vector<Ref<ShopItemSO>> skins;
  for (const DataNode& entry : catalogue["skins"].Items(1)) {
    // The size before the insertion is this entry's index: 0 for the first, 1 for the second.
    const int id = static_cast<int>(skins.size());
    skins.emplace_back(Assets::Add<ShopItemSO>(fmt::format("Skin {}", id), ReadSkin(entry, id)));
  }
  return skins;
}

}  // namespace clamber
