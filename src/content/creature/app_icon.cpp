/*
 * Merges a rounded tile, a paler disc and the first common skin's portrait into one mesh and has a
 * picture made of it.
 */
#include "content/creature/app_icon.h"

#include "content/creature/creature_meshes.h"
#include "platform/render/outline.h"
#include "platform/render/picture.h"

namespace clamber {
namespace {

constexpr Color kTileBlue = Color::Hex(0x3D9BFF);

MeshPtr IconModel() {
  MeshBuilder mesh;
  mesh.Polygon(RoundCorners(RectangleOutline(Vec2(3.5F)), 1.1F, 12),
               {.at = {0, 0, 2}, .color = kTileBlue});
  // A smaller z is nearer: the disc lies over the tile at 2 and under the creature.
  mesh.Disc(1.42F, {.at = {0, 0, 1.5F}, .color = kTileBlue.Lighter(0.45F), .sides = 64});
  mesh.Append(*PortraitMesh(CommonSkins().front()), {.at = {-0.04F, -0.3F, 0}, .turn = {0, 0, -8}});
  return mesh.Build();
}

}  // namespace

TexturePtr AppIcon(int size) { return PictureOf(IconModel, {.size = size, .margin = 0.02F}); }

}  // namespace clamber
