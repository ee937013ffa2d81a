/*
 * Works placements out from the canvas down. RootOf makes the first one, PlaceChild derives a
 * child's from its parent's, and WithOwnEffects then adds the object's own group and clip area.
 * VisitWidgets hands each result down as it walks, while PlacementOf climbs to the root and
 * repeats the steps for one widget on each call, so the two agree.
 */
#include "platform/ui/placement.h"

#include <glm/matrix.hpp>

#include "platform/core/environment.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/clip_area.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/rect_transform.h"

namespace clamber {
namespace {

using Mat3 = glm::mat3;

Rect WholeScreen() { return {{}, Vec2(Screen::size())}; }

// A size of 100 by 40 with its pivot at (0.5, 0) runs from (-50, 0) to (50, 40).
Rect AboutPivot(Vec2 size, Vec2 pivot) { return {-size * pivot, size * (1.0F - pivot)}; }

Placement ScreenRoot(bool aboveInset) {
  const float scale = Canvas::screenScale();
  return {.rect = {{0, aboveInset ? Canvas::bottomInset() : 0}, Vec2(Screen::size()) / scale},
          .toScreen = {{scale, 0, 0}, {0, scale, 0}, {0, 0, 1}},
          .clip = WholeScreen()};
}

Placement WorldRoot(const Canvas& canvas) {
  // Without a camera, or with the canvas's origin nearer than the near plane, the clip stays
  // empty, and Visit then skips the whole canvas.
  Placement root;
  if (const auto* transform = canvas.gameObject().Find<RectTransform>()) {
    root.rect = AboutPivot(transform->config.size, transform->config.pivot);
  }
  const Ref<Camera> camera = Camera::main();
  if (!camera) return root;

  const Mat4 toClip = camera->viewProjection() * canvas.gameObject().worldMatrix();
  const Vec2 halfScreen = Vec2(Screen::size()) / 2.0F;
  // Leaves the division by w to ToScreen: with half a screen of 400, x = 0 and w = 2 give 800, and
  // 800 / 2 is the middle. Being linear, it can be applied to each matrix column by itself.
  const auto toPixels = [halfScreen](Vec4 clip) {
    return Vec3((Vec2(clip) + clip.w) * halfScreen, clip.w);
  };
  const float unit = canvas.config.worldUnitSize;
  // The z column is left out because widgets lie in the canvas's own plane.
  root.toScreen = {toPixels(toClip[0] * unit), toPixels(toClip[1] * unit), toPixels(toClip[3])};
  if (toClip[3].w > camera->config.nearPlane) root.clip = WholeScreen();
  return root;
}

// Effects only add up on the way down: alphas multiply, so 0.5 within 0.5 gives 0.25, and a child
// cannot switch a flag back on or widen the clip. The clip needs the final rect and toScreen, so
// this comes last.
Placement WithOwnEffects(Placement placement, const GameObject& object) {
  if (const auto* group = object.Find<CanvasGroup>(); group != nullptr && group->enabled()) {
    placement.alpha *= group->config.alpha;
    placement.interactable &= group->config.interactable;
    placement.blocksRaycasts &= group->config.blocksRaycasts;
  }
  if (object.Find<ClipArea>() != nullptr) {
    placement.clip = placement.clip.Intersection(placement.screenRect());
  }
  return placement;
}

Placement RootOf(const Canvas& canvas) {
  const bool onScreen = canvas.config.space == CanvasSpace::Screen;
  return WithOwnEffects(onScreen ? ScreenRoot(canvas.config.aboveInset) : WorldRoot(canvas),
                        canvas.gameObject());
}

Placement PlaceChild(const GameObject& child, const Placement& parent, const GridLayout* grid) {
  const auto* transform = child.Find<RectTransform>();
  const Layout layout = transform != nullptr ? transform->config : Stretched();
  const Rect area = grid != nullptr
                        ? grid->CellOf(child, parent.rect)
                        : Rect{parent.rect.At(layout.anchorMin), parent.rect.At(layout.anchorMax)};
  // The size is added to the area between the anchors: with anchors at both ends of a width of
  // 300, -20 gives 280, and with equal anchors it is the size itself.
  const Vec2 size = grid != nullptr ? area.size() : area.size() + layout.size;
  const Vec2 pivot = area.At(layout.pivot) + (grid != nullptr ? Vec2() : layout.position);

  const Vec2 xAxis = child.localRotation() * kRight * child.localScale().x;
  const Vec2 yAxis = child.localRotation() * kUp * child.localScale().y;
  // The copy is how alpha, flags and clip are inherited.
  Placement placement = parent;
  placement.rect = AboutPivot(size, layout.pivot);
  // Multiplied on the right, so a point goes through the child's scale, rotation and offset first
  // and the parent's transform after.
  placement.toScreen *= Mat3({xAxis, 0}, {yAxis, 0}, {pivot + Vec2(child.localPosition()), 1});
  return WithOwnEffects(placement, child);
}

void Visit(GameObject& object, const Placement& placement, const WidgetVisitor& visit) {
  if (placement.clip.empty()) return;
  visit(object, placement);
  if (object.children().empty()) return;
  const auto* grid = object.Find<GridLayout>();
  for (GameObject* child : object.children()) {
    // A nested canvas is a root of its own, and is not drawn as part of this one.
    if (child->activeSelf() && child->Find<Canvas>() == nullptr) {
      Visit(*child, PlaceChild(*child, placement, grid), visit);
    }
  }
}

}  // namespace

Vec2 Placement::ToScreen(Vec2 local) const {
  const Vec3 point = toScreen * Vec3(local, 1);
  return Vec2(point) / point.z;
}

Vec2 Placement::ToLocal(Vec2 screenPoint) const {
  const Vec3 point = glm::inverse(toScreen) * Vec3(screenPoint, 1);
  return Vec2(point) / point.z;
}

Rect Placement::screenRect() const {
  // Rotation can make any corner the outermost, so all four are taken in.
  Rect box{ToScreen(rect.min), ToScreen(rect.min)};
  for (const Vec2& corner : {anchor::kBottomRight, anchor::kTopLeft, anchor::kTopRight}) {
    const Vec2 point = ToScreen(rect.At(corner));
    box = {glm::min(box.min, point), glm::max(box.max, point)};
  }
  return box;
}

Placement PlacementOf(const GameObject& widget) {
  if (const auto* canvas = widget.Find<Canvas>()) return RootOf(*canvas);
  const GameObject* parent = widget.parent();
  if (parent == nullptr) return PlaceChild(widget, ScreenRoot(true), nullptr);
  return PlaceChild(widget, PlacementOf(*parent), parent->Find<GridLayout>());
}

void VisitWidgets(const Canvas& canvas, const WidgetVisitor& visit) {
  Visit(canvas.gameObject(), RootOf(canvas), visit);
}

}  // namespace clamber
