// How a surface answers the light. Materials are shared by pointer, and a change shows on all that
// use one. The colour seen is vertex colour × texture × material colour × renderer colour.
#pragma once

#include <memory>

#include "platform/core/color.h"
#include "platform/render/texture.h"

namespace clamber {

struct Material {
  Color color;
  bool lit = true;
  bool transparent = false;  ///< Blended by alpha, far to near. Casts no shadow.
  float gloss = 0.35F;       ///< Strength of highlight and rim. Large surfaces draw faster with 0.
  float hollow = 0;          ///< How much alpha fades where the surface faces the eye: a bubble.
  TexturePtr texture;
  Vec2 tileSize{1};    ///< The model units that one repeat of the texture covers.
  Vec2 textureOffset;  ///< In repeats. Move it to scroll a belt.
  /// Opaque only: where it is the nearest surface, nothing `masked` is drawn, however near.
  bool mask = false;
  /// Transparent only: kept off what a `mask` surface shows, in front of it or not. Its depth
  /// cannot do that where it has to lie in front of other solids, or would line up with the mask.
  bool masked = false;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(Material material = {}) {
  return std::make_shared<Material>(std::move(material));
}

}  // namespace clamber
