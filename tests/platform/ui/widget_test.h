/*
 * Gives the UI tests a canvas and short ways to put boxes on it and read their place on the
 * screen.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/touch_test.h"

namespace clamber {

/// A screen canvas to touch.
class WidgetTest : public TouchTest {
 protected:
  // The canvas object exists by now, since members are made before the constructor's body runs.
  WidgetTest() { canvas.Add<Canvas>(); }

  static GameObject& AddBox(GameObject& parent, std::string name, const Layout& layout) {
    GameObject& box = AddWidget(parent, std::move(name), layout);
    box.Add<Image>();
    return box;
  }

  static Rect RectOf(const GameObject& widget) { return PlacementOf(widget).screenRect(); }

  // The centre at 540 by 960 only, not after a Resize.
  static constexpr Vec2 kMiddle{270, 480};

  GameObject& canvas = CreateObject("Canvas");
};

}  // namespace clamber
