#include "platform/render/tube_renderer.h"

#include "platform/render/render_queue.h"
#include "platform/render/tube.h"

namespace clamber {
namespace {

constexpr int kSides = 8;
constexpr int kSegments = 14;
/// Enough rings that a band has a core of its own colour between its two blends.
constexpr int kSegmentsPerStripe = 6;

}  // namespace

void TubeRenderer::Submit(RenderQueue& queue) {
  _points.clear();
  if (config.path) config.path(_points);
  if (_points.size() < 2) return;

  if (!_mesh) _mesh = std::make_shared<Mesh>();
  ShapeTube(*_mesh, _points,
            {.startRadius = config.startRadius,
             .endRadius = config.endRadius,
             .sides = kSides,
             .segments = std::max(kSegments, config.stripes * kSegmentsPerStripe),
             .color = config.color,
             .stripeColor = config.stripeColor,
             .stripes = config.stripes});
  queue.AddMesh(*_mesh, Mat4(1), config.material.get(), kWhite, Shadows::Cast);
}

}  // namespace clamber
