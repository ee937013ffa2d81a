// Sets the input gate and the input events up for a scene, and pumps the events before any other
// component's update.
#pragma once

#include "engine/input/controller_inputs.h"
#include "engine/input/input_events.h"
#include "platform/scene/component.h"

namespace clamber {

class InputSystem final : public Component {
 public:
  struct Config {
    Ref<Canvas> mainGraphicRaycaster;
    bool initEnableInput = false;
    bool passThroughUI = true;
    float smoothDrag = 0;  ///< Pixels.
  } config;

  [[nodiscard]] int executionOrder() const override { return kExecutionOrder; }

 private:
  static constexpr int kExecutionOrder = -200;

  void OnCreate() override {
    if (!config.mainGraphicRaycaster) {
      throw NullReferenceError("Graphic Raycaster has null reference.");
    }
    ControllerInputs::Initialize(config.mainGraphicRaycaster, config.initEnableInput);
    InputEvents::Initialize(config.mainGraphicRaycaster, config.passThroughUI, config.smoothDrag);
  }

  void OnUpdate() override { InputEvents::Update(); }
};

}  // namespace clamber
