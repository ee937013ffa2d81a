#pragma once

#include <string>
#include <utility>

#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/app_test.h"

namespace clamber {

/// A screen canvas, and a finger that takes a frame for each thing it does.
class WidgetTest : public AppTest {
 protected:
  WidgetTest() { canvas.Add<Canvas>(); }

  static GameObject& AddBox(GameObject& parent, std::string name, const Layout& layout) {
    GameObject& box = AddWidget(parent, std::move(name), layout);
    box.Add<Image>();
    return box;
  }

  static Rect RectOf(const GameObject& widget) { return PlacementOf(widget).screenRect(); }

  void Press(Vec2 point) {
    InputFeed::PointerDown(point);
    RunFrames();
  }
  void MoveTo(Vec2 point) {
    InputFeed::PointerMove(point);
    RunFrames();
  }
  void Release() {
    InputFeed::PointerUp();
    RunFrames();
  }
  void Tap(Vec2 point) {
    Press(point);
    Release();
  }

  static constexpr Vec2 kMiddle{270, 480};

  GameObject& canvas = CreateObject("Canvas");
};

}  // namespace clamber
