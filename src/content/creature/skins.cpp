/*
 * Joins the three rarity lists into one ordered list, which supplies the names and is searched for
 * a model. A match becomes two templates and two icons, and an unknown name gives nullopt.
 */
#include "content/creature/skins.h"

#include "content/creature/creature.h"
#include "content/creature/creature_meshes.h"
#include "platform/render/picture.h"

namespace clamber {
namespace {

constexpr Color kSilhouette = Color::Hex(0xA69FC8);

std::vector<const SkinDesign*> AllSkins() {
  std::vector<const SkinDesign*> all;
  for (const auto& rarity : {CommonSkins(), RareSkins(), EpicSkins()}) {
    for (const SkinDesign& skin : rarity) all.push_back(&skin);
  }
  return all;
}

}  // namespace

std::vector<std::string_view> SkinModelNames() {
  std::vector<std::string_view> names;
  for (const SkinDesign* skin : AllSkins()) names.push_back(skin->name);
  return names;
}

std::optional<SkinArt> FindSkinArt(std::string_view model) {
  for (const SkinDesign* skin : AllSkins()) {
    if (skin->name != model) continue;
    // Captures the pointer by value, since a picture may be drawn after this function has
    // returned; the design itself lives in a static array.
    const auto portrait = [skin] { return PortraitMesh(*skin); };
    return SkinArt{.prefab = CreatureTemplate(*skin, CreatureMode::Level),
                   .prefabMeta = CreatureTemplate(*skin, CreatureMode::Factory),
                   .iconUnlocked = PictureOf(portrait),
                   .iconLocked = PictureOf(portrait, {.silhouette = kSilhouette})};
  }
  return std::nullopt;
}

}  // namespace clamber
