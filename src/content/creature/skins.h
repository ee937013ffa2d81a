// The creature's skins, by the model names that the shop's catalogue uses.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/scene.h"

namespace clamber {

/// Nothing of it is built or drawn before it is used.
struct SkinArt {
  Template prefab;      ///< The character of a level.
  Template prefabMeta;  ///< The character of the factory.
  TexturePtr iconUnlocked;
  TexturePtr iconLocked;  ///< Its silhouette.
};

/// The default skin comes first.
std::vector<std::string_view> SkinModelNames();

std::optional<SkinArt> FindSkinArt(std::string_view model);

}  // namespace clamber
