// Shows a mesh at its object's pose and scale. Any part of the config may be changed at any time.
#pragma once

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace clamber {

/// Shadows fall on one plane, the backdrop or the floor; see lighting.h.
enum class Shadows {
  Cast,
  Receive,  ///< For that backdrop or floor, and for whatever lies flat on it.
  None,
};

class MeshRenderer final : public Drawable {
 public:
  struct Config {
    MeshPtr mesh;
    MaterialPtr material;  ///< Null for plain lit plastic.
    Color color;           ///< This object's own tint.
    Shadows shadows = Shadows::Cast;
  } config;

  void SetColor(Color color) { config.color = color; }

  /// The mesh's box in the world.
  [[nodiscard]] Bounds bounds() const;

  void Submit(RenderQueue& queue) override;
};

}  // namespace clamber
