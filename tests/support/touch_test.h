#pragma once

#include <string_view>

#include "platform/input/input.h"
#include "platform/ui/widget_query.h"
#include "support/app_test.h"

namespace clamber {

/// A finger that takes a frame for each thing it does.
class TouchTest : public AppTest {
 protected:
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
  void Tap(std::string_view widget) { Tap(FindWidget(widget).value().rect.center()); }
};

}  // namespace clamber
