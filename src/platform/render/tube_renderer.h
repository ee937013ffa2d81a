// Shows a rope or a cable: a round-ended hose on a smooth curve through points that move.
#pragma once

#include <functional>
#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace clamber {

class TubeRenderer final : public Drawable {
 public:
  struct Config {
    /// Fills an empty list with the world points, each time the tube is drawn.
    std::function<void(std::vector<Vec3>& points)> path;
    float startRadius = 0.1F;
    float endRadius = 0.1F;
    Color color;
    Color stripeColor;
    int stripes = 0;       ///< Bands of the second colour along the tube.
    MaterialPtr material;  ///< Null for plain lit plastic.
  } config;

  void Submit(RenderQueue& queue) override;

 private:
  std::vector<Vec3> _points;
  std::shared_ptr<Mesh> _mesh;
};

}  // namespace clamber
