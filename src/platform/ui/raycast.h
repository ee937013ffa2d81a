// What lies under a screen point.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace clamber {

class Canvas;
class GameObject;
class IPointerHandler;

/// The first live pointer handler on the object, or null.
IPointerHandler* LiveHandlerOn(const GameObject& object);

/// The objects of the canvas's graphics that stop the pointer there, front first.
std::vector<Ref<GameObject>> RaycastCanvas(const Canvas& canvas, Vec2 screenPoint);

/// The front one over all screen canvases, or null.
GameObject* FrontWidgetAt(Vec2 screenPoint);

/// The object whose pointer handlers a press there would reach, or null.
GameObject* PressTargetAt(Vec2 screenPoint);

}  // namespace clamber
