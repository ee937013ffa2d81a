// A picture of a model, for icons. It is drawn in memory when it is first shown, so it needs no
// graphics context and costs nothing until then.
#pragma once

#include <functional>
#include <optional>

#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace clamber {

struct PictureSettings {
  int size = 256;        ///< Pixels a side.
  Vec3 turn;             ///< Of the model, which is seen from -z and fitted to the picture.
  float margin = 0.04F;  ///< On each side, as a share of the size.
  float gloss = 0.5F;
  std::optional<Color> silhouette;  ///< One flat colour in place of the model's own.
};

TexturePtr PictureOf(std::function<MeshPtr()> model, const PictureSettings& settings = {});

}  // namespace clamber
