/*
 * Finds hits by walking a canvas in drawing order and testing each object, so the last hit is the
 * one in front. PressTargetAt then climbs from that one widget to the nearest live handler.
 */
#include "platform/ui/raycast.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handler.h"

namespace clamber {
namespace {

// A widget that is not interactable is still hit, and so still covers what lies behind it.
bool IsHit(const GameObject& object, const Placement& placement, Vec2 point) {
  const auto* graphic = object.Find<Graphic>();
  return graphic != nullptr && graphic->isLive() && placement.blocksRaycasts &&
         (graphic->raycastTarget() || LiveHandlerOn(object) != nullptr) &&
         placement.clip.Contains(point) && graphic->Covers(placement, point);
}

/// Calls `found(GameObject&)` from back to front.
template <class Found>
void ForEachHit(const Canvas& canvas, Vec2 point, Found found) {
  // Canvases in the world are never hit.
  if (canvas.config.space != CanvasSpace::Screen) return;
  VisitWidgets(canvas, [&point, &found](GameObject& object, const Placement& placement) {
    if (IsHit(object, placement, point)) found(object);
  });
}

}  // namespace

IPointerHandler* LiveHandlerOn(const GameObject& object) {
  for (const auto& component : object.components()) {
    auto* handler = dynamic_cast<IPointerHandler*>(component.get());
    if (handler != nullptr && component->isLive()) return handler;
  }
  return nullptr;
}

std::vector<Ref<GameObject>> RaycastCanvas(const Canvas& canvas, Vec2 screenPoint) {
  std::vector<Ref<GameObject>> hits;
  // The walk tests children for being active but not the canvas itself, so that is done here.
  if (!canvas.isLive()) return hits;
  ForEachHit(canvas, screenPoint, [&hits](GameObject& object) { hits.emplace_back(object); });
  std::reverse(hits.begin(), hits.end());
  return hits;
}

GameObject* FrontWidgetAt(Vec2 screenPoint) {
  GameObject* front = nullptr;
  for (const Canvas* canvas : Canvas::all()) {
    // Each later hit replaces the one before, across canvases too.
    ForEachHit(*canvas, screenPoint, [&front](GameObject& object) { front = &object; });
  }
  return front;
}

GameObject* PressTargetAt(Vec2 screenPoint) {
  GameObject* object = FrontWidgetAt(screenPoint);
  while (object != nullptr && LiveHandlerOn(*object) == nullptr) object = object->parent();
  // Only the object found is asked: if a group makes it not interactable the press reaches nobody,
  // neither an ancestor nor a widget behind.
  return object != nullptr && PlacementOf(*object).interactable ? object : nullptr;
}

}  // namespace clamber
