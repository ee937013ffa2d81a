#include "platform/ui/rect_transform.h"

#include "platform/ui/placement.h"

namespace clamber {

Vec2 RectTransform::size() const { return PlacementOf(gameObject()).rect.size(); }

Rect RectTransform::screenRect() const { return PlacementOf(gameObject()).screenRect(); }

void RectTransform::SetScreenPosition(Vec2 screenPoint) {
  const GameObject* parent = gameObject().parent();
  if (parent == nullptr) return;
  const Placement outer = PlacementOf(*parent);
  const Vec2 pivot = PlacementOf(gameObject()).ToScreen({});
  const Vec2 move = outer.ToLocal(screenPoint) - outer.ToLocal(pivot);
  if (IsFinite(Vec3(move, 0))) config.position += move;
}

GameObject& AddWidget(GameObject& parent, std::string name, const Layout& layout) {
  GameObject& widget = parent.AddChild(std::move(name));
  widget.Add<RectTransform>(layout);
  return widget;
}

}  // namespace clamber
