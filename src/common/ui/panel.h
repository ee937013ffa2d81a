// The base of every panel: showing it activates its object and hiding it deactivates it.
#pragma once

#include "engine/canvas/game_canvas.h"
#include "platform/scene/game_object.h"

namespace clamber {

class Panel : public Component, public IPanel {
 public:
  [[nodiscard]] bool isVisible() const final { return _isVisible; }

  void Show() override {
    _isVisible = true;
    gameObject().SetActive(true);
  }

  void Hide() override {
    _isVisible = false;
    gameObject().SetActive(false);
  }

 protected:
  bool _isVisible = false;
};

}  // namespace clamber
