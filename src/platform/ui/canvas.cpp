/*
 * Keeps the run's live canvases sorted from back to front as they are enabled and disabled, beside
 * the bottom inset that they share.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <utility>

#include "platform/core/environment.h"
#include "platform/core/run.h"

namespace clamber {
namespace {

struct Canvases {
  std::vector<Canvas*> live;
  float bottomInset = 0;
};

bool IsBehind(const Canvas* a, const Canvas* b) {
  const auto depth = [](const Canvas* canvas) {
    // False sorts before true, so world canvases come first whatever their order.
    return std::pair(canvas->config.space == CanvasSpace::Screen, canvas->config.sortOrder);
  };
  return depth(a) < depth(b);
}

}  // namespace

float Canvas::screenScale() {
  const Vec2 scale = Vec2(Screen::size()) / kReferenceSize;
  // The smaller ratio makes both sides fit: 1080 by 2400 pixels give 2, not 2.5.
  return std::min(scale.x, scale.y);
}

float Canvas::bottomInset() { return PerRun<Canvases>().bottomInset; }
void Canvas::SetBottomInset(float height) { PerRun<Canvases>().bottomInset = height; }

const std::vector<Canvas*>& Canvas::all() { return PerRun<Canvases>().live; }

void Canvas::OnEnable() {
  auto& live = PerRun<Canvases>().live;
  // Among equals the canvas enabled last goes in front.
  live.insert(std::upper_bound(live.begin(), live.end(), this, IsBehind), this);
}

void Canvas::OnDisable() { std::erase(PerRun<Canvases>().live, this); }

}  // namespace clamber
